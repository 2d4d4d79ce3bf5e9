/*
 * Loads the map view library and makes one view from it at a time. Create begins with Release, so
 * a failed call leaves no earlier view to fall back on.
 */
#include "shell/CChartelHelper.h"
#include "outside/Chartel/IMapScene.h"

CChartelHelper::~CChartelHelper()
{
    Release();
}

BOOL CChartelHelper::Create(IPackwoldFile* mapFile, IPackwoldFile* itemFile, IPackwoldFile* worldMapFile,
                            const char* pictureFolder, const char* mapName, const RECT* viewRect,
                            const RECT* minimapRect, const char* minimapPath, int useDynamic, int minimapRate,
                            IItemClassFactory* itemClassFactory, ITrace* trace)
{
    Release();
    if (!LoadModule())
        return FALSE;
    auto load = reinterpret_cast<PFN_dllLoadChartel>(GetProcAddress(m_hModule, "dllLoadChartel"));
    if (!load)
    {
        OutputDebugStringA("Can not GetProcAddress() : dllLoadChartel\r\n");
        // The module stays loaded without a view here; the next Create or the destructor frees it.
        return FALSE;
    }
    m_pMapScene = load(4, mapFile, itemFile, worldMapFile, pictureFolder, mapName, viewRect, minimapRect,
                       minimapPath, useDynamic, minimapRate, itemClassFactory, trace);
    return m_pMapScene != nullptr;
}

BOOL CChartelHelper::LoadModule()
{
    // A module already held is reused, so LoadLibraryA's count matches the single FreeLibrary in
    // Release.
    if (!m_hModule)
        m_hModule = LoadLibraryA("Chartel.dll");
    if (!m_hModule)
    {
        OutputDebugStringA("can not load Chartel.dll");
        OutputDebugStringA("\r\n");
        return FALSE;
    }
    return TRUE;
}

void CChartelHelper::Release()
{
    if (m_pMapScene)
    {
        // The view must go before the module that holds its code.
        m_pMapScene->Release();
        m_pMapScene = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
