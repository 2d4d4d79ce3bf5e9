// Holder of the skill manager; the library stays loaded until the holder is destroyed.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct ISkillManager;

class CSkillHelper
{
  public:
    CSkillHelper() = default;
    ~CSkillHelper();
    CSkillHelper(const CSkillHelper&) = delete;
    CSkillHelper& operator=(const CSkillHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    ISkillManager* GetInterface() const { return m_pSkillManager; }

    ISkillManager* m_pSkillManager = nullptr;
    HMODULE m_hModule = nullptr;
};
