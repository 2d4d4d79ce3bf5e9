/*
 * Loads the account system's library and owns its interface until Release, which can run twice
 * because each pointer is cleared once it is given back.
 */
#include "shell/CLedgerimHelper.h"
#include "outside/Ledgerim/IAccountSystem.h"
#include "common/LibraryBinding.h"

CLedgerimHelper::~CLedgerimHelper()
{
    Release();
}

BOOL CLedgerimHelper::Create()
{
    int early = ApplyCreateRule(kLedgerimHolder, m_pAccountSystem != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    // The pointer is checked too: a factory that reports success without an object makes Create
    // return FALSE.
    return BindLibrary(kLedgerimHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateLedgerim>(factory)(1, &m_pAccountSystem);
                       }) &&
           m_pAccountSystem != nullptr;
}

void CLedgerimHelper::Release()
{
    if (m_pAccountSystem)
    {
        m_pAccountSystem->Release();
        m_pAccountSystem = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
