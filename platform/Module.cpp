// Modules: "Name.dll" is lib<Name>.so in the module folder (the program's own
// folder) and nowhere else, so a library planted in the working folder or on a
// search path never runs. A few system modules are built in.
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {
struct Module
{
    std::string key;  // lower-case base name: "tickrow", "kernel32"
    std::string path; // file on disk, empty for built-in modules
    void* library = nullptr;
    bool builtin = false;
    bool program = false;
    // Loads not yet matched by a FreeLibrary; at 0 the module is removed and deleted.
    int references = 0;
};

struct ModuleTable
{
    // Recursive because dlopen and dlclose run a library's static constructors and destructors
    // while it is held, and those may call back into these functions on the same thread.
    std::recursive_mutex lock;
    std::map<std::string, Module*> loaded;
    std::map<std::string, int> loads;
    std::map<std::string, int> frees;
    std::vector<std::string> journal; // "load x" and "free x" as libraries come and go
    std::string folder;
    Module program;
};

ModuleTable& Table()
{
    static ModuleTable* table = [] {
        auto* t = new ModuleTable; // outlives every static destructor that frees a library
        t->program.key = "";
        t->program.program = true;
        t->program.builtin = true;
        std::string path = platform::ProgramPath();
        t->folder = path.substr(0, path.rfind('/'));
        return t;
    }();
    return *table;
}

// "Tickrow.dll", "TICKROW.DLL" and "Tickrow" name one module.
std::string ModuleKey(const std::string& name)
{
    std::string key;
    for (char c : name)
        key += static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (key.size() > 4 && key.compare(key.size() - 4, 4, ".dll") == 0)
        key.erase(key.size() - 4);
    return key;
}

std::string BaseName(const std::string& name)
{
    std::string base = name;
    if (base.size() > 4 && platform::EqualsNoCase(base.substr(base.size() - 4), ".dll"))
        base.erase(base.size() - 4);
    return base;
}

// Only compares addresses, so a handle that is not in the table is never dereferenced. The caller
// holds the table's lock and must keep it while using the result, since FreeLibrary deletes
// modules.
Module* FindModule(HMODULE handle)
{
    ModuleTable& table = Table();
    if (handle == reinterpret_cast<HMODULE>(&table.program))
        return &table.program;
    for (auto& entry : table.loaded)
        if (reinterpret_cast<HMODULE>(entry.second) == handle)
            return entry.second;
    return nullptr;
}
} // namespace

namespace platform {
std::string ProgramPath()
{
    char path[4096];
    // readlink writes no terminator, so one byte is kept back for it.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "";
    path[length] = '\0';
    return path;
}
} // namespace platform

void PlatformSetModuleFolder(const char* folder)
{
    std::lock_guard<std::recursive_mutex> guard(Table().lock);
    if (folder)
        Table().folder = folder;
    else
    {
        std::string path = platform::ProgramPath();
        Table().folder = path.substr(0, path.rfind('/'));
    }
}

std::string PlatformGetModuleFolder()
{
    std::lock_guard<std::recursive_mutex> guard(Table().lock);
    return Table().folder;
}

// Counts every successful LoadLibraryA call since the last reset, including those that only raised
// the reference count, whereas the journal records a load just when the module enters the table.
int PlatformModuleLoadCount(const char* name)
{
    std::lock_guard<std::recursive_mutex> guard(Table().lock);
    auto it = Table().loads.find(ModuleKey(name));
    return it == Table().loads.end() ? 0 : it->second;
}

int PlatformModuleFreeCount(const char* name)
{
    std::lock_guard<std::recursive_mutex> guard(Table().lock);
    auto it = Table().frees.find(ModuleKey(name));
    return it == Table().frees.end() ? 0 : it->second;
}

// Clears the records only: loaded modules and their reference counts stay, so a later free may
// appear in the journal without its load.
void PlatformResetModuleCounts()
{
    std::lock_guard<std::recursive_mutex> guard(Table().lock);
    Table().loads.clear();
    Table().frees.clear();
    Table().journal.clear();
}

std::vector<std::string> PlatformModuleJournal()
{
    std::lock_guard<std::recursive_mutex> guard(Table().lock);
    return Table().journal;
}

