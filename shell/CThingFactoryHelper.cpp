/*
 * Loads the thing factory's library and obtains the factory object from its export. Create lets
 * the create rule decide first, and succeeds only if binding worked and the pointer was really
 * filled in; destruction goes through Release.
 */
#include "shell/CThingFactoryHelper.h"
#include "common/LibraryBinding.h"
#include "include/things/IThingFactory.h"

CThingFactoryHelper::~CThingFactoryHelper()
{
    Release();
}

BOOL CThingFactoryHelper::Create(IGlobal* hub)
{
    // A result of zero or more is returned as it is; only a negative one leads on to loading.
    int early = ApplyCreateRule(kThingFactoryHolder, m_pThingFactory != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kThingFactoryHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateClientThingFactory>(factory)(2, hub,
                                                                                          &m_pThingFactory);
                       }) &&
           m_pThingFactory != nullptr;
}

void CThingFactoryHelper::Release()
{
    // Object first, module second; nulling both makes a repeated call do nothing.
    if (m_pThingFactory)
    {
        m_pThingFactory->Release();
        m_pThingFactory = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
