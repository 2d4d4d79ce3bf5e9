// Holder of the account system; released only at exit.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IAccountSystem;

class CLedgerimHelper
{
  public:
    CLedgerimHelper() = default;
    ~CLedgerimHelper();
    CLedgerimHelper(const CLedgerimHelper&) = delete;
    CLedgerimHelper& operator=(const CLedgerimHelper&) = delete;

    BOOL Create();
    void Release();
    IAccountSystem* GetInterface() const { return m_pAccountSystem; }

    HMODULE m_hModule = nullptr;
    IAccountSystem* m_pAccountSystem = nullptr;
};
