// The canvas library's text, loaded by file name: Chinese characters from the
// outline font, measured as the window system's fonts measure them, clipped to
// the bitmap, and the built-in font when the font file cannot be used.
#include "outside/Logvane/ITrace.h"
#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "platform/include/PlatformControl.h"
#include "tests/common/PictrelSurface.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Draws text on small canvases and judges it by its ink, meaning the pixels that differ from a
// known background. The cases run in child processes, where the font file is named in the
// environment before the first canvas is made, so one case's font choice does not reach the next.
// Surface turns a 12x12 cell into a string of '#' and '.', which the tests compare with the
// built-in box, with other characters or with blank space. A child returns 0 when its body ran
// through, and the parent checks that result.
const char kDebianFont[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// A double-byte character takes a square cell of 12 pixels and a single byte takes half of that,
// so "A宋B" spans 6 + 12 + 6 = 24 pixels.
const int kCell = 12;
const int kAscii = 6;

// The font file the library reads; set in a child before its first canvas.
void UseFontFile(const std::string& file)
{
    // The last argument replaces a value already in the environment, so a setting on the machine
    // cannot change which font is tested.
    setenv("PICTREL_FONT_FILE", file.c_str(), 1);
}

class LineTrace final : public ITrace
{
  public:
    // A null text is kept as an empty line, since a std::string cannot be built from null. The
    // line still counts.
    void Output(const char* text, int, int, int, int, int) override { lines.push_back(text ? text : ""); }
    // Nothing to free: the object is a local of the test that uses it.
    void Release() override {}
    std::vector<std::string> lines;
};

// A canvas over a bitmap of exactly width x height pixels of one colour.
struct Surface : test::PictrelSurface
{
    int width = 0;
    int height = 0;
    WORD background = 0;

    // Hides the base Make and adds an opaque fill, so that every pixel starts at the background
    // that Ink compares against.
    bool Make(int w, int h, WORD colour = 0, ITrace* trace = nullptr)
    {
        if (!PictrelSurface::Make(w, h, trace))
            return false;
        width = w;
        height = h;
        background = colour;
        RECT all = {0, 0, w, h};
        canvas->FillRect(&all, colour, 0, 255);
        return true;
    }
    // No range check here: InkIn clamps its rectangle first, while callers of Mask must pass a
    // cell that lies wholly on the surface.
    WORD At(int x, int y) { return canvas->GetBits(y)[x]; }
    bool Ink(int x, int y) { return At(x, y) != background; }
    // Right and bottom are exclusive, and the rectangle is cut to the surface, so one lying wholly
    // outside counts 0.
    int InkIn(int left, int top, int right, int bottom)
    {
        int count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width); ++x)
                count += Ink(x, y);
        return count;
    }
    int InkAll() { return InkIn(0, 0, width, height); }
    // The cell at (x, y) as one character per pixel: '#' ink, '.' none.
    std::string Mask(int x, int y)
    {
        // Rows are joined without separators into 144 characters, so pixel (column, row) of the
        // cell is at row * 12 + column.
        std::string mask;
        for (int row = 0; row < kCell; ++row)
            for (int column = 0; column < kCell; ++column)
                mask += Ink(x + column, y + row) ? '#' : '.';
        return mask;
    }
};

// What the built-in font draws for a double-byte character: an 11x11 outline.
std::string BoxMask()
{
    std::string mask;
    for (int row = 0; row < kCell; ++row)
        for (int column = 0; column < kCell; ++column)
        {
            // Row 0 gives eleven '#' and a '.', row 5 has '#' only at columns 0 and 10, and row 11
            // is blank. The blank last row and column keep neighbouring boxes apart.
            bool edge = (row == 0 || row == 10) ? column <= 10 : (column == 0 || column == 10) && row <= 10;
            mask += edge ? '#' : '.';
        }
    return mask;
}

// Ink inside the box's outline, where a box has none.
int InteriorInk(const std::string& mask)
{
    // Looks at rows and columns 1 to 9 only, so BoxMask itself gives 0 and a result above 0 rules
    // the box out.
    int count = 0;
    for (int row = 1; row < 10; ++row)
        for (int column = 1; column < 10; ++column)
            count += mask[static_cast<size_t>(row) * kCell + column] == '#';
    return count;
}

