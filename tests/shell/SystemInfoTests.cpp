// The system-information block of the trace for a machine the test describes:
// its processor list and memory (a folder in place of /proc), its version,
// its display and its registry.
#include "outside/Logvane/ITrace.h"
#include "outside/Tickrow/ITimerAxisAux.h"
#include "platform/include/PlatformControl.h"
#include "include/shell/CTimerAxisHelper.h"
#include "shell/Globals.h"
#include "shell/SystemInfo.h"
#include "tests/common/TestSupport.h"

#include "tests/common/RecordingTrace.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {
using RecordingTrace = test::RecordingTrace;

// Builds a processor list with one block per processor, numbered from 0, each closed by an empty
// line. With the defaults that is two blocks at cpuid level 13. A null vendor drops the vendor_id
// line altogether instead of writing it empty, and the NoVendor case depends on that.
std::string CpuList(const char* vendor, const char* flags, int level = 13, int count = 2)
{
    std::string text;
    for (int i = 0; i < count; ++i)
    {
        text += "processor\t: " + std::to_string(i) + "\n";
        if (vendor)
            text += std::string("vendor_id\t: ") + vendor + "\n";
        // The level decides whether the ordinary flags count: in kCpus the list at level 0 names
        // mmx, sse and sse2, yet all three are expected as 0, while 3dnow is still reported.
        text += "cpuid level\t: " + std::to_string(level) + "\n";
        text += std::string("flags\t\t: ") + flags + "\n";
        text += "cpu MHz\t\t: 2400.000\n\n";
    }
    return text;
}

// Gives a memory line as the block prints it: the number right-aligned in 12 columns, then KB and
// the label. 2097152 has seven digits, so five spaces come before it. A wider number would not be
// cut, it would only push the label to the right.
std::string Amount(long kilobytes, const char* what)
{
    char line[128];
    snprintf(line, sizeof line, "%*ld %sB %s", 12, kilobytes, "K", what);
    return line;
}

// Everything not named here stays zero. The service pack goes through "%s", so percent signs in it
// are copied as plain characters, and a text longer than szCSDVersion is cut and still terminated.
OSVERSIONINFOA Version(DWORD platform, DWORD major, DWORD minor, DWORD build, const char* servicePack)
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    version.dwPlatformId = platform;
    version.dwMajorVersion = major;
    version.dwMinorVersion = minor;
    version.dwBuildNumber = build;
    snprintf(version.szCSDVersion, sizeof version.szCSDVersion, "%s", servicePack);
    return version;
}

// The section line of the registry file. It ends with its own line break, so a value can be
// appended directly behind it.
const char kDirectXKey[] = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\DirectX]\r\n";

// A machine: two GenuineIntel processors, 2 GB of memory half in use, 1 GB of
// swap, a process of 1 GB, Windows XP, an 800x600x16 desktop at 75 Hz and
// DirectX 9.0c.
class SystemInfo : public ::testing::Test
{
  protected:
    // The files are written before the platform is pointed at them, and the trace is attached
    // last. Each setting made here is global to the process and has its counterpart in TearDown.
    void SetUp() override
    {
        std::filesystem::create_directories(m_machine / "self");
        // The list names 3dnow although the vendor is Intel, and the block is still expected to
        // say "3dNow!: no".
        CpuInfo(CpuList("GenuineIntel", "fpu mmx sse sse2 3dnow"));
        // The expected block follows from these numbers. In use: 2097152 - 1048576 is half of the
        // total, so 50 percent. Page file: 2097152 + 1048576 = 3145728, of which 1048576 + 524288
        // = 1572864 is available. MemFree differs from MemAvailable, so a block that took the
        // wrong one would not match.
        test::WriteFile(m_machine / "meminfo", "MemTotal:        2097152 kB\nMemFree:          100000 kB\n"
                                               "MemAvailable:    1048576 kB\nSwapTotal:       1048576 kB\n"
                                               "SwapFree:         524288 kB\n");
        // VmSize is what the process has taken of its address space: the available virtual memory
        // is the total less these 1048576 kB.
        test::WriteFile(m_machine / "self/status", "Name:\tGame\nVmSize:\t 1048576 kB\n");
        PlatformSetSystemInfoFolder(m_machine.Path().c_str());
        OSVERSIONINFOA xp = Version(VER_PLATFORM_WIN32_NT, 5, 1, 2600, "Service Pack 2");
        PlatformSetVersion(&xp);
        PlatformSetDisplay({800, 600, 16, 75}, {{800, 600, 16, 75}});
        Registry(std::string(kDirectXKey) + "Version=4.09.00.0904\r\n");
        // Only the path is set here. A test may rewrite the file afterwards with Registry() and
        // need not set the path again, as the DirectX cases do.
        PlatformSetRegistryFile((m_machine / "registry.ini").c_str());
        ASSERT_TRUE(g_Trace.Attach(&m_trace));
    }

