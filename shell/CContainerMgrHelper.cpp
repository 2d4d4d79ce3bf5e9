/*
 * Loads the container manager's library and holds the module together with the interface its
 * factory hands out, until Release or the destructor drops both.
 */
#include "shell/CContainerMgrHelper.h"
#include "outside/Holdcask/IContainerManager.h"
#include "common/LibraryBinding.h"

CContainerMgrHelper::~CContainerMgrHelper()
{
    Release();
}

BOOL CContainerMgrHelper::Create(IGlobal* hub)
{
    int early = ApplyCreateRule(kContainerMgrHolder, m_pContainerManager != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    // A result of zero or more is already the answer for the caller; a negative one lets the
    // binding go ahead.
    if (early >= 0)
        return early;
    return BindLibrary(kContainerMgrHolder, m_hModule, m_szError,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateContainerMgr>(factory)(&m_pContainerManager,
                                                                                    hub);
                       }) &&
           m_pContainerManager != nullptr;
}

void CContainerMgrHelper::Release()
{
    if (m_pContainerManager)
    {
        // The object's code is in the library, so it must be released while the module is loaded.
        m_pContainerManager->Release();
        m_pContainerManager = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
