#include "outside/Pictrel/CBitmap.h"
#include "outside/Pictrel/CBitmapFont.h"

namespace
{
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

void CBitmap::Release()
{
    delete this;
}
