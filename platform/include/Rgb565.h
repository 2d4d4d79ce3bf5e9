// The 16-bit pixels of the system's canvases and bitmaps: 5 bits of red, 6 of
// green, 5 of blue.
#pragma once

#include <cstdint>

// From 8-bit channels, keeping their high bits.
inline uint16_t PackRgb565(unsigned red, unsigned green, unsigned blue)
{
    return static_cast<uint16_t>(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | ((blue & 0xFF) >> 3));
}

// From 0x00RRGGBB.
inline uint16_t PackRgb565(uint32_t rgb)
{
    return PackRgb565(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

// To 0x00RRGGBB, each channel's high bits repeated into its low ones (white
// stays white); PackRgb565 gives the pixel back.
inline uint32_t UnpackRgb565(uint16_t pixel)
{
    const uint32_t r = (pixel >> 11) & 0x1F, g = (pixel >> 5) & 0x3F, b = pixel & 0x1F;
    return (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
}
