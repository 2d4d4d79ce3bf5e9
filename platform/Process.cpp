// The process snapshot of the built-in KERNEL32.DLL, read from /proc. An
// entry's executable-file field holds the full path of the process's image.
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"
#include "platform/include/tlhelp32.h"

#include <dirent.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <vector>

namespace {
// A value of 0 or 1 set by PlatformSetProcessListAvailable outranks the environment. It is atomic
// so that one thread may set it while another takes a snapshot.
std::atomic<int> g_processListSetting{-1}; // -1: from the environment

// The whole list is gathered when the snapshot is made, so processes that start or end later do
// not change it. The read position lives here too, so everyone reading through the same handle
// shares it.
struct Snapshot : platform::KernelObject
{
    std::vector<PROCESSENTRY32> entries;
    // Index of the entry handed out next; equal to entries.size() once the list is used up.
    size_t next = 0;
};

bool ProcessListAvailable()
{
    // Loaded once, so the test and the result rest on the same value even if the setting changes
    // in between.
    int setting = g_processListSetting.load();
    if (setting >= 0)
        return setting == 1;
    return platform::EnvSetting("PLATFORM_NO_PROCESS_LIST") != "1";
}

// Fills the entry from /proc/<pid>. After false the entry may be partly filled and must be
// dropped; this is normal for a process that ended after the directory was listed.
bool ReadEntry(DWORD pid, PROCESSENTRY32& entry)
{
    memset(&entry, 0, sizeof entry);
    entry.dwSize = sizeof entry;
    entry.th32ProcessID = pid;
    std::string folder = "/proc/" + std::to_string(pid);

    // stat: pid (comm) state ppid ... field 20 is the thread count
    std::ifstream stat(folder + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return false;
    // The name may itself hold spaces and parentheses, so it runs from the first '(' to the last
    // ')'. For "42 (a) b) S 1" the name is "a) b" and parsing goes on at " S 1".
    size_t close = text.rfind(')');
    if (close == std::string::npos)
        return false;
    std::string comm = text.substr(text.find('(') + 1, close - text.find('(') - 1);
    char state = 0;
    long ppid = 0;
    long fields[17] = {};
    // State and parent are enough to accept the line; numbers that could not be read stay 0.
    if (sscanf(text.c_str() + close + 1,
               " %c %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld", &state, &ppid,
               &fields[0], &fields[1], &fields[2], &fields[3], &fields[4], &fields[5], &fields[6], &fields[7],
               &fields[8], &fields[9], &fields[10], &fields[11], &fields[12], &fields[13], &fields[14],
               &fields[15]) < 2)
        return false;
    if (state == 'Z')
        return false; // a zombie runs no more
    entry.th32ParentProcessID = static_cast<DWORD>(ppid);
    // fields[0] is field 5 of the line, so field 20 sits at index 15.
    entry.cntThreads = static_cast<DWORD>(fields[15]);
    entry.cntUsage = 1;

    char image[4096];
    // readlink adds no terminator, so the string is built from the returned length. Where the link
    // cannot be read, as for kernel threads, the short name from stat stands in.
    ssize_t length = readlink((folder + "/exe").c_str(), image, sizeof image - 1);
    std::string name = length > 0 ? std::string(image, static_cast<size_t>(length)) : comm;
    // The last byte stays 0 from the memset, so a path too long for the field is cut but still
    // terminated.
    strncpy(entry.szExeFile, name.c_str(), sizeof entry.szExeFile - 1);
    return true;
}

// Flags other than TH32CS_SNAPPROCESS add nothing to the result, and the second argument is
// ignored.
HANDLE WINAPI CreateToolhelp32Snapshot(DWORD flags, DWORD)
{
    if (!(flags & TH32CS_SNAPPROCESS) || !ProcessListAvailable())
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    DIR* proc = opendir("/proc");
    if (!proc)
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    auto* snapshot = new Snapshot;
    while (dirent* item = readdir(proc))
    {
        // /proc also holds entries that are not processes. Only a name that is a number to its
        // last character counts: "42" passes, "self" stops at its first letter.
        char* end = nullptr;
        unsigned long pid = strtoul(item->d_name, &end, 10);
        PROCESSENTRY32 entry;
        if (end && *end == '\0' && pid > 0 && ReadEntry(static_cast<DWORD>(pid), entry))
            snapshot->entries.push_back(entry);
    }
    closedir(proc);
    return platform::RegisterHandle(snapshot);
}

// Shared by Process32First and Process32Next; they differ only in the rewind. Once the end is
// reached, Next keeps failing until First starts over.
BOOL ReadAt(HANDLE handle, LPPROCESSENTRY32 entry, bool first)
{
    Snapshot* snapshot = platform::LookupHandleAs<Snapshot>(handle);
    // The caller must set dwSize before the call; an entry of another size is refused before
    // anything is written to it.
    if (!snapshot || !entry || entry->dwSize != sizeof(PROCESSENTRY32))
    {
        SetLastError(snapshot ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (first)
        snapshot->next = 0;
    if (snapshot->next >= snapshot->entries.size())
    {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *entry = snapshot->entries[snapshot->next++];
    return TRUE;
}

BOOL WINAPI Process32First(HANDLE snapshot, LPPROCESSENTRY32 entry)
{
    return ReadAt(snapshot, entry, true);
}

BOOL WINAPI Process32Next(HANDLE snapshot, LPPROCESSENTRY32 entry)
{
    return ReadAt(snapshot, entry, false);
}
} // namespace

// From the first call on, the environment setting is no longer looked at.
void PlatformSetProcessListAvailable(bool available)
{
    g_processListSetting = available ? 1 : 0;
}

DWORD WINAPI GetCurrentProcessId()
{
    return static_cast<DWORD>(getpid());
}

DWORD WINAPI GetCurrentThreadId()
{
    // On Linux the main thread's id equals the process id, so both functions return the same
    // number there.
    return static_cast<DWORD>(gettid());
}

namespace platform {
// The comparison is exact: the key must already be in lower case and without ".dll".
bool IsBuiltinModule(const std::string& key)
{
    return key == "kernel32" || key == "advapi32" || key == "riched32";
}

// Names match with letter case. A module can be built in and still export nothing here: riched32
// has no row, so each lookup in it gives null.
FARPROC BuiltinExport(const std::string& module, const char* name)
{
    struct Export
    {
        const char* module;
        const char* name;
        FARPROC proc;
    };
    static const Export exports[] = {
        {"kernel32", "CreateToolhelp32Snapshot", reinterpret_cast<FARPROC>(&CreateToolhelp32Snapshot)},
        {"kernel32", "Process32First", reinterpret_cast<FARPROC>(&Process32First)},
        {"kernel32", "Process32Next", reinterpret_cast<FARPROC>(&Process32Next)},
        {"kernel32", "QueryPerformanceCounter", reinterpret_cast<FARPROC>(&QueryPerformanceCounter)},
        {"kernel32", "QueryPerformanceFrequency", reinterpret_cast<FARPROC>(&QueryPerformanceFrequency)},
        {"advapi32", "RegOpenKeyExA", reinterpret_cast<FARPROC>(&RegOpenKeyExA)},
        {"advapi32", "RegQueryValueExA", reinterpret_cast<FARPROC>(&RegQueryValueExA)},
        {"advapi32", "RegCloseKey", reinterpret_cast<FARPROC>(&RegCloseKey)},
    };
    for (const Export& e : exports)
        if (module == e.module && strcmp(name, e.name) == 0)
            return e.proc;
    return nullptr;
}
} // namespace platform
