// Owner of the current map view and of the input and network controller.
//
// So far only what start-up and the frame step use: loading maps, and with
// them the map view's holder, are to come; m_pMapScene of the hub stays null
// until then.
#pragma once

#include "platform/include/windows.h"
#include "shell/CControllerHelper.h"

struct IBitmap;

class CMapHolder
{
public:
    CMapHolder() = default;
    ~CMapHolder();
    CMapHolder(const CMapHolder&) = delete;
    CMapHolder& operator=(const CMapHolder&) = delete;

    BOOL Init() { return TRUE; }
    // Drops every thing and the old map, then loads the new one.
    BOOL ChangeMap(int mapId, int x, int y);
    void Shutdown();
    void Release();

    // A new buffer with the whole file (the caller frees it with delete[]), or null.
    static char* ReadWholeFile(const char* path);
    // The picture of a file as a new bitmap, or null.
    static IBitmap* LoadBitmapFile(const char* path);

    CControllerHelper m_ControllerHelper;
    DWORD m_dwMapId = 0;
};

// A message box owned by the main window.
int ShowMessageBox(const char* text, const char* caption, UINT type);
// Whether the mouse is over a valid tile of the map view of the active main
// window; the tile goes to *tile.
BOOL IsCursorInMapScene(POINT* tile);