    // The global trace was given the address of m_trace, which dies with the fixture, so it has to
    // let go of it here. The null arguments and the display reset take back what SetUp changed, so
    // that a later test in the same process does not see this machine.
    void TearDown() override
    {
        g_Trace.Release();
        PlatformSetSystemInfoFolder(nullptr);
        PlatformSetVersion(nullptr);
        PlatformResetDisplay();
        PlatformSetRegistryFile(nullptr);
    }

    void CpuInfo(const std::string& text) { test::WriteFile(m_machine / "cpuinfo", text); }
    void Registry(const std::string& text) { test::WriteFile(m_machine / "registry.ini", text); }

    // Clears what was recorded before, so a test that changes the machine and calls this twice
    // gets just the lines of the second block.
    std::vector<std::string> Block()
    {
        m_trace.texts.clear();
        TraceSystemInfo();
        return m_trace.texts;
    }

    // From the display lines to the end.
    std::vector<std::string> Tail()
    {
        // If the display heading is missing, find gives the end and the result is empty. The
        // comparison in the test then fails, with no need for a check here.
        std::vector<std::string> lines = Block();
        auto display = std::find(lines.begin(), lines.end(), "显示信息");
        return std::vector<std::string>(display, lines.end());
    }

    test::TempFolder m_machine;
    RecordingTrace m_trace;
};

// The first line holds the current time and can only be checked by its form. The lines after it
// are compared as a whole, so an added, missing or moved line fails, empty ones included.
TEST_F(SystemInfo, WritesTheBlockLineByLineInItsOrder)
{
    ASSERT_EQ(GetModuleHandleA("Tickrow.dll"), nullptr) << "no timer axis: the speed reads 0";
    // The shift turns bytes into kilobytes: 0x7FFFFFFE0000 bytes are 137438953344 kB. That has
    // twelve digits and just fills the column of Amount.
    const long totalVirtual = static_cast<long>(0x7FFFFFFE0000ull >> 10);
    const std::vector<std::string> expected = {
        "******BEGIN TRACE SYSTEM INFO******",
        "",
        "操作系统 : Windows XP Service Pack 2",
        "系统版本 : 5.1.2600",
        "系统类型 : SI_OS_XP",
        "",
        "CPU ID: PROCESSOR_ARCHITECTURE_INTEL",
        "CPU数量 : 2",
        "CPU速度 : ~0 mhz",
        "CPU标识 : GenuineIntel",
        "",
        "MMX: yes",
        "SSE: yes",
        "SSE2: yes",
        "3dNow!: no",
        "",
        "内存使用百分比 : 50",
        Amount(2097152, "物理内存."),
        Amount(1048576, "可用物理内存."),
        "",
        Amount(3145728, "页面文件."),
        Amount(1572864, "可用页面文件."),
        "",
        Amount(totalVirtual, "虚拟内存."),
        Amount(totalVirtual - 1048576, "可用虚拟内存."),
        "",
        "显示信息",
        "显示模式 : 800X600X16 75",
        "",
        "DirectX Version = 9.0c",
        "",
        "******END TRACE SYSTEM INFO******",
        "",
    };
    // One line more than the list, for the time at the front. This must be an ASSERT, because
    // lines[0] is read next.
    std::vector<std::string> lines = Block();
    ASSERT_EQ(lines.size(), expected.size() + 1);
    // The hour, minute and second start at -1 because 0 is a valid value for them.
    int month = 0, day = 0, year = 0, hour = -1, minute = -1, second = -1, end = 0;
    // %n stores how many characters were read and is not counted in the result, hence 6 for seven
    // conversions.
    EXPECT_EQ(
        sscanf(lines[0].c_str(), "%d/%d/%d %d:%d:%d%n", &month, &day, &year, &hour, &minute, &second, &end),
        6)
        << lines[0];
    // The reading must have used up the whole line, so nothing may follow the seconds.
    EXPECT_EQ(static_cast<size_t>(end), lines[0].size()) << lines[0];
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31 && year >= 1970 && hour >= 0 && hour < 24)
        << lines[0];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
}

