/*
 * Loads the friend library through the shared create rule and binding, where one factory call
 * fills three interface pointers. Create succeeds only with all three set, and Release drops the
 * interfaces and the module together.
 */
#include "shell/CAmicorHelper.h"
#include "outside/Amicor/IFriendSystem.h"
#include "outside/Amicor/IFriendSystem2.h"
#include "outside/Amicor/IFriendSystem3.h"
#include "common/LibraryBinding.h"

CAmicorHelper::~CAmicorHelper()
{
    Release();
}

BOOL CAmicorHelper::Create(IGlobal* hub)
{
    bool all = m_pFriend1 && m_pFriend2 && m_pFriend3;
    int early = ApplyCreateRule(kAmicorHolder, all, m_hModule != nullptr, [this] { Release(); });
    // A result of 0 or more is already the answer; only a negative one goes on to bind.
    if (early >= 0)
        return early;
    return BindLibrary(kAmicorHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateAmicor>(factory)(1, hub, &m_pFriend1,
                                                                              &m_pFriend2, &m_pFriend3);
                       }) &&
           m_pFriend1 && m_pFriend2 && m_pFriend3;
}

void CAmicorHelper::Release()
{
    if (m_pFriend1)
        m_pFriend1->Release();
    if (m_pFriend2)
        m_pFriend2->Release();
    if (m_pFriend3)
        m_pFriend3->Release();
    m_pFriend1 = nullptr;
    m_pFriend2 = nullptr;
    m_pFriend3 = nullptr;
    if (m_hModule)
    {
        // The module goes last, because the interfaces' Release code lives in it.
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
