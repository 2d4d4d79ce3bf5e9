/*
 * Draws the software cursor into finished frames and moves it between frames without a new frame
 * being drawn. m_pSaveBitmap holds the pixels that lay under the cursor and m_rcCursor the place
 * they came from, so the two must change together. UpdateOnCanvas saves and draws during the frame
 * step; CursorThreadProc calls UpdateOnWindow, which restores the old place, saves the new one,
 * draws and blits. Both work on the same state, so their callers have to hold the lock.
 */
#include "shell/CCursorLayer.h"
#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "shell/CChatMgr.h"
#include "shell/Globals.h"

#include <mutex>

#include <algorithm>

namespace {
struct Extent
{
    LONG cx;
    LONG cy;
};

Extent ClientSize()
{
    // Client type 1 means 800x600 and other values 1024x768. Clamping, cutting and the full blit
    // use this size, not the window's measured one.
    return g.GetClientType() == 1 ? Extent{800, 600} : Extent{1024, 768};
}

// The mouse in the main window's client area, held inside it.
POINT CursorPosition()
{
    const Extent size = ClientSize();
    POINT point = {0, 0};
    GetCursorPos(&point);
    ScreenToClient(g.m_hWnd, &point);
    point.x = point.x <= 0 ? 0 : std::min<LONG>(point.x, size.cx);
    point.y = point.y <= 0 ? 0 : std::min<LONG>(point.y, size.cy);
    return point;
}

// Where the cursor's image goes once placed at its position, with a margin
// of one pixel, cut to the client area.
RECT CursorRect(XCursor* cursor)
{
    RECT rect = cursor->GetRect();
    if (IBitmap* image = cursor->GetImage())
    {
        const int width = image->GetWidth();
        const int height = image->GetHeight();
        // With a left edge of 100 and an image 32 wide, left becomes 83 and right 117: 34 pixels,
        // the image and one more on either side. The hot spot then shifts the whole rectangle.
        rect.left -= width / 2 + 1;
        rect.top -= height / 2 + 1;
        rect.right = rect.left + width + 2;
        rect.bottom = rect.top + height + 2;
    }
    const POINT hotSpot = cursor->GetHotSpot();
    rect.left -= hotSpot.x;
    rect.right -= hotSpot.x;
    rect.top -= hotSpot.y;
    rect.bottom -= hotSpot.y;
    const Extent size = ClientSize();
    rect.left = std::max<LONG>(rect.left, 0);
    rect.top = std::max<LONG>(rect.top, 0);
    rect.right = std::min<LONG>(rect.right, size.cx);
    rect.bottom = std::min<LONG>(rect.bottom, size.cy);
    return rect;
}

XCursor* CurrentCursor()
{
    XDesktop* desktop = XDesktop::GetInstance();
    return desktop ? desktop->GetCurrentCursor() : nullptr;
}

bool IsMinimized(HWND window)
{
    WINDOWPLACEMENT placement = {};
    // GetWindowPlacement requires the length to be filled in before the call.
    placement.length = sizeof placement;
    return GetWindowPlacement(window, &placement) && placement.showCmd == SW_SHOWMINIMIZED;
}
} // namespace

// Forgets the pointers without releasing them. The constructor uses it to give the members their
// first values, so it must not read them; Release therefore frees the bitmap before coming here.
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
    // An existing bitmap is kept, so a repeated call creates no second one.
    if (!m_pSaveBitmap && g.m_CanvasHelper.CreateIBitmap(&m_pSaveBitmap, trace) && m_pSaveBitmap)
        m_pSaveBitmap->Create(kSaveSide, kSaveSide);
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
    const Extent size = ClientSize();
    HDC dc = GetDC(g.m_hWnd);
    if (!dc)
        return;
    canvas->BlitToDC(dc, 0, 0, 0, 0, size.cx, size.cy);
    ReleaseDC(g.m_hWnd, dc);
}

void CCursorLayer::UpdateOnCanvas(ICanvas* canvas)
{
    XCursor* cursor = CurrentCursor();
    if (!cursor)
        return;
    const POINT position = CursorPosition();
    cursor->SetPos(position.x, position.y);
    if (g_bRunning)
    {
        // The frame is saved before Draw puts the cursor into it; the other way round, the next
        // restore would bring the old cursor back. Once the program stops running the cursor is
        // still drawn, but nothing is saved.
        m_rcCursor = CursorRect(cursor);
        IBitmap* frame = canvas ? canvas->GetBitmap() : nullptr;
        if (m_pSaveBitmap && frame)
            m_pSaveBitmap->CopyRect(0, 0, m_rcCursor.right - m_rcCursor.left,
                                    m_rcCursor.bottom - m_rcCursor.top, frame, m_rcCursor.left,
                                    m_rcCursor.top, 0);
    }
    cursor->Draw(canvas);
}

void CCursorLayer::UpdateOnWindow()
{
    CChatMgr& chat = CChatMgr::GetInstance();
    if (chat.GetIndependentStyle() && chat.IsInIndependentChat())
        return;
    if (IsMinimized(g.m_hWnd))
        return;
    if (!m_bPresent || !m_bFrameDrawn || !g_bRunning || !g_bWindowActive)
        return;
    const POINT position = CursorPosition();
    // An unmoved mouse ends the step here, so the frame is neither copied nor blitted.
    if (position.x == m_ptLast.x && position.y == m_ptLast.y)
        return;
    m_ptLast = position;

    XCursor* cursor = CurrentCursor();
    if (!cursor)
        return;
    cursor->SetPos(position.x, position.y);
    const RECT moved = CursorRect(cursor);
    if (!m_pCanvas)
        return;

    // The frame's pixels under the old place come back, those under the new one are kept.
    const RECT old = m_rcCursor;
    // The restore has to come before the save further down: the old and new places may overlap,
    // and saving first would pick up pixels of the old cursor.
    IBitmap* frame = m_pCanvas->GetBitmap();
    if (frame && m_pSaveBitmap)
        frame->CopyRect(old.left, old.top, old.right - old.left, old.bottom - old.top, m_pSaveBitmap, 0, 0,
                        0);
    // One blit covers both places, so the cursor vanishes from the old and shows at the new
    // together. Old 83 to 117 and new 90 to 124 give 83 to 124.
    const RECT both = {std::min(old.left, moved.left), std::min(old.top, moved.top),
                       std::max(old.right, moved.right), std::max(old.bottom, moved.bottom)};
    m_rcCursor = moved;
    if (m_pSaveBitmap && frame)
        m_pSaveBitmap->CopyRect(0, 0, moved.right - moved.left, moved.bottom - moved.top, frame, moved.left,
                                moved.top, 0);
    cursor->Draw(m_pCanvas);

    HDC dc = GetDC(g.m_hWnd);
    if (!dc)
        return;
    m_pCanvas->BlitToDC(dc, both.left, both.top, both.left, both.top, both.right - both.left,
                        both.bottom - both.top);
    ReleaseDC(g.m_hWnd, dc);
}

DWORD WINAPI CursorThreadProc(LPVOID parameter)
{
    auto* app = static_cast<CGameApp*>(parameter);
    while (g_bRunning)
    {
        {
            // The guard's block ends before Sleep, so the frame step can take the lock during the
            // pause.
            std::lock_guard hold(g_CriticalSection);
            app->m_cd.UpdateOnWindow();
        }
        Sleep(5);
    }
    return 0;
}
