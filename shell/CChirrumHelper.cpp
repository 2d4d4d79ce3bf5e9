/*
 * Binds the chat service's library and its one interface: the shared create rule may settle the
 * call early, otherwise the factory fills the pointer, and a null pointer makes Create fail.
 */
#include "shell/CChirrumHelper.h"
#include "outside/Chirrum/IChatService.h"
#include "common/LibraryBinding.h"

CChirrumHelper::~CChirrumHelper()
{
    Release();
}

BOOL CChirrumHelper::Create(IGlobal* hub)
{
    int early = ApplyCreateRule(kChirrumHolder, m_pChatService != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kChirrumHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateChirrum>(factory)(1, hub, &m_pChatService);
                       }) &&
           m_pChatService != nullptr;
}

void CChirrumHelper::Release()
{
    if (m_pChatService)
    {
        m_pChatService->Release();
        m_pChatService = nullptr;
    }
    if (m_hModule)
    {
        // Freed only after the service's own Release has run from this module.
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