// The counterpart of the "~0 mhz" in the block test: with the timer axis library loaded, the line
// shows its frequency.
TEST_F(SystemInfo, TheSpeedLineShowsTheTimerAxisClockInMegahertz)
{
    HMODULE tickrow = LoadLibraryA("Tickrow.dll");
    ASSERT_NE(tickrow, nullptr);
    ITimerAxisAux* aux = GetTimerAxisAux();
    ASSERT_NE(aux, nullptr);
    // The division drops the fraction: 2399999999 Hz would read 2399. The string is complete
    // before the library is freed, so aux is not needed afterwards.
    std::string expected = "CPU速度 : ~" + std::to_string(aux->GetCpuFrequency() / 1000000) + " mhz";
    std::vector<std::string> lines = Block();
    // Given back before the check, since the block test requires that Tickrow.dll is not loaded
    // when both run in one process.
    FreeLibrary(tickrow);
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

// One registry content and what it adds to the block. Where a version is found, lines holds the
// DirectX line and the empty line after it. Where none is found it is empty, so the two go
// together.
struct DirectXCase
{
    const char* name;
    std::string registry;
    std::vector<std::string> lines; // between the display lines and the END line
};

// Google Test finds this by the argument's namespace and prints the name of the case. Without it a
// failure would show the bytes of the structure.
void PrintTo(const DirectXCase& c, std::ostream* os)
{
    *os << c.name;
}

// A std::string, so that the cases below can join literals to it with +. It has to stand before
// the table: objects of one source file are initialised in the order they are written.
const std::string kKey = kDirectXKey;
// A version with a row of its own gets that row's name, 4.09.00.0904 giving 9.0c. The one just
// above it, 0905, gets the same name with a plus. Key and value names match in either case of
// letters. A missing key, a missing value or a value of 300 characters gives no line at all, not
// an empty or shortened one.
const DirectXCase kDirectXCases[] = {
    {"LastRow", kKey + "Version=4.09.00.0904\r\n", {"DirectX Version = 9.0c", ""}},
    {"FirstRow", kKey + "Version=4.05.00.0155\r\n", {"DirectX Version = 5.0", ""}},
    {"LetteredRow", kKey + "Version=4.07.00.0716\r\n", {"DirectX Version = 7.0a", ""}},
    {"NotInTheTable", kKey + "Version=4.09.00.0905\r\n", {"DirectX Version = 9.0c +", ""}},
    {"KeyInOtherCase",
     "[hkey_local_machine\\software\\MICROSOFT\\directx]\r\nversion=4.08.01.0810\r\n",
     {"DirectX Version = 8.1", ""}},
    {"NoVersionValue", kKey + "Other=1\r\n", {}},
    {"ValueTooLongForItsBuffer", kKey + "Version=" + std::string(300, '4') + "\r\n", {}},
    {"NoKey", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\nVersion=4.09.00.0904\r\n", {}},
    {"EmptyStore", "", {}},
};

// SystemInfo derives from the plain Test class, so the parameter has to come in through
// WithParamInterface. SetUp and TearDown run around each case as usual.
class SystemInfoDirectX : public SystemInfo, public ::testing::WithParamInterface<DirectXCase>
{
};

TEST_P(SystemInfoDirectX, NamesTheVersionFromTheTableOrLeavesTheLineOut)
{
    const DirectXCase& c = GetParam();
    Registry(c.registry);
    // Fixed lines around the lines of the case. When the case has none, the END line comes
    // directly after the empty line below the display mode.
    std::vector<std::string> expected = {"显示信息", "显示模式 : 800X600X16 75", ""};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.insert(expected.end(), {"******END TRACE SYSTEM INFO******", ""});
    EXPECT_EQ(Tail(), expected);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Trace, SystemInfoDirectX, ::testing::ValuesIn(kDirectXCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Differs from the EmptyStore case: there the file exists and is empty, here the path leads to no
// file. Both must leave the line out without failing the block.
TEST_F(SystemInfo, WithoutAStoreFileTheDirectXLineIsLeftOut)
{
    PlatformSetRegistryFile((m_machine / "missing.ini").c_str());
    EXPECT_EQ(Tail(), (std::vector<std::string>{"显示信息", "显示模式 : 800X600X16 75", "",
                                                "******END TRACE SYSTEM INFO******", ""}));
}

// The kind is the number behind the SI_OS_ line of the block: 5.1 has kind 2 and is written as
// SI_OS_XP.
struct WindowsCase
{
    DWORD platform, major, minor;
    const char* name;
    int kind;
};

TEST_F(SystemInfo, WindowsNamesAndKindsFollowTheVersion)
{
    const WindowsCase cases[] = {
        {VER_PLATFORM_WIN32_NT, 4, 0, "Windows NT 4", 0},
        {VER_PLATFORM_WIN32_NT, 5, 0, "Windows 2000", 1},
        {VER_PLATFORM_WIN32_NT, 5, 1, "Windows XP", 2},
        {VER_PLATFORM_WIN32_NT, 5, 2, "Windows .NET", 3},
        {VER_PLATFORM_WIN32_NT, 5, 3, "Unknown", 9},
        {VER_PLATFORM_WIN32_NT, 6, 1, "Windows NT 4", 0},
        {VER_PLATFORM_WIN32_NT, 10, 0, "Windows NT 4", 0},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 0, "Windows 95", 4},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 10, "Windows 98", 5},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 90, "Windows ME", 6},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 5, "Unknown", 9},
        {VER_PLATFORM_WIN32s, 3, 1, "Unknown", 9},
    };
    for (const WindowsCase& c : cases)
    {
        OSVERSIONINFOA version = Version(c.platform, c.major, c.minor, 1, "");
        PlatformSetVersion(&version);
        EXPECT_STREQ(GetWindowsName(), c.name) << c.platform << " " << c.major << "." << c.minor;
        EXPECT_EQ(GetWindowsKind(), c.kind) << c.platform << " " << c.major << "." << c.minor;
    }
}

