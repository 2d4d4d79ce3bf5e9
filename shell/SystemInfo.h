// The system-information block of the trace, written once at start-up, the
// small system queries it uses, and the lazily resolved system entry points.
#pragma once

#include "platform/include/windows.h"

// 20 bytes: four flags (1 = present), then the vendor text (12 characters and a terminator).
struct SCPU_INFO
{
    BYTE bMMX;
    BYTE bSSE;
    BYTE bSSE2;
    BYTE b3DNow;
    char szVendor[16];
};
static_assert(sizeof(SCPU_INFO) == 20);

void TraceSystemInfo();
// "Windows XP" ... "Unknown", and its kind (0-6, 9 for unknown).
const char* GetWindowsName();
int GetWindowsKind();
SCPU_INFO* GetCpuInfo(SCPU_INFO* info);

// A system function by library and name: GetModuleHandleA, else LoadLibraryA,
// then GetProcAddress. The callers cannot go on without it, so a missing one
// stops the program (debugger output and standard error name it, then abort).
FARPROC LazyProcResolve(const char* library, const char* name);

using PFN_RegOpenKeyExA = decltype(&RegOpenKeyExA);
using PFN_RegQueryValueExA = decltype(&RegQueryValueExA);
using PFN_RegCloseKey = decltype(&RegCloseKey);
using PFN_QueryPerformanceCounter = decltype(&QueryPerformanceCounter);
using PFN_QueryPerformanceFrequency = decltype(&QueryPerformanceFrequency);

// Each resolved on first use, then cached.
PFN_RegOpenKeyExA LazyRegOpenKeyExA();
PFN_RegQueryValueExA LazyRegQueryValueExA();
PFN_RegCloseKey LazyRegCloseKey();
PFN_QueryPerformanceCounter LazyQueryPerformanceCounter();
PFN_QueryPerformanceFrequency LazyQueryPerformanceFrequency();
