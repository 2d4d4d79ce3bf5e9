/*
 * Loads the team module's library, lets its factory fill the interface pointer and gives both back
 * in Release, which the destructor calls too.
 */
#include "shell/CCohorraHelper.h"
#include "outside/Cohorra/ITeamModule.h"
#include "common/LibraryBinding.h"

CCohorraHelper::~CCohorraHelper()
{
    Release();
}

BOOL CCohorraHelper::Create(IGlobal* hub)
{
    int early = ApplyCreateRule(kCohorraHolder, m_pTeamModule != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kCohorraHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateCohorra>(factory)(1, hub, &m_pTeamModule);
                       }) &&
           m_pTeamModule != nullptr;
}

void CCohorraHelper::Release()
{
    // The interface goes before the module, since its code lives in the library that FreeLibrary
    // may unload.
    if (m_pTeamModule)
    {
        m_pTeamModule->Release();
        m_pTeamModule = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