// Only the name and the kind fall back to NT 4; the version line keeps the real numbers, 6.1.7601.
// The system lines are at 3 to 5, after the time, the BEGIN line and an empty line.
TEST_F(SystemInfo, ANewerWindowsIsReportedAsNt4)
{
    OSVERSIONINFOA seven = Version(VER_PLATFORM_WIN32_NT, 6, 1, 7601, "Service Pack 1");
    PlatformSetVersion(&seven);
    std::vector<std::string> lines = Block();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[3], "操作系统 : Windows NT 4 Service Pack 1");
    EXPECT_EQ(lines[4], "系统版本 : 6.1.7601");
    EXPECT_EQ(lines[5], "系统类型 : SI_OS_NT");
    // The service pack holds printf conversions. They must come out as written: used as a format,
    // %s and %n would read and write through arguments that were not passed.
    OSVERSIONINFOA odd = Version(VER_PLATFORM_WIN32_WINDOWS, 4, 5, 1, "%s%n");
    PlatformSetVersion(&odd);
    lines = Block();
    EXPECT_EQ(lines[3], "操作系统 : Unknown %s%n") << "outside text is never a format";
    EXPECT_EQ(lines[5], "系统类型 : SI_OS_UNKNOWN");
}

// The flags in expected are in the order MMX, SSE, SSE2, 3DNow, followed by the vendor.
struct CpuCase
{
    const char* name;
    std::string cpuinfo;
    SCPU_INFO expected;
};

void PrintTo(const CpuCase& c, std::ostream* os)
{
    *os << c.name;
}

