// The frame step of the game application: pacing, drawing and the canvas swap.
#include "outside/Chartel/IMapScene.h"
#include "outside/Chirrum/IChatService.h"
#include "outside/Groundel/IMapItemView.h"
#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/ICanvas.h"
#include "outside/Playcore/IWindowManager.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "shell/CChatMgr.h"
#include "shell/CGameApp.h"
#include "shell/Globals.h"
#include "include/things/IActor.h"

#include <mutex>

#include <cstdarg>
#include <climits>
#include <cstdio>

std::atomic<BOOL> g_bWindowActive{FALSE};

namespace {
const DWORD kStep = 3; // the adaptation step
const DWORD kFloor = 25;
// Doubles as the mark of an inactive window for AdaptInterval. Steps of 3 from 33 or 25 pass it by
// (99, 102 or 100, 103), so adaptation does not land on it.
const DWORD kInactiveInterval = 101;
const DWORD kFramesPerAdaptation = 16;

// Clock time not yet consumed by frames, and the drawing time since the last adaptation.
DWORD g_dwDebt = 0;
DWORD g_dwRenderSum = 0;
DWORD g_dwRenderCount = 0;

// How long each of the status line's five providers is shown, in rotation order.
const DWORD kDisplayTimes[5] = {2000, 3000, 2000, 3000, 6000};
const int kFeeSlot = 4;

// Without a timer axis the clock stands at 0: no debt builds up and no frame is drawn.
DWORD Tick()
{
    ITimerAxis* axis = g.m_TimerAxisHelper.GetInterface();
    return axis ? axis->GetTick() : 0;
}

// One line of the frame figures, at the left edge.
__attribute__((format(printf, 4, 5))) void DrawFigure(ICanvas* canvas, int y, WORD colour, const char* format,
                                                      ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    canvas->DrawText(0, y, line, colour);
}

// The map view is drawn next at the top left and fills its whole rectangle
// with the ground first: only what lies outside it is cleared.
void ClearAroundMap(ICanvas* canvas, IMapScene* scene)
{
    const RECT* view = scene ? scene->GetViewRect() : nullptr;
    const int width = view ? view->right - view->left : 0;
    const int height = view ? view->bottom - view->top : 0;
    if (width <= 0 || height <= 0)
    {
        canvas->Clear();
        return;
    }
    // For a view of 800 by 450 the first strip starts at x 800 beside rows 0 to 449, the second at
    // row 450 over the full width; INT_MAX spares asking for the canvas size.
    const RECT right = {width, 0, INT_MAX, height};
    const RECT below = {0, height, INT_MAX, INT_MAX};
    canvas->FillRect(&right, 0, 0, 255);
    canvas->FillRect(&below, 0, 0, 255);
}
} // namespace

