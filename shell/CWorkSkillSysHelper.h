// Holder of the work-skill system; the library stays loaded until the holder is destroyed.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IWorkSkillSystem;

class CWorkSkillSysHelper
{
  public:
    CWorkSkillSysHelper() = default;
    ~CWorkSkillSysHelper();
    CWorkSkillSysHelper(const CWorkSkillSysHelper&) = delete;
    CWorkSkillSysHelper& operator=(const CWorkSkillSysHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    IWorkSkillSystem* GetInterface() const { return m_pWorkSkillSystem; }

    IWorkSkillSystem* m_pWorkSkillSystem = nullptr;
    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
};
