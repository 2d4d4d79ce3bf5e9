// Fuzz target over the settings the client reads: config.ini through the
// profile calls, the registry store, the login proxy's and the café gateway's
// script files, and the command line with the launch information built from
// them. The input holds five parts, each led by its length (a word): the
// command line, config.ini, the registry store, hollin.ini, cafegate.ini.
#include "platform/include/PlatformControl.h"
#include "shell/CLoginInfo.h"
#include "tests/common/TestSupport.h"
#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// Runs one fuzz input through the places the client's settings come from. LLVMFuzzerInitialize
// must come first: it makes a temporary folder, changes into it and points the registry at a file
// there. An input is then cut into a command line and four file texts; the files are written
// before anything is read, so no text of the previous input remains. The command line also
// supplies section, key and path names for the reads.
test::TempFolder* g_pFolder = nullptr;

// Every value read must end inside the buffer given, terminated.
void ReadProfile(const std::string& file, const std::string& words)
{
    const char* sections[] = {"Option", "OPTION", "Login", "Proxy", "Gateway", ""};
    const char* keys[] = {"Debug", "REGION", "WORLD", "ClientType", "LaunchToken", "TestWord", ""};
    // "default" with its terminator fills these 8 bytes exactly, so a missing key gives the
    // largest legal result, 7.
    char small[8];
    char value[256];
    for (const char* section : sections)
        for (const char* key : keys)
        {
            // Refilled before the call, so a zero left by the previous key cannot pass for this
            // call's terminator.
            memset(small, 'x', sizeof small);
            DWORD got = GetPrivateProfileStringA(section, key, "default", small, sizeof small, file.c_str());
            // The count excludes the terminator, so it must stay below the buffer size; testing
            // that first also keeps small[got] inside the array.
            fuzz::Check(got < sizeof small && small[got] == '\0');
            got = GetPrivateProfileStringA(section, key, "", value, sizeof value, file.c_str());
            fuzz::Check(got < sizeof value && value[got] == '\0');
            GetPrivateProfileIntA(section, key, -1, file.c_str());
        }
    // Sections and keys named by the input.
    size_t at = 0;
    // Up to four lines are taken. For "ab\ncd" the first round reads "ab" and moves to 3, the
    // second reads "cd" and moves to 5, the end.
    for (int i = 0; i < 4 && at < words.size(); ++i)
    {
        size_t end = words.find('\n', at);
        std::string word = words.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? words.size() : end + 1;
        GetPrivateProfileStringA(word.c_str(), word.c_str(), "", value, sizeof value, file.c_str());
        GetPrivateProfileIntA("Option", word.c_str(), 0, file.c_str());
    }
    WritePrivateProfileStringA("Option", "Fuzz", words.substr(0, 32).c_str(), "written.ini");
    // A null value removes the key just written. Using written.ini leaves config.ini as the input
    // made it.
    WritePrivateProfileStringA("Option", "Fuzz", nullptr, "written.ini");
}

void ReadRegistry(const std::string& words)
{
    std::vector<std::string> paths = {"SOFTWARE\\Microsoft\\DirectX",
                                      "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                                      words.substr(0, words.find('\n'))};
    for (const std::string& path : paths)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            continue;
        for (const char* name : {"Version", "ProcessorNameString", "Identifier", ""})
        {
            BYTE value[64];
            DWORD type = 0;
            // Capacity going in, byte count coming out, so it is set again for each name.
            DWORD size = sizeof value;
            // Size is checked on success alone: when the data does not fit, the call reports the
            // larger size it needs.
            if (RegQueryValueExA(key, name, nullptr, &type, value, &size) == ERROR_SUCCESS)
                fuzz::Check(size <= sizeof value);
            size = 0;
            RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
        }
        RegCloseKey(key);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::KeepModulesLoaded();
    g_pFolder = new test::TempFolder;
    if (chdir(g_pFolder->Path().c_str()) != 0)
        abort();
    PlatformSetRegistryFile((*g_pFolder / "registry.ini").c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    std::string line = in.Bytes(in.Word());
    const char* files[] = {"config.ini", "registry.ini", "hollin.ini", "cafegate.ini"};
    std::string texts[4];
    for (int i = 0; i < 4; ++i)
    {
        // The order of files[] is the order of the parts in the input; changing it changes what
        // saved inputs mean.
        texts[i] = in.Bytes(in.Word());
        test::WriteFile(*g_pFolder / files[i], texts[i]);
    }
    ReadProfile(".\\config.ini", line);
    ReadRegistry(line);

    CLoginInfo info;
    // The parser takes a writable string, so it gets a terminated copy.
    std::vector<char> commandLine(line.begin(), line.end());
    commandLine.push_back('\0');
    if (info.ParseCommandLine(commandLine.data()))
    {
        info.FetchLoginTicket();
        info.QueryNetbarInfo();
        int length = 0;
        info.GetGameSignature(&length);
        info.GetNetbarInfo(&length);
        info.GetLoginText(&length);
        info.GetExtraData(&length);
    }
    PlatformClearJournals();
    return 0;
}
