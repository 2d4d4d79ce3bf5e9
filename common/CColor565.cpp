#include "common/CColor565.h"
#include "platform/include/Rgb565.h"

CColor565::CColor565(int r, int g, int b)
    : m_wColor(static_cast<uint16_t>(((r >> 3) & 0x1F) << 11 | ((g >> 2) & 0x3F) << 5 | ((b >> 3) & 0x1F)))
{
}

void CColor565::SetRGB24(unsigned rgb)
{
    m_wColor = PackRgb565(rgb & 0xFFFFFF);
}

// The low bits of each byte repeat the channel's own lowest bits.
unsigned CColor565::ToRGB() const
{
    unsigned c = m_wColor;
    unsigned r5 = c >> 11 & 0x1F, g6 = c >> 5 & 0x3F, b5 = c & 0x1F;
    unsigned red = r5 << 3 | (r5 & 7), green = g6 << 2 | (g6 & 3), blue = b5 << 3 | (b5 & 7);
    return red << 16 | green << 8 | blue;
}
