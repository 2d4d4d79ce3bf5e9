// Holder of the NPC trade system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct INpcTradeSystem;

class CBartrelHelper
{
  public:
    CBartrelHelper() = default;
    ~CBartrelHelper();
    CBartrelHelper(const CBartrelHelper&) = delete;
    CBartrelHelper& operator=(const CBartrelHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    INpcTradeSystem* GetInterface() const { return m_pNpcTradeSystem; }

    HMODULE m_hModule = nullptr;
    INpcTradeSystem* m_pNpcTradeSystem = nullptr;
};
