// The registry: a read-only store in a text file beside the program. The file
// is read afresh on every call, so a test can change it between calls.
#include "platform/IniText.h"
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <mutex>
#include <set>

namespace {
struct OpenKey
{
    std::string path; // "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\DirectX"
};

struct RegistryState
{
    std::mutex lock;
    std::set<OpenKey*> keys;
    std::string file; // empty: registry.ini beside the program
};

RegistryState& State()
{
    static RegistryState* state = new RegistryState; // keys may be closed by any static destructor
    return *state;
}

// Separators collapsed, none at either end.
std::string NormalKey(const std::string& path)
{
    std::string result;
    for (char c : path)
    {
        if (c == '\\' && (result.empty() || result.back() == '\\'))
            continue;
        result += c;
    }
    while (!result.empty() && result.back() == '\\')
        result.pop_back();
    return result;
}

std::string StoreFile()
{
    std::lock_guard<std::mutex> guard(State().lock);
    if (!State().file.empty())
        return State().file;
    std::string program = platform::ProgramPath();
    return program.substr(0, program.rfind('/') + 1) + "registry.ini";
}

// Walks the store: exists tells whether the key or a key below it is there;
// value (when asked for) receives the named value of the key itself.
bool Lookup(const std::string& keyPath, const char* valueName, bool& exists, std::string* value)
{
    exists = false;
    std::string bytes;
    if (!PlatformReadRegularFile(PlatformResolvePath(StoreFile().c_str()), bytes, 16u << 20))
        return false;
    std::istringstream file(bytes);
    std::string line;
    std::string name;
    std::string text;
    bool inKey = false;
    bool found = false;
    while (std::getline(file, line))
    {
        switch (platform::ReadIniLine(line, name, text, true))
        {
        case platform::IniLine::Section:
            name = NormalKey(name);
            inKey = platform::EqualsNoCase(name, keyPath);
            if (inKey || (name.size() > keyPath.size() && name[keyPath.size()] == '\\' &&
                          platform::EqualsNoCase(name.substr(0, keyPath.size()), keyPath)))
                exists = true;
            break;
        case platform::IniLine::Entry:
            if (inKey && valueName && !found && platform::EqualsNoCase(name, valueName))
            {
                *value = text;
                found = true;
            }
            break;
        case platform::IniLine::Skip:
            break;
        }
    }
    return found;
}

const char* RootName(HKEY key)
{
    if (key == HKEY_CLASSES_ROOT)
        return "HKEY_CLASSES_ROOT";
    if (key == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE)
        return "HKEY_LOCAL_MACHINE";
    if (key == HKEY_USERS)
        return "HKEY_USERS";
    return nullptr;
}

// The path of a root or an open key; false for anything else.
bool KeyPath(HKEY key, std::string& path)
{
    if (const char* root = RootName(key))
    {
        path = root;
        return true;
    }
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().keys.find(reinterpret_cast<OpenKey*>(key));
    if (it == State().keys.end())
        return false;
    path = (*it)->path;
    return true;
}
} // namespace

void PlatformSetRegistryFile(const char* path)
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().file = path ? path : "";
}

LONG WINAPI RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::string path;
    if (!KeyPath(key, path))
        return ERROR_INVALID_HANDLE;
    if (subKey && *subKey)
        path = NormalKey(path + "\\" + subKey);
    bool exists = false;
    Lookup(path, nullptr, exists, nullptr);
    // A root opens without being in the store; any other key must be there.
    if (!exists && !(RootName(key) && (!subKey || !*subKey)))
        return ERROR_FILE_NOT_FOUND;
    auto* open = new OpenKey{path};
    std::lock_guard<std::mutex> guard(State().lock);
    State().keys.insert(open);
    *result = reinterpret_cast<HKEY>(open);
    return ERROR_SUCCESS;
}

LONG WINAPI RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                             LPDWORD dataSize)
{
    if (reserved || (data && !dataSize))
        return ERROR_INVALID_PARAMETER;
    std::string path;
    if (!KeyPath(key, path))
        return ERROR_INVALID_HANDLE;
    bool exists = false;
    std::string value;
    if (!Lookup(path, valueName ? valueName : "", exists, &value))
        return ERROR_FILE_NOT_FOUND;
    DWORD needed = static_cast<DWORD>(value.size() + 1);
    if (type)
        *type = REG_SZ;
    if (!data)
    {
        if (dataSize)
            *dataSize = needed;
        return ERROR_SUCCESS;
    }
    if (*dataSize < needed)
    {
        *dataSize = needed;
        return ERROR_MORE_DATA;
    }
    memcpy(data, value.c_str(), needed);
    *dataSize = needed;
    return ERROR_SUCCESS;
}

LONG WINAPI RegCloseKey(HKEY key)
{
    if (RootName(key))
        return ERROR_SUCCESS;
    OpenKey* open = reinterpret_cast<OpenKey*>(key);
    {
        std::lock_guard<std::mutex> guard(State().lock);
        if (!State().keys.erase(open))
            return ERROR_INVALID_HANDLE;
    }
    delete open;
    return ERROR_SUCCESS;
}
