/*
 * Binds the status system's library and gives interface and module different lifetimes: Release
 * drops only the interface, while the destructor also frees the module. Create tells the rule
 * which of the two it already holds before loading.
 */
#include "shell/CStatusSysHelper.h"
#include "outside/Condara/IStatusSystem.h"
#include "common/LibraryBinding.h"

CStatusSysHelper::~CStatusSysHelper()
{
    // This has to precede FreeLibrary, since the object came from the module being unloaded.
    Release();
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}

BOOL CStatusSysHelper::Create(IGlobal* hub, int reserved)
{
    int early = ApplyCreateRule(kStatusSysHolder, m_pStatusSystem != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kStatusSysHolder, m_hModule, m_szError,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateStatusSysObject>(factory)(&m_pStatusSystem, hub,
                                                                                       reserved);
                       }) &&
           m_pStatusSystem != nullptr;
}

void CStatusSysHelper::Release()
{
    if (m_pStatusSystem)
    {
        m_pStatusSystem->Release();
        m_pStatusSystem = nullptr;
    }
}
