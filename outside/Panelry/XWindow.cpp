/*
 * Stores the state that the desktop reads when it paints a window, ignoring null rectangles.
 */
#include "outside/Panelry/Panelry.h"

#include <algorithm>

XWindow::XWindow(int id, WORD colour) : m_nID(id), m_wColour(colour) {}

void XWindow::SetAlpha(int alpha)
{
    m_nAlpha = std::clamp(alpha, 0, 255);
}

void XWindow::SetWndTraits(DWORD traits, BOOL on)
{
    // Bits outside traits keep their value either way.
    m_dwTraits = on ? (m_dwTraits | traits) : (m_dwTraits & ~traits);
}

void XWindow::SetWndRect(const RECT* rect)
{
    if (rect)
        m_rcWnd = *rect;
}

void XWindow::GetWndRect(RECT* rect)
{
    if (rect)
        *rect = m_rcWnd;
}
