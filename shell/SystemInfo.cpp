/*
 * Identifies the Windows version, processor and DirectX release and writes them, with memory and
 * display figures, to g_Trace as one block. TraceSystemInfo drives the work: each call asks the
 * system afresh, formats the answer and traces it straight away, so the order of the calls is the
 * order of the lines. The registry functions are not called directly but through cached pointers
 * that LazyProcResolve finds by name on first use. A display or DirectX query that fails leaves
 * its line out, while a system function that cannot be resolved ends the program.
 */
#include "shell/SystemInfo.h"
#include "outside/Tickrow/ITimerAxisAux.h"
#include "platform/include/PlatformControl.h"
#include "include/shell/CTimerAxisHelper.h"
#include "shell/Globals.h"
#include "common/TraceFormat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The name points at a string literal, so the struct can be returned by value and its text
// outlives the call. The kind is an index into kKindNames, or 9 when the version is not
// recognised.
struct WindowsVersion
{
    const char* name;
    int kind;
};

// Indexed by the kinds ClassifyWindows hands out, so the order of the two must stay in step:
// version 5.1 gives kind 2, which is "SI_OS_XP" here.
const char* const kKindNames[] = {"SI_OS_NT", "SI_OS_2K", "SI_OS_XP", "SI_OS_DOTNET",
                                  "SI_OS_95", "SI_OS_98", "SI_OS_ME"};

// Pairs the version text as the registry stores it with the release name to trace. Several
// versions may share a name, as the three rows for 5.0 do.
struct DirectXRow
{
    const char* version;
    const char* name;
};
const DirectXRow kDirectX[] = {
    {"4.05.00.0155", "5.0"},  {"4.05.01.1721", "5.0"},  {"4.05.01.1998", "5.0"},  {"4.06.02.0436", "6.0"},
    {"4.07.00.0700", "7.0"},  {"4.07.00.0716", "7.0a"}, {"4.08.00.0400", "8.0"},  {"4.08.01.0810", "8.1"},
    {"4.08.01.0881", "8.1"},  {"4.09.00.0900", "9.0"},  {"4.09.00.0901", "9.0a"}, {"4.09.00.0902", "9.0b"},
    {"4.09.00.0904", "9.0c"},
};

// The size field must be filled before the call, since GetVersionExA uses it to tell which form of
// the structure it was given.
OSVERSIONINFOA VersionRecord()
{
    OSVERSIONINFOA version;
    memset(&version, 0, sizeof version);
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    return version;
}

// The platform id is tested first because minor numbers mean different things in the two families:
// minor 0 is Windows 2000 under NT 5 but Windows 95 in the other branch. A platform that is
// neither falls through to "Unknown", 9.
WindowsVersion ClassifyWindows()
{
    OSVERSIONINFOA version = VersionRecord();
    if (version.dwPlatformId == VER_PLATFORM_WIN32_NT)
    {
        if (version.dwMajorVersion != 5)
            return {"Windows NT 4", 0};
        switch (version.dwMinorVersion)
        {
        case 0:
            return {"Windows 2000", 1};
        case 1:
            return {"Windows XP", 2};
        case 2:
            return {"Windows .NET", 3};
        default:
            return {"Unknown", 9};
        }
    }
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
    {
        switch (version.dwMinorVersion)
        {
        case 0:
            return {"Windows 95", 4};
        case 10:
            return {"Windows 98", 5};
        case 90:
            return {"Windows ME", 6};
        default:
            return {"Unknown", 9};
        }
    }
    return {"Unknown", 9};
}

// The bounds check is what turns kind 9 into "SI_OS_UNKNOWN": the table has seven names, so only 0
// to 6 may index it.
const char* KindName(int kind)
{
    if (kind >= 0 && kind < static_cast<int>(sizeof kKindNames / sizeof kKindNames[0]))
        return kKindNames[kind];
    return "SI_OS_UNKNOWN";
}

void Empty()
{
    TraceFormat(&g_Trace, "%s", "");
}

const char* YesNo(BYTE flag)
{
    return flag ? "yes" : "no";
}

