// Solid fills on a window and on a bitmap: clipped to the target and to the
// clip region, in the brush's colour, and refused for bad handles.
#include "platform/include/PlatformControl.h"
#include "platform/include/Rgb565.h"
#include "tests/common/PlainWindow.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Each test fills through a device context and then compares every pixel of the target with what
// it should hold. The window tests draw through GetDC and read the result with
// PlatformReadWindowPixels after ReleaseDC; the bitmap test reads the memory that CreateDIBSection
// returned. Expected values are RGB565 words, while brushes take a COLORREF, so ColourOf converts
// between the two and At finds one pixel in a window's copy. Untouched pixels are expected to be
// 0.
HWND FillWindow(int width, int height)
{
    return test::PlainWindow("FillTarget", WS_POPUP, 0, 0, width, height);
}

// The unpacked value has red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. RGB keeps the
// low byte of each argument, so the shifts need no masks.
COLORREF ColourOf(uint16_t pixel)
{
    const uint32_t rgb = UnpackRgb565(pixel);
    return RGB(rgb >> 16, rgb >> 8, rgb);
}

// Rows follow each other without padding: in a window 40 wide, (30, 10) is element 430. The caller
// keeps x and y inside the window.
uint16_t At(const PlatformWindowPixels& p, int x, int y)
{
    return p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.width) + x];
}

// Every RGB565 pixel, made a colour and filled back, is itself again.
TEST(FillRect, EveryPixelValueComesBackFromItsColour)
{
    HWND window = FillWindow(256, 256);
    HDC dc = GetDC(window);
    for (int value = 0; value < 65536; ++value)
    {
        HBRUSH brush = CreateSolidBrush(ColourOf(static_cast<uint16_t>(value)));
        // One pixel for each value: 4660 goes to x 52, y 18. Right and bottom are exclusive, hence
        // the + 1.
        const RECT one = {value % 256, value / 256, value % 256 + 1, value / 256 + 1};
        ASSERT_NE(FillRect(dc, &one, brush), 0);
        ASSERT_TRUE(DeleteObject(brush));
    }
    ReleaseDC(window, dc);
    const PlatformWindowPixels p = PlatformReadWindowPixels(window);
    for (int value = 0; value < 65536; ++value)
        ASSERT_EQ(At(p, value % 256, value / 256), value);
    DestroyWindow(window);
}

// A rectangle partly off the window, through a clip of two rectangles.
TEST(FillRect, OnAWindowFillsOnlyWhatIsInsideTheWindowAndTheClip)
{
    HWND window = FillWindow(40, 30);
    HDC dc = GetDC(window);
    HRGN clip = CreateRectRgn(0, 0, 20, 30);
    HRGN other = CreateRectRgn(30, 10, 50, 12);
    // Inside the window the union is columns 0 to 19 of every row, and columns 30 to 39 of rows 10
    // and 11.
    CombineRgn(clip, clip, other, RGN_OR);
    SelectClipRgn(dc, clip);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    const RECT rect = {-5, 5, 45, 40};
    ASSERT_NE(FillRect(dc, &rect, brush), 0);
    ReleaseDC(window, dc);
    const PlatformWindowPixels p = PlatformReadWindowPixels(window);
    ASSERT_EQ(p.width, 40);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
        {
            // The rectangle passes the left, right and bottom edges, so only its top at 5 has to
            // be tested beside the clip.
            const bool in = y >= 5 && PtInRegion(clip, x, y);
            ASSERT_EQ(At(p, x, y), in ? 0xF800 : 0) << x << "," << y;
        }
    DeleteObject(brush);
    DeleteObject(clip);
    DeleteObject(other);
    DestroyWindow(window);
}

TEST(FillRect, OnABitmapFillsItsPixelsInsideTheClip)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 8;
    // A negative height puts the top row first in memory, which the index y * 8 + x below relies
    // on.
    info.bmiHeader.biHeight = -4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 16;
    info.bmiHeader.biCompression = BI_BITFIELDS;
    const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
    memcpy(info.bmiColors, masks, sizeof masks);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_TRUE(bitmap && bits);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    HRGN clip = CreateRectRgn(0, 0, 6, 4);
    SelectClipRgn(dc, clip);
    HBRUSH brush = CreateSolidBrush(ColourOf(0x07E0));
    // The clip ends at column 6, so columns 2 to 5 of rows 1 and 2 are filled: eight pixels.
    const RECT rect = {2, 1, 20, 3};
    ASSERT_NE(FillRect(dc, &rect, brush), 0);
    const auto* pixels = static_cast<const uint16_t*>(bits);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(pixels[y * 8 + x], x >= 2 && x < 6 && y >= 1 && y < 3 ? 0x07E0 : 0) << x << "," << y;
    // The DC goes first, as a bitmap still selected into one cannot be deleted.
    DeleteDC(dc);
    DeleteObject(brush);
    DeleteObject(clip);
    DeleteObject(bitmap);
}

// No rectangle, no brush, a region for a brush, a DC that is gone: refused,
// and nothing is drawn.
TEST(FillRect, RefusesWhatIsNoRectangleBrushOrDc)
{
    HWND window = FillWindow(4, 4);
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
    HRGN region = CreateRectRgn(0, 0, 4, 4);
    const RECT all = {0, 0, 4, 4};
    EXPECT_EQ(FillRect(dc, nullptr, brush), 0);
    EXPECT_EQ(FillRect(dc, &all, nullptr), 0);
    // A live handle of the wrong kind: being non-null is not enough.
    EXPECT_EQ(FillRect(dc, &all, reinterpret_cast<HBRUSH>(region)), 0);
    ReleaseDC(window, dc);
    EXPECT_EQ(FillRect(dc, &all, brush), 0);
    EXPECT_TRUE(PlatformReadWindowPixels(window).pixels.empty()); // never drawn on
    DeleteObject(brush);
    DeleteObject(region);
    DestroyWindow(window);
}
} // namespace
