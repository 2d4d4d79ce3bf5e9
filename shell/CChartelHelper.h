// Holder of the map view library and of the current map view (member of the
// map holder). The library is freed with the view and loaded again for the
// next one.
#pragma once

#include "platform/include/windows.h"

struct IMapScene;
struct IPackwoldFile;
struct IItemClassFactory;
struct ITrace;

class CChartelHelper
{
  public:
    CChartelHelper() = default;
    ~CChartelHelper();
    CChartelHelper(const CChartelHelper&) = delete;
    CChartelHelper& operator=(const CChartelHelper&) = delete;

    // Drops the view held, loads the library again and makes the view of a
    // map; TRUE when a view came back.
    BOOL Create(IPackwoldFile* mapFile, IPackwoldFile* itemFile, IPackwoldFile* worldMapFile,
                const char* pictureFolder, const char* mapName, const RECT* viewRect, const RECT* minimapRect,
                const char* minimapPath, int useDynamic, int minimapRate, IItemClassFactory* itemClassFactory,
                ITrace* trace);
    BOOL LoadModule();
    // Releases the view, then frees the library.
    void Release();
    IMapScene* GetInterface() const { return m_pMapScene; }

    IMapScene* m_pMapScene = nullptr;
    HMODULE m_hModule = nullptr;
};