// Reads the version text from the registry and looks it up in kDirectX. If the key or the value
// cannot be read, nothing is traced.
void TraceDirectX()
{
    HKEY key = nullptr;
    if (LazyRegOpenKeyExA()(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\DirectX", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return;
    char value[256] = {};
    // Goes in as the room in value and comes back as the number of bytes stored, which decides
    // where the terminator is put.
    DWORD size = sizeof value;
    DWORD type = 0;
    if (LazyRegQueryValueExA()(key, "Version", nullptr, &type, reinterpret_cast<LPBYTE>(value), &size) !=
        ERROR_SUCCESS)
    {
        LazyRegCloseKey()(key);
        return;
    }
    // A stored text need not end in a terminator.
    value[size < sizeof value ? size : sizeof value - 1] = '\0';
    // Kept when no row matches exactly. "4.09.00.0904" finds "9.0c", while "4.09.00.0905" is not
    // in the table and is traced as "9.0c +".
    const char* name = "9.0c +";
    for (const DirectXRow& row : kDirectX)
        if (strcmp(row.version, value) == 0)
        {
            name = row.name;
            break;
        }
    TraceFormat(&g_Trace, "DirectX Version = %s", name);
    Empty();
    LazyRegCloseKey()(key);
}
} // namespace

const char* GetWindowsName()
{
    return ClassifyWindows().name;
}

int GetWindowsKind()
{
    return ClassifyWindows().kind;
}

// Fills the record from the CPUID instruction and returns the pointer it was given, so a null
// argument comes back as null. Clearing the record first means a flag that is not queried reads as
// absent.
SCPU_INFO* GetCpuInfo(SCPU_INFO* info)
{
    if (!info)
        return info;
    memset(info, 0, sizeof *info);
    unsigned regs[4]; // eax, ebx, ecx, edx
    PlatformCpuid(0, regs);
    unsigned highest = regs[0];
    // CPUID leaf 0 spreads the vendor text over ebx, edx and ecx in that order, hence the indices
    // 1, 3, 2: "Auth", "enti" and "cAMD" join to "AuthenticAMD".
    memcpy(info->szVendor, &regs[1], 4);
    memcpy(info->szVendor + 4, &regs[3], 4);
    memcpy(info->szVendor + 8, &regs[2], 4);
    info->szVendor[12] = '\0';
    // Leaf 0 reports the highest basic leaf in eax, and the feature bits in edx are read only if
    // leaf 1 exists.
    if (highest >= 1)
    {
        PlatformCpuid(1, regs);
        info->bMMX = (regs[3] >> 23) & 1;
        info->bSSE = (regs[3] >> 25) & 1;
        info->bSSE2 = (regs[3] >> 26) & 1;
    }
    PlatformCpuid(0x80000001u, regs);
    // The 3DNow! bit is taken only from processors with this vendor text; for others the flag
    // stays 0.
    if (strcmp(info->szVendor, "AuthenticAMD") == 0)
        info->b3DNow = (regs[3] >> 31) & 1;
    return info;
}

FARPROC LazyProcResolve(const char* library, const char* name)
{
    // A module already in the process is used as it is. One loaded here is never freed, which
    // keeps the pointers cached by the callers valid until exit.
    HMODULE module = GetModuleHandleA(library);
    if (!module)
        module = LoadLibraryA(library);
    FARPROC proc = module ? GetProcAddress(module, name) : nullptr;
    if (!proc)
    {
        char text[256];
        snprintf(text, sizeof text, "Missing system function %s in %s", name, library);
        OutputDebugStringA(text);
        fprintf(stderr, "%s\n", text);
        abort();
    }
    return proc;
}

PFN_RegOpenKeyExA LazyRegOpenKeyExA()
{
    // The static is initialised on the first call only, and C++ makes that initialisation
    // thread-safe. The other four accessors below work the same way.
    static auto proc = reinterpret_cast<PFN_RegOpenKeyExA>(LazyProcResolve("ADVAPI32.DLL", "RegOpenKeyExA"));
    return proc;
}

PFN_RegQueryValueExA LazyRegQueryValueExA()
{
    static auto proc =
        reinterpret_cast<PFN_RegQueryValueExA>(LazyProcResolve("ADVAPI32.DLL", "RegQueryValueExA"));
    return proc;
}

PFN_RegCloseKey LazyRegCloseKey()
{
    static auto proc = reinterpret_cast<PFN_RegCloseKey>(LazyProcResolve("ADVAPI32.DLL", "RegCloseKey"));
    return proc;
}

PFN_QueryPerformanceCounter LazyQueryPerformanceCounter()
{
    static auto proc = reinterpret_cast<PFN_QueryPerformanceCounter>(
        LazyProcResolve("kernel32.dll", "QueryPerformanceCounter"));
    return proc;
}

PFN_QueryPerformanceFrequency LazyQueryPerformanceFrequency()
{
    static auto proc = reinterpret_cast<PFN_QueryPerformanceFrequency>(
        LazyProcResolve("kernel32.dll", "QueryPerformanceFrequency"));
    return proc;
}

// Writes the whole block in one pass between its BEGIN and END lines.
void TraceSystemInfo()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    TraceFormat(&g_Trace, "%d/%d/%d %d:%d:%d", now.wMonth, now.wDay, now.wYear, now.wHour, now.wMinute,
                now.wSecond);
    TraceFormat(&g_Trace, "******BEGIN TRACE SYSTEM INFO******");
    Empty();

    OSVERSIONINFOA version = VersionRecord();
    char line[256];
    snprintf(line, sizeof line, "操作系统 : %s %s", GetWindowsName(), version.szCSDVersion);
    TraceFormat(&g_Trace, "%s", line);
    TraceFormat(&g_Trace, "系统版本 : %d.%d.%d", static_cast<int>(version.dwMajorVersion),
                static_cast<int>(version.dwMinorVersion), static_cast<int>(version.dwBuildNumber));
    TraceFormat(&g_Trace, "系统类型 : %s", KindName(GetWindowsKind()));

    Empty();
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    TraceFormat(&g_Trace, "CPU ID: %s", "PROCESSOR_ARCHITECTURE_INTEL");
    TraceFormat(&g_Trace, "CPU数量 : %u", static_cast<unsigned>(system.dwNumberOfProcessors));
    ITimerAxisAux* aux = GetTimerAxisAux();
    // Without a timer object the speed is traced as 0. Otherwise hertz are cut to whole megahertz:
    // 2400000000 becomes 2400.
    ULONGLONG hz = aux ? aux->GetCpuFrequency() : 0;
    TraceFormat(&g_Trace, "CPU速度 : ~%u mhz", static_cast<unsigned>(hz / 1000000));

    SCPU_INFO cpu;
    GetCpuInfo(&cpu);
    TraceFormat(&g_Trace, "CPU标识 : %s", cpu.szVendor);
    Empty();
    TraceFormat(&g_Trace, "MMX: %s", YesNo(cpu.bMMX));
    TraceFormat(&g_Trace, "SSE: %s", YesNo(cpu.bSSE));
    TraceFormat(&g_Trace, "SSE2: %s", YesNo(cpu.bSSE2));
    TraceFormat(&g_Trace, "3dNow!: %s", YesNo(cpu.b3DNow));
    Empty();

    MEMORYSTATUS memory;
    memset(&memory, 0, sizeof memory);
    // GlobalMemoryStatus expects the structure's size to be set before the call.
    memory.dwLength = sizeof memory;
    GlobalMemoryStatus(&memory);
    // Shifting by 10 divides by 1024 and drops the remainder, so 1073741824 bytes become 1048576.
    // The lines below print the result right-aligned in a field of 12.
    auto kb = [](SIZE_T bytes) { return static_cast<long>(bytes >> 10); };
    TraceFormat(&g_Trace, "内存使用百分比 : %ld", static_cast<long>(memory.dwMemoryLoad));
    TraceFormat(&g_Trace, "%*ld %sB 物理内存.", 12, kb(memory.dwTotalPhys), "K");
    TraceFormat(&g_Trace, "%*ld %sB 可用物理内存.", 12, kb(memory.dwAvailPhys), "K");
    Empty();
    TraceFormat(&g_Trace, "%*ld %sB 页面文件.", 12, kb(memory.dwTotalPageFile), "K");
    TraceFormat(&g_Trace, "%*ld %sB 可用页面文件.", 12, kb(memory.dwAvailPageFile), "K");
    Empty();
    TraceFormat(&g_Trace, "%*ld %sB 虚拟内存.", 12, kb(memory.dwTotalVirtual), "K");
    TraceFormat(&g_Trace, "%*ld %sB 可用虚拟内存.", 12, kb(memory.dwAvailVirtual), "K");
    Empty();

    TraceFormat(&g_Trace, "显示信息");
    DEVMODEA display;
    memset(&display, 0, sizeof display);
    // The size tells the system which form of DEVMODEA it is filling; if the query fails, the mode
    // line is left out.
    display.dmSize = sizeof display;
    if (EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &display))
        TraceFormat(&g_Trace, "显示模式 : %dX%dX%d %d", static_cast<int>(display.dmPelsWidth),
                    static_cast<int>(display.dmPelsHeight), static_cast<int>(display.dmBitsPerPel),
                    static_cast<int>(display.dmDisplayFrequency));
    Empty();

    TraceDirectX();
    TraceFormat(&g_Trace, "******END TRACE SYSTEM INFO******");
    Empty();
}