// The x of each double-byte character's cell for text drawn at x.
std::vector<int> WideCells(const char* text, int x)
{
    std::vector<int> cells;
    // For "A宋B" at x 4, A moves x to 10, the cell is recorded at 10, and the two steps of 6 put B
    // at 22. Looking at p[1] is within bounds even for a last lead byte, because it then reads the
    // terminator, which is below 0x40.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p, x += kAscii)
        if (*p >= 0x81 && *p <= 0xFE && p[1] >= 0x40)
        {
            cells.push_back(x);
            ++p;
            x += kAscii;
        }
    return cells;
}

int MeasuredWidth(const char* text)
{
    // Created on the first call in a process and reused after that. It asks for the same height of
    // 12 as the drawn cells, so that its widths can be held against the ink.
    static ITTFont* font = XFontCreate::GetInstance()->CreateFontA("宋体", 12, 0, 0, 0, 1, 1024);
    return font->GetTextWidth(text);
}

class PictrelFont : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so a machine without the font
        // reports a skip and not a failure.
        if (!test::FileExists(kDebianFont))
            GTEST_SKIP() << kDebianFont << " is not installed (scripts/setup.sh installs it)";
    }
};

TEST_F(PictrelFont, ChineseCharactersDrawAsTheirOwnGlyphsWithinTheMeasuredWidth)
{
    const char* const texts[] = {"宋体字", "Lv12 宋体", "A宋B", "经验值：123"};
    for (const char* text : texts)
    {
        test::ChildResult failed = test::RunInChild([&] {
            UseFontFile(kDebianFont);
            Surface s;
            if (!s.Make(120, 24))
                return 1;
            // The text starts away from the corner, so that ink straying to the left or above
            // still lands on the surface and is counted.
            const int x = 4;
            const int y = 5;
            s.canvas->DrawText(x, y, text, 0xFFFF);
            const int width = MeasuredWidth(text);
            EXPECT_GT(s.InkAll(), 0);
            // Equal counts mean that no ink lies outside the measured rectangle.
            EXPECT_EQ(s.InkIn(x, y, x + width, y + kCell), s.InkAll()) << "ink outside the measured text";
            std::vector<std::string> masks;
            for (int cell : WideCells(text, x))
            {
                std::string mask = s.Mask(cell, y);
                EXPECT_NE(mask, BoxMask()) << "a box at x " << cell;
                EXPECT_GT(InteriorInk(mask), 0) << "no glyph at x " << cell;
                // Compares with every earlier cell of the same text, so a text added to the list
                // must not repeat a Chinese character.
                for (const std::string& before : masks)
                    EXPECT_NE(mask, before) << "the same ink as a character before, at x " << cell;
                masks.push_back(mask);
            }
            // Without this, a text in which no double-byte character was found would pass the loop
            // above with nothing checked.
            EXPECT_FALSE(masks.empty());
            // The last cell's ink reaches into its own half of the width: the
            // drawing ends where the measure does.
            EXPECT_GT(s.InkIn(x + width - kAscii, y, x + width, y + kCell), 0);
            return 0;
        });
        EXPECT_EQ(failed, 0) << text;
    }
}

TEST_F(PictrelFont, OnlyTheInkIsDrawnInItsColourAlikeOnCanvasAndBitmap)
{
    struct Colours
    {
        WORD background;
        WORD ink;
    } const cases[] = {{0x0000, 0xFFFF}, {0xFFFF, 0x0000}, {0x001F, 0xF800}, {0x3186, 0x07E0}};
    for (const Colours& c : cases)
    {
        test::ChildResult failed = test::RunInChild([&] {
            UseFontFile(kDebianFont);
            Surface canvas;
            Surface bitmap;
            if (!canvas.Make(60, 16, c.background) || !bitmap.Make(60, 16, c.background))
                return 1;
            const char text[] = "宋体H";
            canvas.canvas->DrawText(2, 2, text, c.ink);
            bitmap.bitmap->DrawText(nullptr, 2, 2, text, c.ink, 1);
            int ink = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 60; ++x)
                {
                    const WORD pixel = canvas.At(x, y);
                    EXPECT_EQ(pixel, bitmap.At(x, y)) << "canvas and bitmap differ at " << x << ", " << y;
                    // Only the two colours may appear: a smoothed edge, blended between ink and
                    // background, would fail here.
                    EXPECT_TRUE(pixel == c.background || pixel == c.ink) << std::hex << pixel;
                    ink += pixel == c.ink;
                }
            // The H alone has 17.
            EXPECT_GT(ink, 17 + 2 * 20);
            return 0;
        });
        EXPECT_EQ(failed, 0) << std::hex << c.background << " under " << c.ink;
    }
}

