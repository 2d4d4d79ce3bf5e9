/*
 * Loads, publishes and tears down the map scene, together with the controller and the item class
 * factory, and offers helpers for files, bitmaps, message boxes and the cursor. LoadMap builds a
 * scene from the configured map files and publishes it in g.m_pMapScene; ChangeMap clears the
 * world, drops the old scene and then calls LoadMap. The pointers in g are shared with the rest of
 * the program, so teardown sets them to null along with releasing what they point to.
 */
#include "shell/CMapHolder.h"
#include "include/config/IConfigManager.h"
#include "include/config/SMAP_INFO.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Packwold/IPackwold.h"
#include "outside/Pictrel/IBitmap.h"
#include "platform/include/PlatformControl.h"
#include "shell/CurrentMapId.h"
#include "shell/Globals.h"
#include "common/TraceFormat.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <new>
#include <string>

namespace {
// The view around the map point (x, y): 800 x 600 for the small layout,
// else 1024 x 768, moved right and down so that it does not start before 0.
// The point comes from the server: computed wide and kept inside int.
RECT ViewAround(int x, int y, bool small)
{
    const long long width = small ? 800 : 1024;
    const long long height = small ? 600 : 768;
    long long left = static_cast<long long>(x) - width / 2;
    long long top = static_cast<long long>(y) - height / 2;
    // For x = 300 in the large layout, left is 300 - 512 = -212 and becomes 0, so the view spans 0
    // to 1024 and the point is off its centre. The upper bound leaves room for the width, so left
    // + width cannot pass INT_MAX.
    left = left < 0 ? 0 : (left > INT_MAX - width ? INT_MAX - width : left);
    top = top < 0 ? 0 : (top > INT_MAX - height ? INT_MAX - height : top);
    return {static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + width),
            static_cast<LONG>(top + height)};
}

// A path of at most 259 characters: a longer one is cut there.
void BoundedPath(char (&out)[260], const std::string& path)
{
    snprintf(out, sizeof out, "%s", path.c_str());
}

// Accepts null, so LoadMap can release its three files without asking which of them were opened.
void ReleaseFile(IPackwoldFile* file)
{
    if (file)
        file->Release();
}
} // namespace

CMapHolder::~CMapHolder()
{
    Release();
}

BOOL CMapHolder::LoadMap(int mapId, int x, int y)
{
    SMAP_INFO* map = g.m_pConfigManager ? g.m_pConfigManager->GetMapInfo(mapId) : nullptr;
    if (!map)
        return FALSE;
    char mapFolder[260];
    char pictureFolder[260];
    char minimapPath[260];
    const std::string workDir = g.m_szWorkDir;
    BoundedPath(mapFolder, workDir + "/Data/map");
    BoundedPath(pictureFolder, workDir + "/Data/res/grd");
    BoundedPath(minimapPath, workDir + "/Data/res/grd/" + map->szMiniMapFile);

    ITrace* trace = g.m_TraceHelper.GetTrace();
    IPackwold* files = nullptr;
    // Nothing of the current scene has been touched yet, so this return and the one for an unknown
    // map id leave it published.
    if (!g.m_PackwoldHelper.Create(&files, mapFolder, 0, trace, 0) || !files)
        return FALSE;
    IPackwoldFile* worldMapFile = files->OpenFile(map->szWorldMapFile);
    IPackwoldFile* mapFile = files->OpenFile(map->szMapFile);
    IPackwoldFile* itemFile = files->OpenFile(map->szMapItemFile);

    // Client type 1 takes the 800 x 600 view, the other types the 1024 x 768 one.
    RECT view = ViewAround(x, y, g.GetClientType() == 1);
    RECT minimap = {650, 0, 800, 150};
    // The holder drops its view first: it must not stay published.
    if (g.m_pMapScene && g.m_pMapScene == m_ChartelHelper.GetInterface())
        g.m_pMapScene = nullptr;
    BOOL made = m_ChartelHelper.Create(mapFile, itemFile, worldMapFile, pictureFolder, map->szMapName, &view,
                                       &minimap, minimapPath, map->nUseDynamic, map->nMiniMapRate,
                                       g.m_pItemClassFactory, trace);
    // These references are given back whether or not the scene was made, the files before the
    // package that opened them.
    ReleaseFile(worldMapFile);
    ReleaseFile(mapFile);
    ReleaseFile(itemFile);
    files->Release();

    if (!made)
    {
        TraceFormatColor(&g_Trace, 0x7B0092, "Load Map (MAP ID = %d[%s])FAILED!", mapId, map->szMapName);
        return FALSE;
    }
    // Publishing waits for success. After a failed Create, CurrentMapId and m_dwMapId still hold
    // the previous id.
    g.m_pMapScene = m_ChartelHelper.GetInterface();
    CurrentMapId::Set(mapId);
    m_dwMapId = static_cast<DWORD>(mapId);
    return TRUE;
}

