/*
 * Binds the Mingarra library and holds the interaction system that its factory creates for the
 * hub. Create and Release work on the same pair, the interface and its module.
 */
#include "shell/CMingarraHelper.h"
#include "outside/Mingarra/IInteractSystem.h"
#include "common/LibraryBinding.h"

CMingarraHelper::~CMingarraHelper()
{
    Release();
}

BOOL CMingarraHelper::Create(IGlobal* hub)
{
    // A result of 0 or more is the final answer; a negative one means binding goes ahead.
    int early = ApplyCreateRule(kMingarraHolder, m_pInteractSystem != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kMingarraHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateMingarra>(factory)(1, hub, &m_pInteractSystem);
                       }) &&
           m_pInteractSystem != nullptr;
}

void CMingarraHelper::Release()
{
    // The interface's code lives in the module, so it is released before the library is freed.
    if (m_pInteractSystem)
    {
        m_pInteractSystem->Release();
        m_pInteractSystem = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
