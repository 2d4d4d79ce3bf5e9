/*
 * Binds the NPC trade library's module and its single interface; Create runs the shared rule first
 * and loads only when that gives no answer, and Release undoes both.
 */
#include "shell/CBartrelHelper.h"
#include "outside/Bartrel/INpcTradeSystem.h"
#include "common/LibraryBinding.h"

CBartrelHelper::~CBartrelHelper()
{
    Release();
}

BOOL CBartrelHelper::Create(IGlobal* hub)
{
    int early = ApplyCreateRule(kBartrelHolder, m_pNpcTradeSystem != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kBartrelHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateNpcBartrel>(factory)(1, hub, &m_pNpcTradeSystem);
                       }) &&
           m_pNpcTradeSystem != nullptr;
}

void CBartrelHelper::Release()
{
    if (m_pNpcTradeSystem)
    {
        m_pNpcTradeSystem->Release();
        m_pNpcTradeSystem = nullptr;
    }
    if (m_hModule)
    {
        // Unloaded after the interface's Release, whose code would otherwise be gone when called.
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