// Paces the drawing by a debt of clock time. Each call adds the time since the previous one, and
// once the debt reaches m_dwInterval a frame step runs and one interval is paid off; a call with
// less debt draws nothing.
BOOL CGameApp::RunFrame()
{
    static bool first = true;
    static DWORD firstTick, lastTick, currentTick;
    static BOOL previousActive;
    static DWORD savedInterval;
    static DWORD averageRenderTime;

    if (first)
        firstTick = lastTick = currentTick = Tick();
    currentTick = Tick();
    if (first)
    {
        previousActive = g_bWindowActive;
        savedInterval = m_dwInterval;
    }
    BOOL active = g_bWindowActive;
    // The adapted interval is put aside when the window goes inactive and restored when it is
    // active again, so the slow pace does not disturb it.
    if ((active != 0) != (previousActive != 0))
    {
        previousActive = active;
        if (active)
            m_dwInterval = savedInterval;
        else
        {
            savedInterval = m_dwInterval;
            m_dwInterval = kInactiveInterval;
        }
    }
    if (first)
        averageRenderTime = m_dwInterval;
    first = false;

    if (g_dwDebt >= m_dwInterval)
    {
        // Frames late by whole intervals are dropped, not drawn.
        while (g_dwDebt >= 2 * m_dwInterval)
        {
            // With interval 33 and debt 80, 80 >= 66 drops one frame and leaves 47; the frame
            // drawn below takes it to 14, which is carried over.
            g_dwDebt -= m_dwInterval;
            m_fFps = MeasureFps();
            ++m_dwFrameCounter;
        }
        g_dwDebt -= m_dwInterval;
        DWORD frameStart = Tick();

        m_dwDebtCopy = g_dwDebt;
        m_dwAverageRenderTime = averageRenderTime;
        ++m_dwFrameCounter;
        // In 64 bits: the product passes 32 bits after 4.3 million frames. The
        // span is 0 only when the clock has come round to the first tick.
        DWORD span = currentTick - firstTick;
        if (span != 0)
            m_dwWholeFps = static_cast<DWORD>(static_cast<ULONGLONG>(m_dwFrameCounter) * 1000 / span);
        m_fFps = MeasureFps();
        m_dwSeconds = span / 1000;

        for (int update = 0; update < m_nUpdatesPerFrame; ++update)
        {
            // Timers and scrolling run even for a minimised window; only the drawing below is
            // skipped.
            CheckTimers();
            ScrollToCenter();
            WINDOWPLACEMENT placement = {};
            placement.length = sizeof placement;
            GetWindowPlacement(g.m_hWnd, &placement);
            if (placement.showCmd == SW_SHOWMINIMIZED || !m_pDrawCanvas)
                continue;
            DrawFrame(TRUE);
            CChatMgr& chat = CChatMgr::GetInstance();
            chat.OnFrameRender();

            // Cursor, presenting and swap form one step under the lock, which is given up at the
            // end of each pass. Another holder of g_CriticalSection finds the canvas pair wholly
            // before or wholly after the swap.
            std::lock_guard hold(g_CriticalSection);
            // Every frame, so that the cursor never stays on the canvas that
            // is drawn next while the mouse is in the chat window.
            m_cd.SetCanvas(m_pDrawCanvas);
            if (!chat.IsInIndependentChat())
                m_cd.UpdateOnCanvas(m_pDrawCanvas);
            chat.Present();
            m_cd.Present(m_pDrawCanvas);
            ICanvas* shown = m_pDrawCanvas;
            // g keeps the canvas just shown, while XDesktop is pointed at the one to be drawn
            // next.
            g.m_pCanvas = shown;
            m_pDrawCanvas = m_pOtherCanvas;
            m_pOtherCanvas = shown;
            XDesktop::GetInstance()->SetCanvas(m_pDrawCanvas);
        }

        g_dwRenderSum += Tick() - frameStart;
        ++g_dwRenderCount;
        if (g_dwRenderCount >= kFramesPerAdaptation)
        {
            averageRenderTime = g_dwRenderSum / g_dwRenderCount;
            AdaptInterval(averageRenderTime);
            g_dwRenderCount = 0;
            g_dwRenderSum = 0;
        }
    }

    // Measured up to the start of this call, so the time spent drawing is counted by the next one.
    // Unsigned subtraction stays right when the clock wraps round.
    g_dwDebt += currentTick - lastTick;
    lastTick = currentTick;
    return TRUE;
}

// Moves the interval towards the average drawing time, with a gap in which it rests. At interval
// 33 an average below 25 gives 25 at once, 25 to 29 gives 30, 30 to 32 changes nothing, and 33 or
// more gives 36.
void CGameApp::AdaptInterval(DWORD average)
{
    const DWORD interval = m_dwInterval;
    if (interval == kInactiveInterval)
        return;
    if (average < kFloor)
        m_dwInterval = kFloor;
    else if (average + kStep + kStep / 2 <= interval)
        m_dwInterval = interval - kStep < kFloor ? kFloor : interval - kStep;
    else if (average > interval - kStep / 2)
        m_dwInterval = interval + kStep;
}

// Counts its own calls, which RunFrame makes for dropped frames too, over windows of at least 1000
// ms and returns the rate of the last full window: 31 calls in 1010 ms give 30.7. Until the first
// window ends the answer is 0.
float CGameApp::MeasureFps()
{
    static bool first = true;
    static DWORD windowStart;
    static DWORD count;
    static float fps;
    if (first)
    {
        windowStart = Tick();
        first = false;
    }
    DWORD now = Tick();
    ++count;
    if (now - windowStart >= 1000)
    {
        fps = static_cast<float>(count * 1000.0 / (now - windowStart));
        windowStart = now;
        count = 0;
    }
    return fps;
}

