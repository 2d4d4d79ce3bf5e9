#include "shell/CGameApp.h"
#include "shell/Globals.h"

#include <cstring>

CGameApp::CGameApp() = default;

CGameApp::~CGameApp()
{
    Release();
}

BOOL CGameApp::InitGame(HINSTANCE instance, HWND window, ICanvas* canvas, ITrace* trace, int, int)
{
    m_hWnd = window;
    g_Trace.Attach(trace);
    char workDir[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, workDir);
    if (!g.Create(instance, workDir, window, canvas, nullptr, nullptr, trace))
        return FALSE;
    g.m_pGameApp = this;
    g_MapHolder.Init();
    g_MapHolder.m_ControllerHelper.Create(&g);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return TRUE;
}

BOOL CGameApp::RunFrame()
{
    return TRUE;
}

LRESULT CGameApp::OnMessage(HWND, UINT, WPARAM, LPARAM)
{
    return 1;
}

int CGameApp::OnCommand(int command, intptr_t data, intptr_t)
{
    if (command == 1111 && data && strlen(reinterpret_cast<const char*>(data)) < 511)
        strcpy(m_szTitle, reinterpret_cast<const char*>(data));
    return 1;
}

void CGameApp::Release()
{
}
