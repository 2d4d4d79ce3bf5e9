// Holder of the team-play module.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct ITeamModule;

class CCohorraHelper
{
  public:
    CCohorraHelper() = default;
    ~CCohorraHelper();
    CCohorraHelper(const CCohorraHelper&) = delete;
    CCohorraHelper& operator=(const CCohorraHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    ITeamModule* GetInterface() const { return m_pTeamModule; }

    HMODULE m_hModule = nullptr;
    ITeamModule* m_pTeamModule = nullptr;
};
