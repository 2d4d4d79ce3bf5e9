// The canvas library's one font: 5x7 glyphs in 6x12 cells for ASCII; each
// double-byte (GBK) character takes a 12x12 cell, drawn from the outline font
// when there is one (FreeTypeFont.h), else as an 11x11 box.
#pragma once

#include <cstdint>

class CBitmap;

namespace CBitmapFont {
const int kCellHeight = 12;

// Draws the ink of text into the bitmap, clipped to it.
void Draw(CBitmap& bitmap, int x, int y, const char* text, uint16_t colour);
} // namespace CBitmapFont
