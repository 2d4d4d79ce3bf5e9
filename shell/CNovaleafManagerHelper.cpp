/*
 * Binds the Novaleaf library and holds the script loader that its factory makes. Create drops the
 * previous loader before it binds, so a failed call leaves no old one to fall back on.
 */
#include "shell/CNovaleafManagerHelper.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "common/LibraryBinding.h"

CNovaleafManagerHelper::~CNovaleafManagerHelper()
{
    Release();
}

// Release first, then only a fresh module: what was released cannot stay loaded.
BOOL CNovaleafManagerHelper::Create(IResMgr* resMgr, ITrace* trace)
{
    Release();
    if (m_hModule)
        return FALSE;
    // Success takes a bind that worked and a loader that was really delivered.
    return BindLibrary(kNovaleafHolder, m_hModule, m_szError,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateNovaleafManager>(factory)(&m_pScriptLoader,
                                                                                       resMgr, trace);
                       }) &&
           m_pScriptLoader != nullptr;
}

void CNovaleafManagerHelper::Release()
{
    // The loader goes before the module that contains its code.
    if (m_pScriptLoader)
    {
        m_pScriptLoader->Release();
        m_pScriptLoader = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
