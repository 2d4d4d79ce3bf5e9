// The game application: start-up of the client modules, the message and
// command routing, and the paced frame step (CGameAppFrame.cpp).
//
// Choices made here:
// - A canvas, a canvas bitmap or the cursor's save bitmap that the canvas
//   library cannot make fails InitGame like any thrown start-up text (box
//   "Warning"), instead of crashing the first frame.
// - The cursor thread's handle is kept and the thread joined by Release.
// - The frame interval lives in one place, m_dwInterval; the step is 3.
// - Release clears the map holder (and with it the world) before the skill
//   library goes, so that no thing outlives the library its parts come from.
// - The destructor releases only what the application owns: at exit the
//   holders and the chat manager, made after it, are gone already.
#pragma once

#include "common/CColor565.h"
#include "shell/CCursorLayer.h"
#include "include/shell/IGameApp.h"

#include <atomic>

struct IBitmap;

class CGameApp : public IGameApp
{
  public:
    CGameApp();
    virtual ~CGameApp();

    BOOL InitGame(HINSTANCE instance, HWND window, ICanvas* canvas, ITrace* trace, int a, int b) override;
    BOOL RunFrame() override;
    BOOL OnMessage(const MSG* message) override;
    int OnCommand(int command, intptr_t data, intptr_t out) override;

    void Release();
    void SetScreenUpdate(BOOL on) { m_cd.SetPresent(on); }
    BOOL CreateCanvases(ITrace* trace);
    void ReleaseCanvases();
    void CheckTimers();
    void StartTimerTuner();

    float MeasureFps();
    void DrawFrame(BOOL clear);
    void DrawStatusLine();
    void ScrollToCenter();

    // The status line's providers.
    const char* GetVersionText() const { return m_szVersion; }
    const char* GetTitleText() const { return m_szTitle; }
    const char* GetClockText() const;
    const char* GetPingText() const;
    const char* GetFeeText() const { return m_szFeeText; }

    DWORD m_dwInterval;
    int m_nUpdatesPerFrame;
    // Frame statistics.
    DWORD m_dwDebtCopy;
    DWORD m_dwAverageRenderTime;
    DWORD m_dwOnCheckTime;
    float m_fUpdateToScreenTime;
    DWORD m_dwFrameCounter;
    DWORD m_dwWholeFps;
    float m_fFps;
    DWORD m_dwSeconds;
    char m_szPlayerState[80];

    CCursorLayer m_cd;
    int m_nPing;
    ICanvas* m_pDrawCanvas;
    ICanvas* m_pOtherCanvas;
    IBitmap* m_pFlagsBitmap;
    char m_szVersion[512];
    char m_szTitle[512];
    char m_szFeeText[512];
    CColor565 m_FeeColor;

    HANDLE m_hCursorThread;

  private:
    void StopCursorThread();
    // The cursor thread, the cursor layer, the canvases and the flags bitmap.
    void ReleaseOwn();
    void SetFeeText(const char* text, unsigned rgb);
    void AdaptInterval(DWORD averageRenderTime);
};

// 0 while the main window is inactive: input is dropped, frames come every
// 101 ms and the cursor thread draws nothing. Read by the cursor thread.
extern std::atomic<BOOL> g_bWindowActive;
