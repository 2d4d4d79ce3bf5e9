// Pieces shared by the platform's own sources.
#pragma once

#include "platform/include/windows.h"

#include <cstdlib>
#include <string>

namespace platform
{
// Kernel objects behind a HANDLE; CloseHandle deletes them.
struct KernelObject
{
    virtual ~KernelObject() = default;
};
HANDLE RegisterHandle(KernelObject* object);
KernelObject* LookupHandle(HANDLE handle);
// Kernel objects that WaitForSingleObject waits on by themselves (threads).
struct WaitableObject : KernelObject
{
    virtual DWORD Wait(DWORD milliseconds) = 0;
};
template <class T> T* LookupHandleAs(HANDLE handle)
{
    return dynamic_cast<T*>(LookupHandle(handle));
}

bool EqualsNoCase(const std::string& a, const std::string& b);
std::string EnvSetting(const char* name);
std::string ProgramPath();

// Built-in modules (KERNEL32.DLL ...): their exports by name.
FARPROC BuiltinExport(const std::string& module, const char* name);
bool IsBuiltinModule(const std::string& name);
} // namespace platform
