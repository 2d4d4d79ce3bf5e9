#include "shell/CChatMgr.h"

CChatMgr& CChatMgr::GetInstance()
{
    static CChatMgr instance;
    return instance;
}

BOOL CChatMgr::Create(HINSTANCE, HWND)
{
    return TRUE;
}

void CChatMgr::CreateCanvases(ITrace*) {}

void CChatMgr::ReleaseCanvases() {}

void CChatMgr::OnFrameRender() {}

void CChatMgr::Present() {}

void CChatMgr::Show(int) {}

void CChatMgr::SetIndependentStyle(bool) {}