BOOL CMapHolder::ChangeMap(int mapId, int x, int y)
{
    // The things go first, while the scene they were shown in still exists.
    if (g.m_pWorld)
        g.m_pWorld->Clear();
    // The timer axis keeps running, with its timers, across the change.
    ReleaseMapScene();
    if (!LoadMap(mapId, x, y))
    {
        MessageBoxA(nullptr, "LoadMap() failed", "ERROR!", MB_OK);
        // This function may be running inside a call from the controller, so true sets it aside
        // instead of unloading it. The close message is posted, not sent, so that the call can
        // unwind before the window handles it.
        ShutdownWith(true);
        // Without map, world and controller the client cannot go on.
        if (g.m_hWnd)
            PostMessageA(g.m_hWnd, WM_CLOSE, 0, 0);
        return FALSE;
    }
    // Reached only with the new scene already published, so the world can use g.m_pMapScene here.
    g.m_World.OnMapChanged();
    return TRUE;
}

void CMapHolder::Shutdown()
{
    ShutdownWith(false);
}

// Tears down in order of dependence: the things, the controller, the scene, then the factory. The
// global pointers are nulled on the way, and the world pointer is tested first, so a second call
// finds no world to clear.
void CMapHolder::ShutdownWith(bool deferController)
{
    if (g.m_pWorld)
    {
        g.m_pWorld->Clear();
        g.m_pWorld = nullptr;
    }
    if (deferController && m_ControllerHelper.m_pInterface)
    {
        m_RetiredController.Release(); // an earlier one; its calls are over
        // Interface and module handle move as a pair. Nulling them in m_ControllerHelper leaves
        // one owner, so the controller is not released twice.
        m_RetiredController.m_pInterface = m_ControllerHelper.m_pInterface;
        m_RetiredController.m_hModule = m_ControllerHelper.m_hModule;
        m_ControllerHelper.m_pInterface = nullptr;
        m_ControllerHelper.m_hModule = nullptr;
    }
    else
        m_ControllerHelper.Release();
    g.m_pWindowManager = nullptr;
    ReleaseMapScene();
    // LoadMap passed this factory to the scene, so it may go only after the scene has been
    // released.
    g_ItemClassFactoryHelper.Release();
    g.m_pItemClassFactory = nullptr;
}

void CMapHolder::Release()
{
    Shutdown();
    m_ChartelHelper.Release();
    // Frees the controller that a failed ChangeMap set aside, so Release must not be called from
    // inside that controller.
    m_RetiredController.Release();
}

void CMapHolder::ReleaseMapScene()
{
    m_ChartelHelper.Release();
    g.m_pMapScene = nullptr;
}

// Measures the file by seeking to its end, then reads it in one piece. An empty file gives a
// non-null buffer with length 0, so callers can tell it from a failure. The buffer has no
// terminating zero, so text needs the length.
char* CMapHolder::ReadWholeFile(const char* path, size_t* length)
{
    if (length)
        *length = 0;
    // Regular files only: a folder has no bytes to give, a FIFO would block.
    FILE* file = path ? PlatformOpenRegularFile(PlatformResolvePath(path)) : nullptr;
    if (!file)
    {
        TraceFormat(&g_Trace, "Error : CGlobal::OnEvent() : can not open file : %s", path ? path : "");
        return nullptr;
    }
    fseek(file, 0, SEEK_END);
    long size = ftell(file);
    char* data = size >= 0 ? new (std::nothrow) char[static_cast<size_t>(size)] : nullptr;
    fseek(file, 0, SEEK_SET);
    // A short read counts as a failure: the partial data is freed and *length stays 0.
    if (data && size > 0 && fread(data, 1, static_cast<size_t>(size), file) != static_cast<size_t>(size))
    {
        delete[] data;
        data = nullptr;
    }
    fclose(file);
    if (data && length)
        *length = static_cast<size_t>(size);
    return data;
}

IBitmap* CMapHolder::LoadBitmapFile(const char* path)
{
    IBitmap* bitmap = nullptr;
    if (!g.m_CanvasHelper.CreateIBitmap(&bitmap, nullptr) || !bitmap)
        return nullptr;
    size_t length = 0;
    char* data = ReadWholeFile(path, &length);
    // The length test keeps the cast to DWORD from cutting the size. The file bytes are freed
    // right after this, loaded or not, so the bitmap must not depend on them.
    BOOL loaded = data && length <= 0xFFFFFFFFu && bitmap->LoadFromMemory(data, static_cast<DWORD>(length));
    delete[] data;
    if (!loaded)
    {
        // The caller gets either a loaded bitmap, which it then has to release, or null, but no
        // empty one.
        bitmap->Release();
        return nullptr;
    }
    return bitmap;
}

int ShowMessageBox(const char* text, const char* caption, UINT type)
{
    return MessageBoxA(g.m_hWnd, text, caption, type);
}

BOOL IsCursorInMapScene(POINT* tile)
{
    IMapScene* scene = g.m_pMapScene;
    if (!scene || !g.m_hWnd || GetActiveWindow() != g.m_hWnd || !tile)
        return FALSE;
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(g.m_hWnd, &point);
    const RECT* view = scene->GetViewRect();
    // The point is relative to the window's client area, so it is compared with the size of the
    // view, not its position: a view from 500 to 1524 accepts point.x from 0 to 1023.
    if (!view || point.x < 0 || point.y < 0 || point.x >= view->right - view->left ||
        point.y >= view->bottom - view->top)
        return FALSE;
    // The tile is converted before it is checked, so *tile is meaningful only when the result is
    // TRUE.
    scene->ScreenToTile(&point, tile);
    return scene->IsValidTile(tile) ? TRUE : FALSE;
}
