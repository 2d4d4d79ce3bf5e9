/*
 * Loads the event server's library, has its factory make the server, and gives both back on
 * Release or destruction, with the shared create rule consulted before anything is loaded.
 */
#include "shell/CEventServerHelper.h"
#include "outside/Bellvar/IEventServer.h"
#include "common/LibraryBinding.h"

CEventServerHelper::~CEventServerHelper()
{
    Release();
}

BOOL CEventServerHelper::Create(IResMgr* resMgr, ITrace* trace, const char* eventFile, int version)
{
    int early = ApplyCreateRule(kEventServerHolder, m_pEventServer != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    // A result of 0 or more is the final answer; a negative one means go on and bind.
    if (early >= 0)
        return early;
    return BindLibrary(kEventServerHolder, m_hModule, m_szError,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateEventServer>(factory)(&m_pEventServer, resMgr,
                                                                                   trace, eventFile, version);
                       }) &&
           m_pEventServer != nullptr;
}

void CEventServerHelper::Release()
{
    if (m_pEventServer)
    {
        // The server's code lives in the library, so it goes before FreeLibrary unmaps it.
        m_pEventServer->Release();
        m_pEventServer = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
