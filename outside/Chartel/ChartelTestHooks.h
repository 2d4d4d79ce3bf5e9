// A look at a map view of the stand-in, for tests: what it was made from.
#pragma once

#include "platform/include/windows.h"

struct IMapScene;
struct IItemClassFactory;
struct ITrace;
struct IBitmap;
struct IMapItemView;

struct SChartelSceneInfo
{
    RECT view;         // the view rectangle as it is now
    RECT minimap;      // the minimap's rectangle as handed over
    char mapFile[260]; // names of the three files as opened ("" for none)
    char itemFile[260];
    char worldMapFile[260];
    char pictureFolder[260];
    char mapName[260];
    char minimapPath[260];
    int useDynamic;
    int minimapRate;
    IItemClassFactory* itemClassFactory;
    ITrace* trace;
    int tilesWide; // from the map file
    int tilesHigh;
    WORD ground;
    int items; // static items of the item file
    int views; // map-item views shown now
};

extern "C" {
// FALSE for a view the library did not make.
BOOL ChartelSceneInfo(IMapScene* scene, SChartelSceneInfo* info);
// A view of a plain 256 x 256 map over view, without map files.
IMapScene* ChartelMakeScene(const RECT* view);
// The tile a map-item view is shown on; FALSE when it is not shown.
BOOL ChartelViewTile(IMapScene* scene, IMapItemView* view, POINT* tile);
// The bitmap last handed over with the display flags, or null.
IBitmap* ChartelFlagsBitmap(IMapScene* scene);
// Map views made and not yet released.
int ChartelLiveObjects();
}

typedef BOOL (*PFN_ChartelSceneInfo)(IMapScene* scene, SChartelSceneInfo* info);
typedef IMapScene* (*PFN_ChartelMakeScene)(const RECT* view);
typedef BOOL (*PFN_ChartelViewTile)(IMapScene* scene, IMapItemView* view, POINT* tile);
