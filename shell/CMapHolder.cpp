#include "shell/CMapHolder.h"
#include "config/CConfigManager.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Pictrel/IBitmap.h"
#include "platform/include/PlatformControl.h"
#include "shell/Globals.h"
#include "shell/TraceFormat.h"

#include <cstdio>

CMapHolder::~CMapHolder()
{
    Release();
}

// No map view is built yet: a map change clears the world and succeeds for a
// map the configuration knows.
BOOL CMapHolder::ChangeMap(int mapId, int, int)
{
    if (g.m_pWorld)
        g.m_pWorld->Clear();
    if (!g.m_pConfigManager || !g_ConfigManager.GetMapInfo(mapId))
        return FALSE;
    m_dwMapId = static_cast<DWORD>(mapId);
    g.m_World.OnMapChanged();
    return TRUE;
}

void CMapHolder::Shutdown()
{
    if (g.m_pWorld)
        g.m_pWorld->Clear();
    g.m_pWorld = nullptr;
    m_ControllerHelper.Release();
    g.m_pWindowManager = nullptr;
}

void CMapHolder::Release()
{
    Shutdown();
}

char* CMapHolder::ReadWholeFile(const char* path)
{
    FILE* file = path ? fopen(PlatformResolvePath(path).c_str(), "rb") : nullptr;
    if (!file)
    {
        TraceFormat(&g_Trace, "Error : CGlobal::OnEvent() : can not open file : %s", path ? path : "");
        return nullptr;
    }
    fseek(file, 0, SEEK_END);
    long size = ftell(file);
    char* data = new char[size > 0 ? size : 0];
    fseek(file, 0, SEEK_SET);
    if (size > 0 && fread(data, 1, static_cast<size_t>(size), file) != static_cast<size_t>(size))
    {
        delete[] data;
        data = nullptr;
    }
    fclose(file);
    return data;
}

IBitmap* CMapHolder::LoadBitmapFile(const char* path)
{
    IBitmap* bitmap = nullptr;
    if (!g.m_CanvasHelper.CreateIBitmap(&bitmap, nullptr) || !bitmap)
        return nullptr;
    char* data = ReadWholeFile(path);
    // The canvas library does not read pictures from memory yet, so no file
    // gives a bitmap so far.
    delete[] data;
    bitmap->Release();
    return nullptr;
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
    if (!view || point.x < 0 || point.y < 0 || point.x >= view->right - view->left ||
        point.y >= view->bottom - view->top)
        return FALSE;
    scene->ScreenToTile(&point, tile);
    return scene->IsValidTile(tile) ? TRUE : FALSE;
}
