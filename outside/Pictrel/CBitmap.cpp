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
    return TRUE;
}

void CBitmap::DrawText(ITTFont*, int x, int y, const char* text, WORD colour, int)
{
    CBitmapFont::Draw(m_pixels.data(), m_nWidth, m_nHeight, x, y, text, colour);
}

BOOL CBitmap::LoadFromMemory(const void* data, DWORD length)
{
    return DecodeBmp(static_cast<const unsigned char*>(data), length, kMaxSide, m_nWidth, m_nHeight,
                     m_pixels);
}

void CBitmap::CopyRect(int x, int y, int width, int height, IBitmap* source, int sx, int sy, int)
{
    auto* from = dynamic_cast<CBitmap*>(source);
    if (!from || from == this)
        return;
    // Clipped to the source and to this bitmap, one span per row.
    int left = std::max({0, -sx, -x});
    int right = std::min({width, from->m_nWidth - sx, m_nWidth - x});
    int top = std::max({0, -sy, -y});
    int bottom = std::min({height, from->m_nHeight - sy, m_nHeight - y});
    for (int row = top; row < bottom && left < right; ++row)
        std::copy_n(&from->m_pixels[static_cast<size_t>(sy + row) * from->m_nWidth + (sx + left)],
                    right - left, &m_pixels[static_cast<size_t>(y + row) * m_nWidth + (x + left)]);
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
