/*
 * Binds the skill library and holds the skill manager its factory creates for the hub. Release
 * drops only the manager, so the module outlives it until the destructor runs.
 */
#include "shell/CSkillHelper.h"
#include "outside/Dextrell/ISkillManager.h"
#include "common/LibraryBinding.h"

CSkillHelper::~CSkillHelper()
{
    // The manager is released first because its code is in the module freed next.
    Release();
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}

BOOL CSkillHelper::Create(IGlobal* hub)
{
    int early = ApplyCreateRule(kSkillHolder, m_pSkillManager != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kSkillHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateSkillManager>(factory)(1, &m_pSkillManager, hub);
                       }) &&
           m_pSkillManager != nullptr;
}

void CSkillHelper::Release()
{
    // Nulling the pointer lets the destructor call Release again without a second release of the
    // manager.
    if (m_pSkillManager)
    {
        m_pSkillManager->Release();
        m_pSkillManager = nullptr;
    }
}