TEST_F(PictrelFont, TextPastTheEdgesIsCutToTheBitmap)
{
    // The small bitmap must show exactly its window of the same text drawn
    // whole on a larger one; its pixels are all it has, so a write past them
    // is caught by the sanitizer build.
    const int offsetX = 40;
    // With these offsets the text, 42 pixels wide and 12 high, fits whole on the 110x60 surface at
    // every place. (-40, -25) lands on (0, 0), and (25, 0) ends at 25 + 40 + 42 = 107.
    const int offsetY = 25;
    const POINT places[] = {{-6, -4}, {14, 5}, {-30, 0}, {0, -12}, {19, 9}, {25, 0}, {0, 11}, {-40, -25}};
    const char text[] = "宋体A字";
    for (const POINT& at : places)
    {
        test::ChildResult failed = test::RunInChild([&] {
            UseFontFile(kDebianFont);
            Surface small;
            Surface whole;
            if (!small.Make(20, 10) || !whole.Make(110, 60))
                return 1;
            small.canvas->DrawText(at.x, at.y, text, 0xFFFF);
            whole.canvas->DrawText(at.x + offsetX, at.y + offsetY, text, 0xFFFF);
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 20; ++x)
                    EXPECT_EQ(small.At(x, y), whole.At(x + offsetX, y + offsetY)) << x << ", " << y;
            return 0;
        });
        EXPECT_EQ(failed, 0) << "at " << at.x << ", " << at.y;
    }
    test::ChildResult failed = test::RunInChild([&] {
        UseFontFile(kDebianFont);
        Surface s;
        if (!s.Make(20, 10))
            return 1;
        // Near INT_MAX, adding even one cell's 12 pixels to the position overflows an int, so
        // clipping has to cope without that sum. (20, 0) is the first column past the right edge.
        const POINT away[] = {
            {INT_MIN + 1, 0}, {INT_MAX - 5, 0}, {0, INT_MIN + 1}, {0, INT_MAX - 5}, {20, 0}};
        for (const POINT& at : away)
            s.bitmap->DrawText(nullptr, at.x, at.y, text, 0xFFFF, 1);
        // Ink gives 2 and a failed setup gives 1, so the result tells the two apart.
        return s.InkAll() == 0 ? 0 : 2;
    });
    EXPECT_EQ(failed, 0);
}

