// Process snapshot records. The entry keeps the 296-byte layout of the
// 8-bit character form: callers set dwSize to 296.
#pragma once

#include "platform/include/windows.h"

#define TH32CS_SNAPPROCESS 0x00000002u

struct PROCESSENTRY32
{
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    DWORD th32DefaultHeapID; // carries no pointer on this platform
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    CHAR szExeFile[MAX_PATH];
};
static_assert(sizeof(PROCESSENTRY32) == 296, "process entry keeps its 296-byte layout");
typedef PROCESSENTRY32* LPPROCESSENTRY32;

// Reached through GetProcAddress on the built-in "KERNEL32.DLL".
typedef HANDLE(WINAPI* PFN_CreateToolhelp32Snapshot)(DWORD flags, DWORD processId);
typedef BOOL(WINAPI* PFN_Process32First)(HANDLE snapshot, LPPROCESSENTRY32 entry);
typedef BOOL(WINAPI* PFN_Process32Next)(HANDLE snapshot, LPPROCESSENTRY32 entry);
