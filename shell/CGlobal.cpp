#include "shell/CGlobal.h"
#include "shell/Globals.h"

#include <cstdio>

CGlobal::CGlobal()
{
    m_nClientType = static_cast<int>(GetPrivateProfileIntA("Option", "ClientType", 1, ".\\config.ini"));
}

CGlobal::~CGlobal()
{
    Release();
}

IController* CGlobal::GetController()
{
    return g_MapHolder.m_ControllerHelper.GetInterface();
}

ILoginInfo* CGlobal::GetLoginInfo()
{
    return &g_LoginInfo;
}

int CGlobal::SetSharedValue1(int value)
{
    m_nSharedValue1 = value;
    return 1;
}

BOOL CGlobal::Create(HINSTANCE, const char* workDir, HWND window, ICanvas* canvas, ITTFont*, ITTFont*,
                     ITrace* trace)
{
    m_hWnd = window;
    m_pCanvas = canvas;
    snprintf(m_szWorkDir, sizeof m_szWorkDir, "%s", workDir ? workDir : "");
    if (trace)
        m_TraceHelper.Attach(trace);
    return TRUE;
}

void CGlobal::Release()
{
    g_MapHolder.Release();
}
