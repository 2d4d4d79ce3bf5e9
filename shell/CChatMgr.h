// The independent chat window: in the 800x600 layout the user interface's
// chat panes can leave the game picture for a frameless window of 290x559
// pixels left of the main window. The manager owns that window and its two
// canvases, keeps the panes' rectangles of both layouts (stored in
// .\config.ini [Option]) and is handed to the chat client as IChatMgr.
//
// Choices made here:
// - The mouse-in-chat flag and the independent style are atomic: the cursor
//   thread reads them.
// - The mouse-in-chat flag is told to the desktop as well.
// - Window 472 is looked up at every layout instead of once: a kept pointer
//   would outlive a window that the user interface deletes.
// - A close request to the chat window is dropped: its system menu makes it
//   closable (Alt+F4), and a closed chat window would leave the panes in a
//   window that is gone.
// - Saving a pane that was not loaded (its window appeared later) keeps its
//   current rectangle as its normal one as well.
#pragma once

#include "platform/include/windows.h"
#include "shell/CChatBackground.h"
#include "shell/CSysWindow.h"
#include "include/shell/IChatMgr.h"

#include <atomic>
#include <map>

struct ICanvas;
struct ITrace;

// Posted to the chat window when the main window moves: it follows.
constexpr UINT kChatFollowMainWindow = 2036;

// A chat pane's rectangle in the game picture, then in the independent window.
struct SCHAT_PANE_RECT
{
    RECT rcNormal;
    RECT rcIndependent;
};

class CChatMgr final : public IChatMgr
{
  public:
    static CChatMgr& GetInstance();

    // Makes the hidden chat window beside the main window and loads the
    // settings; FALSE when the window cannot be made.
    BOOL Create(HINSTANCE instance, HWND parent);
    // Two canvases with 290x559 bitmaps.
    void CreateCanvases(ITrace* trace);
    void ReleaseCanvases();
    // Per frame: the panes into the canvases, the front canvas to the window.
    void OnFrameRender();
    void Present();
    void SetInIndependentChat(bool in);
    bool IsInIndependentChat() const { return m_bInChat; }
    // The chat window, or null before Create.
    HWND GetHwnd() const { return m_ChatWnd.GetHwnd(); }
    // Shows a hidden chat window or hides a shown one; never shows one hidden through Show.
    void ToggleByBossKey();

    void Show(int show) override;
    void SetIndependentStyle(bool on) override;
    bool GetIndependentStyle() override { return m_bIndependent; }
    void SetFullScreenLock(int on) override;
    int GetFullScreenLock() override { return m_nFullScreenLock; }

    // For the chat window's procedure.
    void Render();
    void DrawCursor();
    // Left of the main window (257 pixels overlap its left edge), at its top.
    void UpdatePosition();

    CSysWindow m_ChatWnd;
    ICanvas* m_pFront = nullptr;
    ICanvas* m_pBack = nullptr;
    std::atomic<bool> m_bInChat{false};
    std::atomic<bool> m_bIndependent{false};
    int m_nFullScreenLock = 0;
    std::map<int, SCHAT_PANE_RECT> m_Panes;
    bool m_bHidden = true;

  private:
    CChatMgr() = default;
    CChatBackground m_Background;
    ~CChatMgr() override;

    void LoadSettings();
    void LoadPanePositions();
    void SavePanePositions();
    void ApplyLayout();
    void ShowChatWindow(int show);
};

// The chat window's procedure: every message reaches the game application first.
LRESULT CALLBACK ChatWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
