// What the machine says about itself: version, processors, memory and the
// processor identification, read from /proc (or a folder a test names).
#include "platform/IniText.h"
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace {
struct MachineState
{
    std::mutex lock;
    std::string folder = "/proc";
    bool versionSet = false;
    OSVERSIONINFOA version = {};
};

MachineState& State()
{
    static MachineState* state = new MachineState;
    return *state;
}

std::string InfoFile(const char* name)
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().folder + "/" + name;
}

// The first processor's block of cpuinfo ("key : value" lines), and the number of processors.
struct CpuList
{
    std::map<std::string, std::string> first;
    unsigned count = 0;
};

CpuList ReadCpuList()
{
    CpuList list;
    std::ifstream file(InfoFile("cpuinfo"));
    std::string line;
    while (std::getline(file, line))
    {
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = platform::Trim(line.substr(0, colon));
        if (key == "processor")
            ++list.count;
        // The count rises before this test, so the second "processor" line already makes it 2 and
        // everything from there on is left out of first. Lines ahead of any "processor" line are
        // kept too, and emplace lets the first value of a repeated key stand.
        if (list.count <= 1)
            list.first.emplace(key, platform::Trim(line.substr(colon + 1)));
    }
    return list;
}

// "MemTotal:  16314412 kB" and the like: the amounts in kB.
std::map<std::string, unsigned long long> ReadAmounts(const char* name)
{
    std::map<std::string, unsigned long long> amounts;
    std::ifstream file(InfoFile(name));
    std::string line;
    while (std::getline(file, line))
    {
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        unsigned long long amount = 0;
        // %llu skips the blanks and stops before the unit; a line whose value does not start with
        // a number stores nothing.
        if (sscanf(line.c_str() + colon + 1, "%llu", &amount) == 1)
            amounts[platform::Trim(line.substr(0, colon))] = amount;
    }
    return amounts;
}

// Compares whole words, so "sse" is not found in a list that holds only "sse2".
bool HasFlag(const std::string& flags, const char* flag)
{
    std::istringstream words(flags);
    std::string word;
    while (words >> word)
        if (word == flag)
            return true;
    return false;
}

// Each map key is a bit position from 0 to 31. With bits {0 fpu, 4 tsc, 8 cx8}, the flags "fpu
// tsc" give 1 + 16 = 0x11.
unsigned FeatureBits(const std::string& flags, const std::map<int, const char*>& bits)
{
    unsigned result = 0;
    for (const auto& bit : bits)
        if (HasFlag(flags, bit.second))
            result |= 1u << bit.first;
    return result;
}

OSVERSIONINFOA DefaultVersion()
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    version.dwMajorVersion = 5;
    version.dwMinorVersion = 1;
    version.dwBuildNumber = 2600;
    version.dwPlatformId = VER_PLATFORM_WIN32_NT;
    utsname name;
    if (uname(&name) == 0)
    {
        std::string kernel = std::string(name.sysname) + " " + name.release;
        // Cut to one less than the field, so that the copy below, which includes the terminator,
        // fits.
        kernel.resize(std::min(kernel.size(), sizeof version.szCSDVersion - 1));
        memcpy(version.szCSDVersion, kernel.c_str(), kernel.size() + 1);
    }
    return version;
}

// What a 64-bit process may address on the original system.
const unsigned long long kUserAddressSpace = 0x7FFFFFFE0000ull;
} // namespace

// Null goes back to /proc. The folder should hold cpuinfo, meminfo and self/status under those
// names; a file that cannot be opened yields empty lists rather than an error.
void PlatformSetSystemInfoFolder(const char* folder)
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().folder = folder ? folder : "/proc";
}

void PlatformSetVersion(const OSVERSIONINFOA* version)
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().versionSet = version != nullptr;
    if (version)
        State().version = *version;
}

BOOL WINAPI GetVersionExA(OSVERSIONINFOA* version)
{
    // The caller must fill in the size first. A larger structure is accepted, and its size is put
    // back after the copy because the assignment overwrites it.
    if (!version || version->dwOSVersionInfoSize < sizeof(OSVERSIONINFOA))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    OSVERSIONINFOA answer;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        answer = State().versionSet ? State().version : DefaultVersion();
    }
    // A version set through PlatformSetVersion may fill the whole text field, so the last byte is
    // forced to end it.
    answer.szCSDVersion[sizeof answer.szCSDVersion - 1] = '\0';
    DWORD size = version->dwOSVersionInfoSize;
    *version = answer;
    version->dwOSVersionInfoSize = size;
    return TRUE;
}

