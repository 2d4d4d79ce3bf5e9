/*
 * Loads the Playcore library and runs its factory with the hub. No interface comes back, so the
 * module handle is all that Release has to give up.
 */
#include "shell/CPlaycoreHelper.h"
#include "outside/Playcore/Playcore.h"
#include "common/LibraryBinding.h"

CPlaycoreHelper::~CPlaycoreHelper()
{
    Release();
}

BOOL CPlaycoreHelper::Create(IGlobal* hub)
{
    return BindLibrary(kPlaycoreHolder, m_hModule, nullptr, [&](FARPROC factory) {
        return reinterpret_cast<PFN_CreatePlaycore>(factory)(2, hub);
    });
}

void CPlaycoreHelper::Release()
{
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
