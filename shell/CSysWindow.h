// A small top-level window: its class, its window and nothing else. The
// independent chat window is one.
#pragma once

#include "platform/include/windows.h"

class CSysWindow
{
  public:
    CSysWindow();
    virtual ~CSysWindow() = default;
    CSysWindow(const CSysWindow&) = delete;
    CSysWindow& operator=(const CSysWindow&) = delete;

    // Each cut to 63 characters.
    void SetNames(const char* className, const char* title);
    // Class styles CS_HREDRAW and CS_VREDRAW, icon resource 224, no cursor
    // (the window draws its own), a black background, no menu.
    BOOL RegisterWndClass(HINSTANCE instance, WNDPROC procedure);
    // A popup with caption, system menu, minimise and maximise boxes, at the
    // default place and size; FALSE when the window cannot be made.
    BOOL CreateWnd(HINSTANCE instance, int showCommand, HWND parent);
    // Keeps only the clipping of children, the system menu and the two boxes.
    void RemoveFrame();
    // The outline of bitmap resource 243 (white is outside) as the window's
    // region and its device context's clip region.
    void ApplyBitmapRegion();
    HWND GetHwnd() const { return m_hWnd; }

    char m_szClassName[64];
    char m_szTitle[64];
    HWND m_hWnd;
    HINSTANCE m_hInstance;
};
