// Owner of the current map view and of the input and network controller;
// loads a new map when the server says so.
//
// A failed map change runs inside a call from the controller (its change-map
// receiver). The controller is then unpublished at once but released only by
// Release at exit, and the main window is asked to close: freeing the
// controller's library while its call is still on the stack would return
// into unmapped code.
#pragma once

#include "platform/include/windows.h"
#include "shell/CChartelHelper.h"
#include "shell/CControllerHelper.h"

#include <cstddef>

struct IBitmap;

class CMapHolder
{
  public:
    CMapHolder() = default;
    ~CMapHolder();
    CMapHolder(const CMapHolder&) = delete;
    CMapHolder& operator=(const CMapHolder&) = delete;

    BOOL Init() { return TRUE; }
    // Builds the view of the map around the map point (x, y) and publishes it.
    BOOL LoadMap(int mapId, int x, int y);
    // Drops every thing and the old map, then loads the new one; on failure
    // the map holder shuts down.
    BOOL ChangeMap(int mapId, int x, int y);
    // Unpublishes and releases the world's things, the controller, the map
    // view and the item class factory.
    void Shutdown();
    void Release();

    // A new buffer with the whole file (the caller frees it with delete[]),
    // or null; its length goes to *length when asked for.
    static char* ReadWholeFile(const char* path, size_t* length = nullptr);
    // The picture of a BMP file as a new bitmap, or null.
    static IBitmap* LoadBitmapFile(const char* path);

    CChartelHelper m_ChartelHelper;
    CControllerHelper m_ControllerHelper;
    DWORD m_dwMapId = 0;

  private:
    void ReleaseMapScene();
    // Shutdown; with deferController the controller only moves aside.
    void ShutdownWith(bool deferController);

    // The controller of a failed map change, released by Release.
    CControllerHelper m_RetiredController;
};

// A message box owned by the main window.
int ShowMessageBox(const char* text, const char* caption, UINT type);
// Whether the mouse is over a valid tile of the map view of the active main
// window; the tile goes to *tile.
BOOL IsCursorInMapScene(POINT* tile);
