/*
 * Binds the clan system's library to the hub and releases it again; a new binding succeeds only if
 * the factory also filled in the interface pointer.
 */
#include "shell/CKinfoldHelper.h"
#include "outside/Kinfold/IClanSystem.h"
#include "common/LibraryBinding.h"

CKinfoldHelper::~CKinfoldHelper()
{
    Release();
}

BOOL CKinfoldHelper::Create(IGlobal* hub)
{
    int early = ApplyCreateRule(kKinfoldHolder, m_pClanSystem != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kKinfoldHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_getKinfoldInstance>(factory)(1, hub, &m_pClanSystem);
                       }) &&
           m_pClanSystem != nullptr;
}

void CKinfoldHelper::Release()
{
    if (m_pClanSystem)
    {
        m_pClanSystem->Release();
        m_pClanSystem = nullptr;
    }
    // The interface goes first, since its code lives in the library that is freed here.
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
