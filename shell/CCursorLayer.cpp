#include "shell/CCursorLayer.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "shell/Globals.h"

void CCursorLayer::Reset()
{
    m_pCanvas = nullptr;
    m_pSaveBitmap = nullptr;
    m_rcCursor = {0, 0, 0, 0};
    m_ptLast = {0, 0};
    m_bFrameDrawn = FALSE;
    m_bPresent = TRUE;
}

BOOL CCursorLayer::Create(ITrace* trace)
{
    if (!m_pSaveBitmap && g.m_CanvasHelper.CreateIBitmap(&m_pSaveBitmap, trace) && m_pSaveBitmap)
        m_pSaveBitmap->Create(100, 100);
    return m_pSaveBitmap != nullptr;
}

void CCursorLayer::Release()
{
    if (m_pSaveBitmap)
        m_pSaveBitmap->Release();
    Reset();
}

void CCursorLayer::SetCanvas(ICanvas* canvas)
{
    if (g_bRunning)
        m_pCanvas = canvas;
}

void CCursorLayer::Present(ICanvas* canvas)
{
    if (!m_bPresent || !canvas)
        return;
    const bool small = g.GetClientType() == 1;
    HDC dc = GetDC(g.m_hWnd);
    if (!dc)
        return;
    canvas->BlitToDC(dc, 0, 0, 0, 0, small ? 800 : 1024, small ? 600 : 768);
    ReleaseDC(g.m_hWnd, dc);
}

void CCursorLayer::UpdateOnCanvas(ICanvas*)
{
    // No current cursor in the window system yet: nothing to draw.
}

void CCursorLayer::UpdateOnWindow()
{
    // No current cursor in the window system yet: nothing to draw.
}

DWORD WINAPI CursorThreadProc(LPVOID parameter)
{
    auto* app = static_cast<CGameApp*>(parameter);
    while (g_bRunning)
    {
        g_CriticalSection.Lock();
        try
        {
            app->m_cd.UpdateOnWindow();
        }
        catch (...)
        {
        }
        g_CriticalSection.Unlock();
        Sleep(5);
    }
    return 0;
}