TEST_F(PictrelFont, MalformedGbkDrawsWhatItCanAndBoxesTheRest)
{
    enum Cell
    {
        kGlyph, // a character of the font
        kBox,   // two bytes that are no GBK character
        kNone,  // no ink
    };
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<Cell> cells; // per 12 pixels
    } const cases[] = {
        {"a lead byte alone at the end", "宋\xB0", {kGlyph, kNone}},
        {"a lead byte alone", "\xB0", {kNone}},
        {"0x7F cannot trail", "\xB0\x7F", {kBox}},
        {"0xFF cannot trail", "\xB0\xFF", {kBox}},
        {"a lead byte on a byte below the trail bytes", "\xB0\x01\x01", {kNone, kNone}},
        {"no character at the code", "\xA1\x40宋", {kBox, kGlyph}},
    };
    for (const Case& c : cases)
    {
        test::ChildResult failed = test::RunInChild([&] {
            UseFontFile(kDebianFont);
            Surface s;
            if (!s.Make(60, 14))
                return 1;
            s.canvas->DrawText(0, 0, c.text, 0xFFFF);
            for (size_t i = 0; i < c.cells.size(); ++i)
            {
                // Cells are counted in steps of 12 pixels whatever the bytes are. The three single
                // bytes of "\xB0\x01\x01" would take 18 pixels, which two blank cells cover.
                const int x = static_cast<int>(i) * kCell;
                const std::string mask = s.Mask(x, 0);
                // A box must match pixel for pixel, while a glyph needs only ink where a box has
                // none, so the check does not depend on the font's exact shapes.
                if (c.cells[i] == kBox)
                {
                    EXPECT_EQ(mask, BoxMask()) << "cell " << i;
                }
                else if (c.cells[i] == kGlyph)
                {
                    EXPECT_GT(InteriorInk(mask), 0) << "cell " << i;
                }
                else
                {
                    EXPECT_EQ(s.InkIn(x, 0, x + kCell, kCell), 0) << "cell " << i;
                }
            }
            // Everything right of the listed cells, over the full height, must stay blank. With
            // two cells that is columns 24 to 59.
            const int drawn = static_cast<int>(c.cells.size()) * kCell;
            EXPECT_EQ(s.InkIn(drawn, 0, 60, 14), 0) << "ink past the text";
            return 0;
        });
        EXPECT_EQ(failed, 0) << c.name;
    }
}

// Runs without the Debian font too: that is the machine it is for.
TEST(PictrelFontFallback, AFontFileThatCannotBeUsedLeavesTheBuiltInFontAndSaysWhyOnce)
{
    struct Case
    {
        const char* name;
        const char* content; // null: no file
        bool withTrace;
    } const cases[] = {
        {"no file", nullptr, false},
        {"no file, told to the trace", nullptr, true},
        {"text bytes", "not a font at all", true},
        {"an empty file", "", false},
    };
    for (const Case& c : cases)
    {
        test::TempFolder folder;
        const std::string file = folder / "font.ttc";
        // Tests the pointer and not the length: null leaves the path without a file, and any other
        // content is written out.
        if (c.content)
            test::WriteFile(file, c.content);
        test::ChildResult failed = test::RunInChild([&] {
            UseFontFile(file);
            // Empties the journal first, so the lines counted below come from this case alone.
            PlatformClearJournals();
            // Declared before the surfaces and so destroyed after them, which keeps the trace
            // alive for as long as they may use it.
            LineTrace trace;
            Surface first;
            Surface second;
            if (!first.Make(40, 14, 0, c.withTrace ? &trace : nullptr) ||
                !second.Make(40, 14, 0, c.withTrace ? &trace : nullptr))
                return 1;
            first.canvas->DrawText(0, 0, "宋", 0xFFFF);
            // The second surface draws through its bitmap and at x 12, so the box fills columns 12
            // to 23 and the H starts at 24. Using two surfaces is what puts "once" to the test.
            second.bitmap->DrawText(nullptr, 12, 0, "宋H", 0xFFFF, 1);
            EXPECT_EQ(first.Mask(0, 0), BoxMask());
            EXPECT_EQ(second.Mask(12, 0), BoxMask());
            EXPECT_EQ(second.InkIn(24, 0, 30, 12), 17) << "the built-in H";
            // Without a trace the message is looked for in the debug output, with one in the
            // trace's own lines.
            std::vector<std::string> lines = c.withTrace ? trace.lines : PlatformDebugOutputJournal();
            // Only this beginning is compared; the reason that follows it is left open, as it
            // differs with the kind of bad file.
            const std::string expected = "Pictrel: font file " + file + " not used, ";
            EXPECT_EQ(lines.size(), 1u);
            // A failed EXPECT does not stop the body, so an empty list must not be indexed.
            if (!lines.empty())
            {
                EXPECT_EQ(lines[0].substr(0, expected.size()), expected) << lines[0];
            }
            // A message given to the trace must not be repeated in the debug output.
            if (c.withTrace)
            {
                EXPECT_TRUE(PlatformDebugOutputJournal().empty());
            }
            return 0;
        });
        EXPECT_EQ(failed, 0) << c.name;
    }
}
} // namespace
