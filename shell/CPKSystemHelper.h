// Holder of the player-combat system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IPKSystem;

class CPKSystemHelper
{
  public:
    CPKSystemHelper() = default;
    ~CPKSystemHelper();
    CPKSystemHelper(const CPKSystemHelper&) = delete;
    CPKSystemHelper& operator=(const CPKSystemHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    IPKSystem* GetInterface() const { return m_pPKSystem; }

    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
    IPKSystem* m_pPKSystem = nullptr;
};
