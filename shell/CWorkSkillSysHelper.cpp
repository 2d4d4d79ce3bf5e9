/*
 * Binds the work-skill library and fills the interface through its factory, after the create rule
 * has had its say. Release gives up the interface alone, so the module stays loaded until the
 * destructor frees it.
 */
#include "shell/CWorkSkillSysHelper.h"
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "common/LibraryBinding.h"

CWorkSkillSysHelper::~CWorkSkillSysHelper()
{
    // The object must go while its library is still loaded, hence before FreeLibrary.
    Release();
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}

BOOL CWorkSkillSysHelper::Create(IGlobal* hub)
{
    int early = ApplyCreateRule(kWorkSkillSysHolder, m_pWorkSkillSystem != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kWorkSkillSysHolder, m_hModule, m_szError,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateWorkSkillSystemObject>(factory)(
                               &m_pWorkSkillSystem, hub, 0);
                       }) &&
           m_pWorkSkillSystem != nullptr;
}

void CWorkSkillSysHelper::Release()
{
    if (m_pWorkSkillSystem)
    {
        m_pWorkSkillSystem->Release();
        m_pWorkSkillSystem = nullptr;
    }
}
