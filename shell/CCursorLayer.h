// The software cursor layer (m_cd of the game application): draws the window
// system's cursor into every frame and between frames on the window, and
// owns the blit of each finished frame to the window.
//
// Choices made here:
// - Both updates save from and restore to the canvas's bitmap (the canvas
//   library copies between bitmaps); the copies are clipped to both bitmaps,
//   so a cursor image above 98x98 pixels is cut, never written past the save
//   bitmap.
// - The flags the cursor thread reads are atomic; the thread is joined by
//   the game application's Release.
#pragma once

#include "platform/include/windows.h"

#include <atomic>

struct ICanvas;
struct IBitmap;
struct ITrace;

class CCursorLayer
{
  public:
    CCursorLayer() { Reset(); }
    ~CCursorLayer() { Release(); }
    CCursorLayer(const CCursorLayer&) = delete;
    CCursorLayer& operator=(const CCursorLayer&) = delete;

    void Reset();
    // The 100x100 save bitmap; FALSE when the canvas library gives none.
    BOOL Create(ITrace* trace);
    void Release();
    // Kept only while the program runs.
    void SetCanvas(ICanvas* canvas);
    void SetPresent(BOOL on) { m_bPresent = on; }
    // The whole frame to the main window, when presenting.
    void Present(ICanvas* canvas);
    // Frame step, under g_CriticalSection: the cursor into the finished frame.
    void UpdateOnCanvas(ICanvas* canvas);
    // Cursor thread, under g_CriticalSection: once the mouse has moved, the
    // cursor moved on the shown frame and the changed rectangle to the window.
    void UpdateOnWindow();

    static const int kSaveSide = 100;

    ICanvas* m_pCanvas;
    IBitmap* m_pSaveBitmap;
    RECT m_rcCursor;
    POINT m_ptLast;
    std::atomic<BOOL> m_bFrameDrawn; // the cursor thread reads it
    std::atomic<BOOL> m_bPresent;
};

// The cursor thread: every 5 ms, under the lock, the cursor on the window;
// ends once g_bRunning is cleared. The parameter is the game application.
DWORD WINAPI CursorThreadProc(LPVOID app);
