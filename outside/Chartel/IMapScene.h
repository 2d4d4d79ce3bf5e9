// The map view of the map view library. Slots the client does not call are
// placeholders; where the client names an operation without its place, the
// slot was chosen (0-3).
#pragma once

#include "platform/include/windows.h"

struct ICanvas;
struct IBitmap;
struct ITTFont;
struct ITrace;
struct IPackwoldFile;
struct IItemClassFactory;
struct IMapItemView;

struct IMapScene
{
    // Draws the view of the map into the canvas.
    virtual void Draw(ICanvas* canvas, ITTFont* font) = 0;
    // Centres the view on the map point (x, y).
    virtual void ScrollTo(int x, int y) = 0;
    // The display flags among flag that are set (flag & flags).
    virtual DWORD GetDisplayFlag(DWORD flag) = 0;
    // Sets the flags of set, then clears those of clear; a
    // bitmap that comes with them is kept for showing (not owned).
    virtual void SetDisplayFlag(DWORD set, DWORD clear, IBitmap* bitmap) = 0;
    // Shows a map-item view on the tile xy[0], xy[1]; the
    // last argument is passed as 0. FALSE when the view is already shown, null
    // or the tile is off the map. The view is not owned.
    virtual BOOL AddItem(const int* xy, IMapItemView* view, int flags) = 0;
    // Takes the view off the map; xy is the tile it is shown on now
    // (the thing may have moved since). FALSE when it is not shown.
    virtual BOOL RemoveItem(const int* xy, IMapItemView* view, int flags) = 0;
    // The hero's view, which the map follows; null when the
    // hero is gone. The view is not owned.
    virtual void SetHeroView(IMapItemView* /*view*/) {}
    // The record of a tile; its first word holds the tile's
    // flags. Null for a tile off the map.
    virtual const DWORD* GetTileInfo(const POINT* /*tile*/) { return nullptr; }
    // A walkable path between two tiles (x in the low 16
    // bits, y in the high): *points gets count {i16 x, i16 y} the scene keeps
    // until its next call; 0 (points untouched) when it finds none.
    virtual int FindPath(DWORD /*from*/, DWORD /*to*/, const void** /*points*/) { return 0; }
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    // The view rectangle on the map; its size is the view's size on the window.
    virtual const RECT* GetViewRect() = 0;
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual void Reserved18() {}
    virtual void Reserved19() {}
    // The tile under a point of the view (client coordinates).
    virtual void ScreenToTile(const POINT* point, POINT* tile) = 0;
    virtual void Reserved21() {}
    virtual void Reserved22() {}
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    virtual void Reserved25() {}
    virtual BOOL IsValidTile(const POINT* tile) = 0;
    virtual void Reserved27() {}
    virtual void Reserved28() {}
    // Deletes the view; called before the library is freed.
    virtual void Release() = 0;
    virtual void Reserved30() {}
    virtual void Reserved31() {}
    virtual void Reserved32() {}
    virtual void Reserved33() {}
    virtual void Reserved34() {}
    virtual void Reserved35() {}
    virtual void Reserved36() {}
    virtual void Reserved37() {}
    // Slot 38. The map view's key operation (the client passes 1 on F9); what
    // it does is the library's own, and this stand-in does nothing with it.
    virtual void OnKeyOperation(int /*operation*/) {}
};

// Makes the view of a map: version 4, the three opened map files (each may be
// null), the picture folder, the map's name, the view rectangle around the
// start point, the minimap's rectangle, the minimap's path, the use-dynamic
// and minimap-rate values, the item class factory and the trace (both may be null).
typedef IMapScene* (*PFN_dllLoadChartel)(DWORD version, IPackwoldFile* mapFile, IPackwoldFile* itemFile,
                                         IPackwoldFile* worldMapFile, const char* pictureFolder,
                                         const char* mapName, const RECT* viewRect, const RECT* minimapRect,
                                         const char* minimapPath, int useDynamic, int minimapRate,
                                         IItemClassFactory* itemClassFactory, ITrace* trace);
