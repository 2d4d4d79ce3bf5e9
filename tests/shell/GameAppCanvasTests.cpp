// The canvas library's drawing and the window's pixels: what the frame step
// relies on to put a frame on the window.
#include "tests/common/PictrelSurface.h"
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
using Surface = test::PictrelSurface;

// One FillRect call on a black 40x30 surface. The count is of pixels that are no longer 0, so the
// colour of a case must not be 0 unless nothing is expected to change.
struct FillCase
{
    const char* name;
    RECT rect;
    WORD colour;
    int mode;
    int alpha;
    uint16_t inside; // a pixel inside, over black
    int count;       // pixels changed
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

// Mode 3 blends by alpha, while modes 1 and 2 copy whatever the alpha is. White at 128 over black
// gives 31 * 128 / 255, about 15.6, so 16, and for green's six bits 63 * 128 / 255, about 31.6, so
// 32. Clipping sets the counts: (-5, -5, 2, 3) leaves 2x3 = 6 pixels, and (-1, 27, 41, 40) leaves
// 40x3 = 120.
const FillCase kFills[] = {
    {"Copy", {10, 10, 20, 15}, 0xFFFF, 0, 255, 0xFFFF, 50},
    {"CopyIgnoresAlpha", {10, 10, 20, 15}, 0x07E0, 1, 0, 0x07E0, 50},
    {"HalfBlue", {0, 0, 4, 4}, 0x001F, 3, 128, 16, 16},
    {"HalfWhite", {0, 0, 4, 4}, 0xFFFF, 3, 128, (16 << 11) | (32 << 5) | 16, 16},
    {"BlendNothing", {0, 0, 4, 4}, 0xFFFF, 3, 0, 0, 0},
    {"ClippedAtTheCorner", {-5, -5, 2, 3}, 0xF800, 0, 255, 0xF800, 6},
    {"ClippedPastTheEnd", {38, 28, 100, 100}, 0xF800, 0, 255, 0xF800, 4},
    {"Empty", {10, 10, 10, 20}, 0xF800, 0, 255, 0, 0},
    // Narrow rows and wide ones are filled two ways: each side of the change.
    {"FifteenWide", {0, 0, 15, 2}, 0x1234, 0, 255, 0x1234, 30},
    {"SixteenWide", {3, 5, 19, 9}, 0x1234, 0, 255, 0x1234, 64},
    {"WholeRows", {-1, 27, 41, 40}, 0xABCD, 0, 255, 0xABCD, 120},
    {"OddWideRows", {1, 1, 38, 4}, 0x00FF, 2, 7, 0x00FF, 111},
};

class Fill : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(Fill, ChangesThePixelsOfItsRectangle)
{
    const FillCase& c = GetParam();
    test::ChildResult failed = test::RunChecksInChild([&] {
        Surface s;
        ASSERT_TRUE(s.Make(40, 30));
        s.canvas->FillRect(&c.rect, c.colour, c.mode, c.alpha);
        PlatformWindowPixels p = gameapp::PixelsOf(s.canvas, 40, 30);
        // Counts what is left at 0 and subtracts, which catches pixels changed outside the
        // rectangle as well.
        int changed = 40 * 30 - gameapp::CountColour(p, {0, 0, 40, 30}, 0);
        ASSERT_EQ(changed, c.count);
        // The first pixel of the rectangle that is still on the surface: a left edge of -5 is
        // sampled at 0.
        int x = std::max<int>(c.rect.left, 0);
        int y = std::max<int>(c.rect.top, 0);
        // An empty rectangle has no inside pixel to sample, so only its count is checked.
        ASSERT_TRUE(c.count == 0 || gameapp::PixelAt(p, x, y) == c.inside);
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rectangles, Fill, ::testing::ValuesIn(kFills),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(Canvas, TextLandsAsInkWithinItsCellsAndClearBlackensAll)
{
    // The built-in font, as on a machine without the font file.
    test::TempFolder folder;
    test::ChildResult failed = test::RunChecksInChild([&] {
        // Names a file that does not exist in the fresh folder, before any text is drawn. It is
        // set in the child, so the other tests keep their environment.
        setenv("PICTREL_FONT_FILE", (folder / "no-font.ttc").c_str(), 1);
        Surface s;
        ASSERT_TRUE(s.Make(60, 20));
        const WORD ink = 0xF81F;
        s.canvas->DrawText(6, 4, "H", ink);
        PlatformWindowPixels p = gameapp::PixelsOf(s.canvas, 60, 20);
        // H: two uprights of 7 and a bar of 3, in the 6x12 cell at (6, 4).
        ASSERT_EQ(gameapp::CountColour(p, {6, 4, 12, 16}, ink), 17);
        ASSERT_EQ(gameapp::CountColour(p, {0, 0, 60, 20}, ink), 17);
        // Any ink of the H that survived this would be added to the count below.
        s.canvas->Clear();
        // A GBK character is the outline of 11x11 pixels; at x 50 its right side is past the edge.
        s.bitmap->DrawText(nullptr, 50, 0, "宋", ink, 1);
        p = gameapp::PixelsOf(s.canvas, 60, 20);
        // The outline covers x 50 to 60 and the surface ends at 59. That leaves 10 pixels of the
        // top, 10 of the bottom, and 9 of the left side between them.
        ASSERT_EQ(gameapp::CountColour(p, {0, 0, 60, 20}, ink), 10 + 10 + 9);
        s.bitmap->DrawText(nullptr, -3, -2, "\xB0", ink, 1); // a lead byte alone: nothing, no fault
        // A null text must be accepted; the check is that the child gets through it.
        s.canvas->DrawText(0, 0, nullptr, ink);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(Canvas, ABlitPutsTheRectangleOnTheWindowClippedToBoth)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Surface s;
        ASSERT_TRUE(s.Make(100, 50));
        // The surface is red all over, so every window pixel that the blit reaches can be counted.
        RECT red = {0, 0, 100, 50};
        s.canvas->FillRect(&red, 0xF800, 0, 255);
        HWND window = CreateMainWindow800(GetModuleHandleA(nullptr));
        ASSERT_TRUE(PlatformReadWindowPixels(window).pixels.empty()); // nothing before the first blit
        HDC dc = GetDC(window);
        // Source (90, 40) - (110, 60) has 10x10 pixels; shown at (795, 595), 5x5 of them fit.
        ASSERT_TRUE(s.canvas->BlitToDC(dc, 795, 595, 90, 40, 20, 20));
        ReleaseDC(window, dc);
        PlatformWindowPixels p = PlatformReadWindowPixels(window);
        ASSERT_EQ(p.width, 800);
        ASSERT_EQ(p.height, 600);
        // Equal counts for the whole window and for its last 5x5 corner mean that nothing was
        // drawn elsewhere.
        ASSERT_EQ(gameapp::CountColour(p, {0, 0, 800, 600}, 0xF800), 25);
        ASSERT_EQ(gameapp::CountColour(p, {795, 595, 800, 600}, 0xF800), 25);
        // No device, or a released one: nothing happens.
        ASSERT_FALSE(s.canvas->BlitToDC(nullptr, 0, 0, 0, 0, 10, 10));
        // dc was released above, so this is a handle that is no longer valid.
        ASSERT_FALSE(s.canvas->BlitToDC(dc, 0, 0, 0, 0, 10, 10));
        // A canvas without a bitmap has nothing to copy and must report failure even with a valid
        // device.
        s.canvas->SetBitmap(nullptr);
        HDC again = GetDC(window);
        // The result is kept so that the device context is released before the check, which may
        // end the child.
        BOOL blitted = s.canvas->BlitToDC(again, 0, 0, 0, 0, 10, 10);
        ReleaseDC(window, again);
        ASSERT_FALSE(blitted);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// A clip of two rectangles, one with a hole: the blit changes exactly the
// pixels inside it, each to its source pixel.
TEST(Canvas, AClippedBlitChangesOnlyThePixelsInsideTheClip)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Surface s;
        ASSERT_TRUE(s.Make(120, 90));
        for (int y = 0; y < 90; ++y)
        {
            RECT row = {0, y, 120, y + 1};
            // Thirty rows in turn have different colours, so a blit shifted by a row would show.
            // The + 1 keeps the first of them from being 0, the value of a window pixel that was
            // not drawn.
            s.canvas->FillRect(&row, static_cast<WORD>(0x0841 * (y % 30) + 1), 0, 255);
        }
        HWND window = CreateMainWindow800(GetModuleHandleA(nullptr));
        // 50x50 and 70x80 pixels, overlapping in 10x20, with a 10x10 hole cut out of the first.
        HRGN clip = CreateRectRgn(20, 10, 70, 60);
        HRGN other = CreateRectRgn(60, 40, 130, 120);
        HRGN hole = CreateRectRgn(30, 20, 40, 30);
        CombineRgn(clip, clip, other, RGN_OR);
        CombineRgn(clip, clip, hole, RGN_DIFF);
        HDC dc = GetDC(window);
        // The device context works with a copy of the region, so clip can still be queried after
        // the release and has to be deleted below.
        SelectClipRgn(dc, clip);
        const int atX = 15, atY = 5;
        ASSERT_TRUE(s.canvas->BlitToDC(dc, atX, atY, 0, 0, 120, 90));
        ReleaseDC(window, dc);
        PlatformWindowPixels source = gameapp::PixelsOf(s.canvas, 120, 90);
        PlatformWindowPixels p = PlatformReadWindowPixels(window);
        int inside = 0;
        // Goes over the whole window, not just the clip's bounds, so a stray pixel anywhere fails.
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
            {
                const bool in =
                    PtInRegion(clip, x, y) && x >= atX && x < atX + 120 && y >= atY && y < atY + 90;
                const uint16_t expected = in ? gameapp::PixelAt(source, x - atX, y - atY) : 0;
                ASSERT_EQ(gameapp::PixelAt(p, x, y), expected) << x << "," << y;
                inside += in;
            }
        // The blit ends at y 5 + 90 = 95, so the second rectangle has 55 rows from 40 on. The
        // overlap is counted once and the hole taken out: 2500 + 3850 - 200 - 100 = 6050.
        ASSERT_EQ(inside, 50 * 50 + 70 * 55 - 10 * 20 - 10 * 10); // the second one cut at the blit's bottom
        for (HRGN region : {clip, other, hole})
            DeleteObject(region);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(Canvas, TheDeviceTakesOnlyTopDownRgb565)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND window = CreateMainWindow800(GetModuleHandleA(nullptr));
        HDC dc = GetDC(window);
        // Four different values, two to a row, so swapped rows or columns would show.
        uint16_t pixels[4] = {1, 2, 3, 4};
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 2;
        // A negative height marks the rows as stored from the top down; the same data with a
        // positive height is refused below.
        info.bmiHeader.biHeight = -2;
        info.bmiHeader.biBitCount = 16;
        info.bmiHeader.biCompression = BI_BITFIELDS;
        // Red, green and blue as 5, 6 and 5 bits.
        const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
        memcpy(info.bmiColors, masks, sizeof masks);
        // The result is the number of rows copied, and 0 for a refusal.
        ASSERT_EQ(SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, pixels, &info, DIB_RGB_COLORS), 2);
        BITMAPINFO bottomUp = info;
        bottomUp.bmiHeader.biHeight = 2;
        BITMAPINFO rgb555 = info;
        // Without masks, 16 bits per pixel means 5-5-5, which does not match the window's format.
        rgb555.bmiHeader.biCompression = BI_RGB;
        ASSERT_FALSE(SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, pixels, &bottomUp, DIB_RGB_COLORS));
        ASSERT_FALSE(SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, pixels, &rgb555, DIB_RGB_COLORS));
        ASSERT_FALSE(SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, nullptr, &info, DIB_RGB_COLORS));
        ReleaseDC(window, dc);
        PlatformWindowPixels p = PlatformReadWindowPixels(window);
        // Column 1 of the first row holds 2, and column 0 of the second holds 3. The refused calls
        // have left the picture as it was.
        ASSERT_EQ(gameapp::PixelAt(p, 1, 0), 2);
        ASSERT_EQ(gameapp::PixelAt(p, 0, 1), 3);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
