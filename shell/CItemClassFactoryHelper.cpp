/*
 * Loads the library of the item class factory, asks its factory function for the interface and
 * gives both back in Release, which the destructor also calls.
 */
#include "shell/CItemClassFactoryHelper.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "common/LibraryBinding.h"

CItemClassFactoryHelper::~CItemClassFactoryHelper()
{
    Release();
}

BOOL CItemClassFactoryHelper::Create(IGlobal* hub)
{
    // A result of 0 or more is the final answer of Create; a negative one means that the binding
    // below still has to run.
    int early = ApplyCreateRule(kItemClassFactoryHolder, m_pItemClassFactory != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kItemClassFactoryHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateItemClassFactory>(factory)(
                               3, &m_pItemClassFactory, hub);
                       }) &&
           m_pItemClassFactory != nullptr;
}

void CItemClassFactoryHelper::Release()
{
    if (m_pItemClassFactory)
    {
        m_pItemClassFactory->Release();
        m_pItemClassFactory = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
