/*
 * Binds the Recharra library and holds the cooldown system its factory makes. Release gives up the
 * system alone; the module stays loaded for a later Create and is freed by the destructor.
 */
#include "shell/CRecharraHelper.h"
#include "outside/Recharra/ICooldownSystem.h"
#include "common/LibraryBinding.h"

CRecharraHelper::~CRecharraHelper()
{
    // The system has to go before its library is unmapped.
    Release();
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}

BOOL CRecharraHelper::Create(ITrace* trace, IScriptLoader* loader, const char* file, IGlobal* hub)
{
    // The module handle can be set without a system, after a Release, so the rule is told about
    // both.
    int early = ApplyCreateRule(kRecharraHolder, m_pCooldownSystem != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kRecharraHolder, m_hModule, m_szError,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateRecharraSysObject>(factory)(
                               &m_pCooldownSystem, trace, loader, file, hub);
                       }) &&
           m_pCooldownSystem != nullptr;
}

void CRecharraHelper::Release()
{
    if (m_pCooldownSystem)
    {
        m_pCooldownSystem->Release();
        m_pCooldownSystem = nullptr;
    }
}
