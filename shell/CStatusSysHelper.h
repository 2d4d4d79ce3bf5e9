// Holder of the status system; the library stays loaded until the holder is destroyed.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IStatusSystem;

class CStatusSysHelper
{
  public:
    CStatusSysHelper() = default;
    ~CStatusSysHelper();
    CStatusSysHelper(const CStatusSysHelper&) = delete;
    CStatusSysHelper& operator=(const CStatusSysHelper&) = delete;

    BOOL Create(IGlobal* hub, int reserved);
    void Release();
    IStatusSystem* GetInterface() const { return m_pStatusSystem; }

    IStatusSystem* m_pStatusSystem = nullptr;
    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
};
