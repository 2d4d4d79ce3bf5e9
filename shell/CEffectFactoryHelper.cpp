/*
 * Loads the effect factory's library and keeps the interface it hands out. The two have different
 * lifetimes: Release drops the interface alone, while the module is freed in the destructor.
 */
#include "shell/CEffectFactoryHelper.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "common/LibraryBinding.h"

CEffectFactoryHelper::~CEffectFactoryHelper()
{
    // Must come before FreeLibrary, as the factory's own code runs during its release.
    Release();
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}

BOOL CEffectFactoryHelper::Create(IGlobal* hub, int reserved)
{
    int early = ApplyCreateRule(kEffectFactoryHolder, m_pEffectFactory != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kEffectFactoryHolder, m_hModule, m_szError,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateEffectFactory>(factory)(&m_pEffectFactory, hub,
                                                                                     reserved);
                       }) &&
           m_pEffectFactory != nullptr;
}

void CEffectFactoryHelper::Release()
{
    // The pointer is cleared after the release, so a second call, such as the destructor's, does
    // nothing.
    if (m_pEffectFactory)
    {
        m_pEffectFactory->Release();
        m_pEffectFactory = nullptr;
    }
}