// Paints back to front: map, windows, chat, status line and last the figures, so the order decides
// what covers what.
void CGameApp::DrawFrame(BOOL clear)
{
    ICanvas* canvas = m_pDrawCanvas;
    if (!canvas)
        return;
    IMapScene* scene = g.m_pMapScene;
    if (clear)
        ClearAroundMap(canvas, scene);
    if (scene)
        scene->Draw(canvas, g.m_pFont1);
    if (g.m_pWindowManager)
        g.m_pWindowManager->FilterMessage(WM_PAINT, 0, 0);
    if (IChatService* chat = g.GetChatService())
        chat->Draw(canvas);
    DrawStatusLine();

    if (scene && scene->GetDisplayFlag(2) == 2)
    {
        RECT panel = {0, 435, 400, 600};
        canvas->FillRect(&panel, CColor565(0, 0, 255).GetValue(), 3, 128);
        const WORD green = CColor565(0, 255, 0).GetValue();
        DrawFigure(canvas, 435, green, "dwTick = %d", static_cast<int>(m_dwInterval));
        DrawFigure(canvas, 450, green, "dwTimes = %d", m_nUpdatesPerFrame);
        DrawFigure(canvas, 465, green, "dwError = %d", static_cast<int>(m_dwDebtCopy));
        DrawFigure(canvas, 480, green, "dwRenderTime = %d", static_cast<int>(m_dwAverageRenderTime));
        DrawFigure(canvas, 495, green, "dwRenderTimes = %d", static_cast<int>(m_dwFrameCounter));
        DrawFigure(canvas, 510, green, "fFps = %4.4f", m_fFps);
        DrawFigure(canvas, 525, green, "dwWholeFps = %d", static_cast<int>(m_dwWholeFps));
        DrawFigure(canvas, 540, green, "dwTime = %d", static_cast<int>(m_dwSeconds));
        DrawFigure(canvas, 550, green, "PlayerState = %s", m_szPlayerState);
        DrawFigure(canvas, 565, green, "dwOnCheckTime = %d", static_cast<int>(m_dwOnCheckTime));
        DrawFigure(canvas, 580, green, "fUpdateToScreenTime = %4.4f", m_fUpdateToScreenTime);
    }
    m_cd.m_bFrameDrawn = TRUE; // from now on the cursor thread may draw
}

// Shows five texts in turn, one at a time. An empty or null one is replaced by the title, and an
// empty title by the version, while the slot still keeps its full time.
void CGameApp::DrawStatusLine()
{
    static bool first = true;
    static int current = 0;
    static DWORD lastSwitch;
    if (first)
    {
        lastSwitch = Tick();
        first = false;
    }
    DWORD now = Tick();

    const char* text = nullptr;
    switch (current)
    {
    case 0:
        text = GetVersionText();
        break;
    case 1:
        text = GetTitleText();
        break;
    case 2:
        text = GetClockText();
        break;
    case 3:
        text = GetPingText();
        break;
    default:
        text = GetFeeText();
        break;
    }
    if (!text || !*text)
        text = GetTitleText();
    if (!*text)
        text = GetVersionText();
    // The fee colour needs a fee text too: a title standing in for it keeps the usual green.
    WORD colour =
        current == kFeeSlot && m_szFeeText[0] ? m_FeeColor.GetValue() : CColor565(54, 186, 34).GetValue();
    if (IBitmap* bitmap = m_pDrawCanvas ? m_pDrawCanvas->GetBitmap() : nullptr)
        bitmap->DrawText(g.m_pFont2, 0, 0, text, colour, 1);

    // Checked after drawing, so the next text first appears in the following frame. Once slot 4
    // has stood for more than 6000 ms, (4 + 1) % 5 returns to slot 0.
    if (now - lastSwitch > kDisplayTimes[current])
    {
        current = (current + 1) % 5;
        lastSwitch = now;
    }
}

// Follows the hero: its map view is asked for a position in point, and the scene scrolls there.
// Without a hero, a scene or a view the map stays where it is.
void CGameApp::ScrollToCenter()
{
    if (!g.m_pHero || !g.m_pMapScene)
        return;
    IMapItemView* view = g.m_pHero->GetMapItemView();
    if (!view)
        return;
    POINT point = {0, 0};
    view->Command(2, 6, &point);
    g.m_pMapScene->ScrollTo(point.x, point.y);
}