void WINAPI GetSystemInfo(SYSTEM_INFO* info)
{
    if (!info)
        return;
    memset(info, 0, sizeof *info);
#if defined(__x86_64__)
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
#elif defined(__i386__)
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
#else
    info->wProcessorArchitecture = 0xFFFF;
#endif
    long page = sysconf(_SC_PAGESIZE);
    info->dwPageSize = page > 0 ? static_cast<DWORD>(page) : 4096;
    info->lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(0x10000);
    // The range starts at 0x10000 and is kUserAddressSpace long, so its last address is 0x10000 +
    // 0x7FFFFFFE0000 - 1 = 0x7FFFFFFEFFFF.
    info->lpMaximumApplicationAddress = reinterpret_cast<LPVOID>(kUserAddressSpace + 0xFFFF);
    info->dwAllocationGranularity = 65536;
    // The count from cpuinfo comes first so that a test's folder decides it; the online count is
    // used only when no "processor" line was found.
    unsigned count = ReadCpuList().count;
    if (count == 0)
    {
        long online = sysconf(_SC_NPROCESSORS_ONLN);
        count = online > 0 ? static_cast<unsigned>(online) : 1;
    }
    info->dwNumberOfProcessors = count;
    // One bit per processor: 4 gives (1 << 4) - 1 = 0xF. From 64 up the shift would be undefined,
    // so all bits are set.
    info->dwActiveProcessorMask = count >= 64 ? ~DWORD_PTR(0) : (DWORD_PTR(1) << count) - 1;
}

void WINAPI GlobalMemoryStatus(MEMORYSTATUS* status)
{
    if (!status)
        return;
    auto memory = ReadAmounts("meminfo");
    auto self = ReadAmounts("self/status");
    // A name absent from the file reads as 0 through operator[], so the sums below still work
    // without it. The amounts are in kB, hence the 1024.
    unsigned long long total = memory["MemTotal"] * 1024;
    unsigned long long available =
        (memory.count("MemAvailable") ? memory["MemAvailable"] : memory["MemFree"]) * 1024;
    // Keeps total - available below from wrapping round, as both are unsigned.
    if (available > total)
        available = total;
    status->dwLength = sizeof *status;
    // With 16000 kB in total and 4000 available, 12000 * 100 / 16000 = 75 percent is in use.
    status->dwMemoryLoad = total ? static_cast<DWORD>((total - available) * 100 / total) : 0;
    status->dwTotalPhys = total;
    status->dwAvailPhys = available;
    status->dwTotalPageFile = total + memory["SwapTotal"] * 1024;
    status->dwAvailPageFile = available + memory["SwapFree"] * 1024;
    unsigned long long used = self["VmSize"] * 1024;
    status->dwTotalVirtual = kUserAddressSpace;
    status->dwAvailVirtual = used < kUserAddressSpace ? kUserAddressSpace - used : 0;
}

// Answers from the text of cpuinfo instead of running the instruction. The registers are in the
// order eax, ebx, ecx, edx, and stay zero for a leaf not handled here or when the vendor is
// missing.
void PlatformCpuid(unsigned leaf, unsigned registers[4])
{
    if (!registers)
        return;
    memset(registers, 0, 4 * sizeof registers[0]);
    CpuList list = ReadCpuList();
    auto field = [&](const char* key) { return list.first.count(key) ? list.first[key] : std::string(); };
    std::string vendor = field("vendor_id");
    if (vendor.empty())
        return; // not a processor that answers this instruction
    std::string flags = field("flags");
    if (leaf == 0)
    {
        std::string level = field("cpuid level");
        registers[0] = level.empty() ? 1u : static_cast<unsigned>(strtoul(level.c_str(), nullptr, 10));
        // The vendor's twelve characters go out as ebx, edx, ecx: "ABCDEFGHIJKL" puts "ABCD" in
        // ebx, "EFGH" in edx and "IJKL" in ecx. A shorter name is padded with zeros.
        char text[12] = {};
        memcpy(text, vendor.data(), vendor.size() < 12 ? vendor.size() : 12);
        memcpy(&registers[1], text, 4);     // ebx
        memcpy(&registers[3], text + 4, 4); // edx
        memcpy(&registers[2], text + 8, 4); // ecx
    }
    else if (leaf == 1)
    {
        registers[2] = FeatureBits(
            flags, {{0, "pni"}, {9, "ssse3"}, {19, "sse4_1"}, {20, "sse4_2"}, {23, "popcnt"}, {28, "avx"}});
        registers[3] = FeatureBits(flags, {{0, "fpu"},
                                           {4, "tsc"},
                                           {8, "cx8"},
                                           {15, "cmov"},
                                           {23, "mmx"},
                                           {24, "fxsr"},
                                           {25, "sse"},
                                           {26, "sse2"},
                                           {28, "ht"}});
    }
    else if (leaf == 0x80000001u)
    {
        registers[3] = FeatureBits(
            flags,
            {{11, "syscall"}, {20, "nx"}, {22, "mmxext"}, {29, "lm"}, {30, "3dnowext"}, {31, "3dnow"}});
    }
}
