// The caption buttons drawn in the main window's skin: each is normal or
// pressed, and a press released over the same button is a click.
//
// Choices made here:
// - The window device context a button is drawn on is released again.
// - The button records are freed with the set at exit (their bitmaps are not).
// - The pressed index is cleared before the click is handed on: the handler
//   may close the window.
#pragma once

#include "platform/include/windows.h"
#include "shell/IFrameButtonHandler.h"

#include <vector>

struct SFRAME_BUTTON
{
    int nState;    // 0 normal, 1 pressed
    RECT rect;     // window coordinates
    int nNormalId; // bitmap resources
    int nPressedId;
    HBITMAP hNormal;
    HBITMAP hPressed;
};

class CFrameButtons
{
  public:
    CFrameButtons() = default;
    ~CFrameButtons();
    CFrameButtons(const CFrameButtons&) = delete;
    CFrameButtons& operator=(const CFrameButtons&) = delete;

    void AddButton(const RECT* rect, int normalId, int pressedId);
    // Keeps the window and handler and loads every button's bitmaps.
    int Attach(HWND window, IFrameButtonHandler* handler);
    void DrawButton(HDC dc, int index);
    void DrawAll(HDC dc);
    int HitTest(POINT point);
    // Points in window coordinates.
    void OnMouseMove(POINT point);
    void OnLButtonDown(POINT point);
    void OnLButtonUp(POINT point);

    std::vector<SFRAME_BUTTON*> m_Buttons;
    HWND m_hWnd = nullptr;
    int m_bMouseDown = 0;
    int m_nPressed = -1;
    IFrameButtonHandler* m_pHandler = nullptr;

  private:
    // Draws one button on the window itself.
    void Redraw(int index);
};

// The main window's caption buttons.
extern CFrameButtons g_FrameButtons;