HMODULE WINAPI LoadLibraryA(LPCSTR fileName)
{
    if (!fileName || !*fileName)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string name(fileName);
    if (name.find_first_of("/\\") != std::string::npos)
    {
        SetLastError(ERROR_MOD_NOT_FOUND); // libraries come from the module folder only
        return nullptr;
    }
    ModuleTable& table = Table();
    std::lock_guard<std::recursive_mutex> guard(table.lock);
    std::string key = ModuleKey(name);
    auto it = table.loaded.find(key);
    // Already loaded: "Tickrow" after "TICKROW.DLL" finds the same key and returns the same
    // handle, with one more reference to free.
    if (it != table.loaded.end())
    {
        ++it->second->references;
        ++table.loads[key];
        return reinterpret_cast<HMODULE>(it->second);
    }

    auto* module = new Module;
    module->key = key;
    module->references = 1;
    if (platform::IsBuiltinModule(key))
        module->builtin = true;
    else
    {
        // With folder "/app", "Tickrow.dll" becomes "/app/libTickrow.so"; PlatformResolvePath then
        // finds the file even if its letter case differs.
        std::string file = table.folder + "/lib" + BaseName(name) + ".so";
        module->path = PlatformResolvePath(file.c_str());
        if (access(module->path.c_str(), R_OK) == 0)
        {
            // RTLD_NOW resolves the symbols here, so a missing function fails the load instead of
            // a later call; RTLD_LOCAL keeps the library's symbols out of the RTLD_DEFAULT lookup
            // used for the program.
            module->library = dlopen(module->path.c_str(), RTLD_NOW | RTLD_LOCAL);
            // A library that is there but does not load (an unresolved
            // symbol, a broken file) is told apart from a missing one.
            if (!module->library)
            {
                const char* reason = dlerror();
                table.journal.push_back("fail " + key + ": " + (reason ? reason : "not loadable"));
            }
        }
        if (!module->library)
        {
            delete module;
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
    }
    // Entered and counted only after loading has succeeded, so a failed attempt leaves no module
    // and no load count.
    table.loaded[key] = module;
    ++table.loads[key];
    table.journal.push_back("load " + key);
    return reinterpret_cast<HMODULE>(module);
}

// Refuses the program's own handle. After two loads the first call only brings references from 2
// to 1; the second takes the module out.
BOOL WINAPI FreeLibrary(HMODULE handle)
{
    ModuleTable& table = Table();
    std::lock_guard<std::recursive_mutex> guard(table.lock);
    Module* module = FindModule(handle);
    if (!module || module->program)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ++table.frees[module->key];
    if (--module->references > 0)
        return TRUE;
    // Taken out of the table before dlclose, so destructors that run there no longer find the
    // module. The object is deleted last because its key and library are still read until then.
    table.loaded.erase(module->key);
    table.journal.push_back("free " + module->key);
    if (module->library)
        dlclose(module->library);
    delete module;
    return TRUE;
}

FARPROC WINAPI GetProcAddress(HMODULE handle, LPCSTR procName)
{
    ModuleTable& table = Table();
    std::lock_guard<std::recursive_mutex> guard(table.lock);
    Module* module = FindModule(handle);
    FARPROC proc = nullptr;
    if (module && procName)
    {
        // The program's entry carries both flags, so this test has to come first; the other way
        // round its lookups would go to BuiltinExport.
        if (module->program)
            proc = reinterpret_cast<FARPROC>(dlsym(RTLD_DEFAULT, procName));
        else if (module->builtin)
            proc = platform::BuiltinExport(module->key, procName);
        else
            proc = reinterpret_cast<FARPROC>(dlsym(module->library, procName));
    }
    if (!proc)
        SetLastError(module ? ERROR_PROC_NOT_FOUND : ERROR_INVALID_HANDLE);
    return proc;
}

// Adds no reference, so the handle lasts only as long as some load keeps the module in the table.
// A built-in module must also have been loaded first to be found.
HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName)
{
    ModuleTable& table = Table();
    std::lock_guard<std::recursive_mutex> guard(table.lock);
    if (!moduleName)
        return reinterpret_cast<HMODULE>(&table.program);
    auto it = table.loaded.find(ModuleKey(moduleName));
    if (it == table.loaded.end())
    {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HMODULE>(it->second);
}

DWORD WINAPI GetModuleFileNameA(HMODULE handle, LPSTR fileName, DWORD size)
{
    // Filled under the lock and used after it, as the module may be freed once the lock is gone.
    std::string path;
    {
        std::lock_guard<std::recursive_mutex> guard(Table().lock);
        Module* module = handle ? FindModule(handle) : &Table().program;
        if (!module)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
        path = module->program ? platform::ProgramPath() : module->path;
        if (module->builtin && !module->program)
            path = "/system/" + module->key + ".dll";
    }
    if (!fileName || size == 0)
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // An equal length is too long as well, for the terminator needs a byte. With size 5, "/a/b/c"
    // gives "/a/b" and a return of 5, which tells the caller the name was cut.
    if (path.size() >= size)
    {
        memcpy(fileName, path.data(), size - 1);
        fileName[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    memcpy(fileName, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}