// 3dnow counts for AuthenticAMD and is ignored for GenuineIntel, even when listed. Without a
// vendor the flags are not taken either, so NoVendor gives the same empty result as a machine with
// no list.
const CpuCase kCpus[] = {
    {"AmdWith3DNow", CpuList("AuthenticAMD", "fpu mmx sse 3dnow"), {1, 1, 0, 1, "AuthenticAMD"}},
    {"AmdWithout3DNow", CpuList("AuthenticAMD", "mmx sse sse2"), {1, 1, 1, 0, "AuthenticAMD"}},
    {"IntelNever3DNow", CpuList("GenuineIntel", "mmx sse sse2 3dnow"), {1, 1, 1, 0, "GenuineIntel"}},
    {"NoBasicLeafForFlags", CpuList("AuthenticAMD", "mmx sse sse2 3dnow", 0), {0, 0, 0, 1, "AuthenticAMD"}},
    {"NoVendor", CpuList(nullptr, "mmx sse sse2"), {0, 0, 0, 0, ""}},
    {"NoProcessorList", "", {0, 0, 0, 0, ""}},
};

class SystemInfoCpu : public SystemInfo, public ::testing::WithParamInterface<CpuCase>
{
};

TEST_P(SystemInfoCpu, FlagsAndVendorComeFromTheIdentification)
{
    const CpuCase& c = GetParam();
    CpuInfo(c.cpuinfo);
    SCPU_INFO info;
    // Filled with a pattern first, so that a field GetCpuInfo forgets to write does not pass for a
    // 0. This matters most for the cases that expect nothing but zeros.
    memset(&info, 0x55, sizeof info);
    ASSERT_EQ(GetCpuInfo(&info), &info);
    EXPECT_EQ(info.bMMX, c.expected.bMMX);
    EXPECT_EQ(info.bSSE, c.expected.bSSE);
    EXPECT_EQ(info.bSSE2, c.expected.bSSE2);
    EXPECT_EQ(info.b3DNow, c.expected.b3DNow);
    EXPECT_STREQ(info.szVendor, c.expected.szVendor);
}

INSTANTIATE_TEST_SUITE_P(Trace, SystemInfoCpu, ::testing::ValuesIn(kCpus),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 1 is enough for the ordinary flags to count, here with a single processor. The four lines
// are compared together from the MMX line on, which also fixes their order.
TEST_F(SystemInfo, TheAmdLinesSay3DNowYes)
{
    CpuInfo(CpuList("AuthenticAMD", "mmx 3dnow", 1, 1));
    std::vector<std::string> lines = Block();
    auto mmx = std::find(lines.begin(), lines.end(), "MMX: yes");
    ASSERT_NE(mmx, lines.end());
    EXPECT_EQ(std::vector<std::string>(mmx, mmx + 4),
              (std::vector<std::string>{"MMX: yes", "SSE: no", "SSE2: no", "3dNow!: yes"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CPU数量 : 1"), lines.end());
}

// Compares addresses: looking a function up by name must lead to the same function that the
// program calls directly.
TEST(LazyProc, MembersResolveToTheSystemFunctions)
{
    EXPECT_EQ(LazyRegOpenKeyExA(), &RegOpenKeyExA);
    EXPECT_EQ(LazyRegQueryValueExA(), &RegQueryValueExA);
    EXPECT_EQ(LazyRegCloseKey(), &RegCloseKey);
    EXPECT_EQ(LazyQueryPerformanceCounter(), &QueryPerformanceCounter);
    EXPECT_EQ(LazyQueryPerformanceFrequency(), &QueryPerformanceFrequency);
}

// Two ways to fail: a known library without the function, and an unknown library with a function
// name that exists elsewhere. The abort would end the test program, so each runs in a child, whose
// result is then 128 plus the signal number. Should LazyProcResolve return, the child gives 0 and
// the test fails.
TEST(LazyProc, AMissingFunctionOrLibraryStopsTheProgram)
{
    const std::pair<const char*, const char*> missing[] = {{"ADVAPI32.DLL", "RegNoSuchFunction"},
                                                           {"NoSuchLibrary.dll", "RegOpenKeyExA"}};
    for (const auto& [library, name] : missing)
    {
        test::ChildResult code = test::RunInChild([&] {
            LazyProcResolve(library, name);
            return 0;
        });
        EXPECT_EQ(code, 128 + SIGABRT) << library << " " << name;
    }
}
} // namespace
