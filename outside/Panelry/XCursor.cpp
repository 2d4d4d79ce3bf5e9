/*
 * Holds the pointer's image and last position, and draws the image so that its hot spot lands
 * there.
 */
#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/IBitmap.h"

XCursor::XCursor(IBitmap* image, POINT hotSpot) : m_pImage(image), m_ptHotSpot(hotSpot) {}

void XCursor::SetPos(int x, int y)
{
    m_ptPos = {x, y};
}

RECT XCursor::GetRect() const
{
    const int width = m_pImage ? m_pImage->GetWidth() : 0;
    const int height = m_pImage ? m_pImage->GetHeight() : 0;
    return {m_ptPos.x, m_ptPos.y, m_ptPos.x + width, m_ptPos.y + height};
}

void XCursor::Draw(ICanvas* canvas)
{
    if (!m_pImage || !canvas)
        return;
    // For a 33 pixel wide image, hot spot -8 and position 100 this gives 100 + 8 - 16 = 92.
    const int x = m_ptPos.x - m_ptHotSpot.x - m_pImage->GetWidth() / 2;
    const int y = m_ptPos.y - m_ptHotSpot.y - m_pImage->GetHeight() / 2;
    m_pImage->Draw(canvas, x, y);
}
