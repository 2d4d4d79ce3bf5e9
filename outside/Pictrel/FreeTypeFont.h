// The glyphs of the double-byte characters, drawn from an outline font through
// FreeType; without the font file the built-in boxes stay.
#pragma once

#include "platform/include/GbkText.h"

#include <cstdint>
#include <memory>
#include <vector>

struct ITrace;

namespace FreeTypeFont {
// Each double-byte character fills a square cell of this side, like the
// window system's 12-pixel fonts measure it (half the height per byte).
const int kCell = 12;

// The file read when PICTREL_FONT_FILE names none.
extern const char kDefaultFile[];

// A lead byte followed by a byte that can trail it takes a double cell.
inline bool OpensWideCell(const unsigned char* p)
{
    return IsGbkLeadByte(p[0]) && p[1] >= 0x40;
}

// The pixels of ink, row by row from the cell's top-left. Glyphs are drawn
// without grey edges: at 12 pixels those blur the strokes, and only the ink,
// in its colour, is drawn.
struct Glyph
{
    bool ink[kCell][kCell];
};

// Opens the font once per process; why it cannot goes to the trace (or the
// debug output without one), once. Later calls do nothing.
void Load(ITrace* trace);

// The glyphs of the text's wide cells in order, null where the font has no
// glyph or the bytes are no GBK character; null for all without a font. The
// text is converted once and kept, as the same texts come every frame.
using Glyphs = std::vector<const Glyph*>;
std::shared_ptr<const Glyphs> GlyphsOf(const char* text);
} // namespace FreeTypeFont
