// Holder of the cooldown system; the library stays loaded until the holder is destroyed.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct ICooldownSystem;

class CRecharraHelper
{
  public:
    CRecharraHelper() = default;
    ~CRecharraHelper();
    CRecharraHelper(const CRecharraHelper&) = delete;
    CRecharraHelper& operator=(const CRecharraHelper&) = delete;

    BOOL Create(ITrace* trace, IScriptLoader* loader, const char* file, IGlobal* hub);
    void Release();
    ICooldownSystem* GetInterface() const { return m_pCooldownSystem; }

    ICooldownSystem* m_pCooldownSystem = nullptr;
    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
};
