// Map view library stand-in: makes map views that draw a plain ground.
#include "outside/Chartel/CMapScene.h"

extern "C" IMapScene* dllLoadChartel(DWORD version, IPackwoldFile*, IPackwoldFile*, IPackwoldFile*, const char*,
                                     const char*, const RECT* viewRect, const RECT*, const char*, int, int,
                                     IItemClassFactory*, ITrace*)
{
    if (version != 4 || !viewRect || viewRect->right <= viewRect->left || viewRect->bottom <= viewRect->top)
        return nullptr;
    return new CMapScene(*viewRect);
}

// For tests: the bitmap last handed over with the display flags, or null.
extern "C" IBitmap* ChartelFlagsBitmap(IMapScene* scene)
{
    auto* own = dynamic_cast<CMapScene*>(scene);
    return own ? own->GetFlagsBitmap() : nullptr;
}

// For tests: map views made and not yet released.
extern "C" int ChartelLiveObjects()
{
    return CMapScene::LiveCount();
}
