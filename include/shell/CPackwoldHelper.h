// Holder of the packed file system library's module (member of IGlobal). The
// module stays loaded from the first map to exit; each map makes its own
// file system.
#pragma once

#include "platform/include/windows.h"

struct IPackwold;
struct ITrace;

class CPackwoldHelper
{
  public:
    CPackwoldHelper() = default;
    ~CPackwoldHelper()
    {
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    CPackwoldHelper(const CPackwoldHelper&) = delete;
    CPackwoldHelper& operator=(const CPackwoldHelper&) = delete;

    // A new file system over folder into *out; 0, with the reason on the
    // debugger output, when the library, its export or the factory fails.
    BOOL Create(IPackwold** out, const char* folder, int reserved, ITrace* trace, int reserved2);

    HMODULE m_hModule = nullptr;
};
