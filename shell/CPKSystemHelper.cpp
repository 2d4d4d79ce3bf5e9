/*
 * Binds the library of the player-combat system and holds the system its factory creates for the
 * hub, until Release gives up both.
 */
#include "shell/CPKSystemHelper.h"
#include "outside/Fraymark/IPKSystem.h"
#include "common/LibraryBinding.h"

CPKSystemHelper::~CPKSystemHelper()
{
    Release();
}

BOOL CPKSystemHelper::Create(IGlobal* hub)
{
    // The rule may settle a repeated call by itself; only a negative result leads on to
    // BindLibrary.
    int early =
        ApplyCreateRule(kPKSystemHolder, m_pPKSystem != nullptr, m_hModule != nullptr, [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kPKSystemHolder, m_hModule, m_szError,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreatePKSystem>(factory)(&m_pPKSystem, hub);
                       }) &&
           m_pPKSystem != nullptr;
}

void CPKSystemHelper::Release()
{
    // Release the system while its library is still mapped, then free the library.
    if (m_pPKSystem)
    {
        m_pPKSystem->Release();
        m_pPKSystem = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
