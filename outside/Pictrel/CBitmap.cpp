/*
 * Owns the RGB565 pixels and keeps a row tracker in step with them, which CCanvas::BlitToDC relies
 * on to show runs of one colour without reading them. Create and LoadFromMemory replace the pixels
 * and reset the tracker; later writes have to go through PixelsToWrite or Fill, or the tracker
 * would describe pixels that are gone.
 */
#include "outside/Pictrel/CBitmap.h"
#include "outside/Pictrel/BmpDecode.h"
#include "outside/Pictrel/CBitmapFont.h"
#include "outside/Pictrel/ICanvas.h"

#include <algorithm>

namespace {
// Far above any screen; keeps a bad size from asking for gigabytes.
const int kMaxSide = 16384;
} // namespace

std::atomic<int> CBitmap::s_live{0};

CBitmap::CBitmap()
{
    ++s_live;
}

CBitmap::~CBitmap()
{
    --s_live;
}

BOOL CBitmap::Create(int width, int height)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return FALSE;
    m_nWidth = width;
    m_nHeight = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    m_Tracker.Reset(width, height, 0, true);
    return TRUE;
}

uint16_t* CBitmap::PixelsToWrite(int left, int top, int right, int bottom)
{
    // The pointer returned is to the bitmap's first pixel, not the rectangle's: callers add the
    // row and column themselves.
    m_Tracker.Mark(left, top, right, bottom);
    return m_pixels.data();
}

void CBitmap::Fill(int left, int top, int right, int bottom, uint16_t colour)
{
    m_Tracker.Fill(m_pixels.data(), left, top, right, bottom, colour);
}

void CBitmap::DrawText(ITTFont*, int x, int y, const char* text, WORD colour, int)
{
    CBitmapFont::Draw(*this, x, y, text, colour);
}

BOOL CBitmap::LoadFromMemory(const void* data, DWORD length)
{
    if (!DecodeBmp(static_cast<const unsigned char*>(data), length, kMaxSide, m_nWidth, m_nHeight, m_pixels))
        return FALSE;
    // Reached only with new pixels: a failed decode leaves the old picture and its tracker as they
    // were.
    m_Tracker.Reset(m_nWidth, m_nHeight, 0, false);
    return TRUE;
}

void CBitmap::CopyRect(int x, int y, int width, int height, IBitmap* source, int sx, int sy, int)
{
    auto* from = dynamic_cast<CBitmap*>(source);
    if (!from || from == this)
        return;
    // Clipped to the source and to this bitmap, one span per row.
    int left = std::max({0, -sx, -x});
    // The bounds count from the request's own corner: x = -3, width = 10, sx = 0 and an 8 pixel
    // wide source give 3 to 8, so five columns land at 0 to 4.
    int right = std::min({width, from->m_nWidth - sx, m_nWidth - x});
    int top = std::max({0, -sy, -y});
    int bottom = std::min({height, from->m_nHeight - sy, m_nHeight - y});
    if (left >= right || top >= bottom)
        return;
    uint16_t* to = PixelsToWrite(x + left, y + top, x + right, y + bottom);
    for (int row = top; row < bottom; ++row)
        std::copy_n(&from->m_pixels[static_cast<size_t>(sy + row) * from->m_nWidth + (sx + left)],
                    right - left, &to[static_cast<size_t>(y + row) * m_nWidth + (x + left)]);
}

void CBitmap::Draw(ICanvas* canvas, int x, int y)
{
    if (canvas)
        canvas->DrawBitmap(x, y, this);
}

void CBitmap::Release()
{
    delete this;
}
