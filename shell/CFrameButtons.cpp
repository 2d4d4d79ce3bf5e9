/*
 * Draws a set of skinned buttons in the window's frame and turns a press and release over the same
 * one into a click for the handler. AddButton records the buttons and Attach loads bitmaps only
 * for those already recorded, so adding comes first. The mouse methods share m_nPressed and
 * m_bMouseDown, change a button's state and repaint it through Redraw.
 */
#include "shell/CFrameButtons.h"
#include "shell/FrameRegion.h"
#include "shell/Globals.h"

CFrameButtons::~CFrameButtons()
{
    for (SFRAME_BUTTON* button : m_Buttons)
        delete button;
}

void CFrameButtons::AddButton(const RECT* rect, int normalId, int pressedId)
{
    // Value initialisation zeroes the record: state normal, no bitmaps yet and, when rect is null,
    // an empty rectangle that no point can hit.
    auto* button = new SFRAME_BUTTON();
    if (rect)
        button->rect = *rect;
    button->nNormalId = normalId;
    button->nPressedId = pressedId;
    m_Buttons.push_back(button);
}

int CFrameButtons::Attach(HWND window, IFrameButtonHandler* handler)
{
    m_hWnd = window;
    m_pHandler = handler;
    for (SFRAME_BUTTON* button : m_Buttons)
    {
        button->hNormal = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(button->nNormalId));
        button->hPressed = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(button->nPressedId));
    }
    return 1;
}

void CFrameButtons::DrawButton(HDC dc, int index)
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return;
    const SFRAME_BUTTON* button = m_Buttons[index];
    BlitBitmap(dc, button->nState == 1 ? button->hPressed : button->hNormal, button->rect.left,
               button->rect.top);
}

void CFrameButtons::DrawAll(HDC dc)
{
    for (int i = 0; i < static_cast<int>(m_Buttons.size()); ++i)
        DrawButton(dc, i);
}

int CFrameButtons::HitTest(POINT point)
{
    for (int i = 0; i < static_cast<int>(m_Buttons.size()); ++i)
        if (PtInRect(&m_Buttons[i]->rect, point))
            return i;
    return -1;
}

void CFrameButtons::Redraw(int index)
{
    // The window context, unlike the client one, starts at the window's corner, as the button
    // rectangles do.
    if (HDC dc = GetWindowDC(m_hWnd))
    {
        DrawButton(dc, index);
        ReleaseDC(m_hWnd, dc);
    }
}

void CFrameButtons::OnMouseMove(POINT point)
{
    int hit = HitTest(point);
    if (m_nPressed < 0 || m_nPressed >= static_cast<int>(m_Buttons.size()))
        return;
    SFRAME_BUTTON* pressed = m_Buttons[m_nPressed];
    // m_nPressed is kept while the pointer is off the buttons, so coming back shows the button
    // pressed again.
    if (hit < 0 && pressed->nState == 1)
    {
        pressed->nState = 0;
        Redraw(m_nPressed);
    }
    else if (hit == m_nPressed && m_bMouseDown && pressed->nState == 0)
    {
        pressed->nState = 1;
        Redraw(m_nPressed);
    }
}

void CFrameButtons::OnLButtonDown(POINT point)
{
    m_bMouseDown = 1;
    int hit = HitTest(point);
    if (hit < 0)
        return;
    m_nPressed = hit;
    m_Buttons[hit]->nState = 1;
    Redraw(hit);
    UpdateWindow(m_hWnd);
    // Capture brings the button-up message here even when the mouse is let go outside the window.
    SetCapture(m_hWnd);
}

void CFrameButtons::OnLButtonUp(POINT point)
{
    m_bMouseDown = 0;
    // The local copy outlives the reset of m_nPressed and serves the final hit test.
    int pressed = m_nPressed;
    if (pressed < 0 || pressed >= static_cast<int>(m_Buttons.size()))
        return;
    if (m_Buttons[pressed]->nState == 1)
    {
        m_Buttons[pressed]->nState = 0;
        Redraw(pressed);
    }
    ReleaseCapture();
    m_nPressed = -1;
    if (HitTest(point) == pressed && m_pHandler)
        m_pHandler->OnButtonClick(pressed);
}
