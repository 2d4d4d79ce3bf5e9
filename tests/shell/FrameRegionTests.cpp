// Window shapes from bitmaps: exactly the pixels that are not of the key
// colour belong to the region, whatever the bitmap's size and pattern.
#include "shell/FrameRegion.h"
#include "tests/common/BmpFile.h"
#include "tests/shell/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using Pixel = std::function<COLORREF(int x, int y)>; // RGB () values

// A 24-bit bitmap file of the pixels.
std::string BitmapFile(int width, int height, const Pixel& pixel)
{
    // A COLORREF holds red in its lowest byte, while the writer takes red in the highest, so the
    // channels are swapped here. RGB(10, 20, 30) is 0x1E140A as a COLORREF and goes out as
    // 0x0A141E.
    return test::BmpBytes(width, height, [&](int x, int y) {
        COLORREF c = pixel(x, y);
        return static_cast<uint32_t>(GetRValue(c)) << 16 | static_cast<uint32_t>(GetGValue(c)) << 8 |
               GetBValue(c);
    });
}

// The bitmap as the program loads its own: a resource of the program.
HBITMAP LoadTestBitmap(UINT id, int width, int height, const Pixel& pixel)
{
    // The bytes live only until the function returns, so the bitmap is loaded from the resource
    // before that. The region cases all register under the same id, one after the other.
    std::string file = BitmapFile(width, height, pixel);
    PlatformRegisterResource(RT_BITMAP, id, file.data(), file.size());
    return LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

// The key is the lower bound and the tolerance reaches upwards only: key 110 with tolerance 32
// covers 110 to 142. The sum is an int, so it cannot wrap and is capped at 255.
bool InRange(BYTE value, BYTE key, BYTE tolerance)
{
    return value >= key && value <= std::min(255, key + tolerance);
}

// The picture is a function of the position, so the test can ask for the expected colour of a
// pixel without reading the bitmap back. The tolerance holds one value for each channel, packed
// like a colour.
struct RegionCase
{
    const char* name;
    int width;
    int height;
    Pixel pixel;
    COLORREF key;
    COLORREF tolerance;
};

void PrintTo(const RegionCase& c, std::ostream* os)
{
    *os << c.name;
}

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// For a white key the range is 255 alone, whatever the tolerance, so 250 grey in NearWhiteStays
// belongs to the region. In GreyKeyRange the greys run from 100 to 170 in tens; 110 to 142 is cut,
// which removes x 1 to 4 and leaves 0 and 5 to 7.
const RegionCase kCases[] = {
    {"AllWhite", 5, 4, [](int, int) { return kWhite; }, kWhite, 0x101010},
    {"AllBlack", 4, 3, [](int, int) { return kBlack; }, kWhite, 0x101010},
    {"NearWhiteStays", 6, 2, [](int x, int) { return x % 2 ? RGB(250, 250, 250) : kWhite; }, kWhite,
     0x101010},
    // An L shape: a flipped row order would show.
    {"Asymmetric", 7, 5,
     [](int x, int y) { return (y == 0 || x == 0 || (x == 6 && y == 4)) ? kBlack : kWhite; }, kWhite,
     0x101010},
    // 2500 runs: more than one batch of rectangles is merged.
    {"Checkerboard", 100, 50, [](int x, int y) { return (x + y) % 2 ? kWhite : RGB(10, 20, 30); }, kWhite,
     0x101010},
    {"WideRuns", 300, 3, [](int x, int y) { return x == 150 + y ? kWhite : RGB(1, 2, 3); }, kWhite, 0x101010},
    // A coloured key: each channel against its own range.
    {"RedKeyWithTolerance", 4, 4,
     [](int x, int y) {
         // Against red with 16 of tolerance, (255, 0, 0), (255, 16, 16) and (255, 8, 0) are cut.
         // (255, 17, 0) is one step too green, and (250, 0, 0) is below the key's red; both stay.
         static const COLORREF kPixels[] = {RGB(255, 0, 0),  RGB(250, 0, 0), RGB(255, 16, 16),
                                            RGB(255, 17, 0), RGB(0, 0, 255), RGB(255, 255, 255),
                                            RGB(255, 8, 0),  kBlack};
         // Two rows of four use up the list, and the lower two rows repeat it.
         return kPixels[(x + 4 * y) % 8];
     },
     RGB(255, 0, 0), 0x101010},
    {"GreyKeyRange", 8, 1, [](int x, int) { return RGB(100 + 10 * x, 100 + 10 * x, 100 + 10 * x); },
     RGB(110, 110, 110), 0x202020},
};

class BitmapRegion : public ::testing::TestWithParam<RegionCase>
{
};

// Compares the region with a plain pixel-by-pixel rule, so it does not depend on how the region is
// put together from rectangles.
TEST_P(BitmapRegion, CoversExactlyThePixelsNotOfTheKeyColour)
{
    const RegionCase& c = GetParam();
    HBITMAP bitmap = LoadTestBitmap(9001, c.width, c.height, c.pixel);
    ASSERT_NE(bitmap, nullptr);
    HRGN region = BitmapToRegionEx(bitmap, c.key, c.tolerance);
    // A picture that is cut entirely still gives a region, an empty one; a null handle is kept for
    // failure.
    ASSERT_NE(region, nullptr);
    int opaque = 0;
    // The loops go one pixel past each side, so a region that spills over the bitmap's edge is
    // caught.
    for (int y = -1; y <= c.height; ++y)
        for (int x = -1; x <= c.width; ++x)
        {
            bool inside = x >= 0 && y >= 0 && x < c.width && y < c.height;
            // Outside the bitmap the pixel function is not called; white is only a filler there,
            // since inside alone already makes the expected value false.
            COLORREF p = inside ? c.pixel(x, y) : kWhite;
            bool cut = InRange(GetRValue(p), GetRValue(c.key), GetRValue(c.tolerance)) &&
                       InRange(GetGValue(p), GetGValue(c.key), GetGValue(c.tolerance)) &&
                       InRange(GetBValue(p), GetBValue(c.key), GetBValue(c.tolerance));
            bool expected = inside && !cut;
            opaque += expected;
            EXPECT_EQ(PtInRegion(region, x, y) != 0, expected) << "pixel " << x << "," << y;
        }
    RECT box;
    // Partly cut pictures must be complex here, which holds because none of these cases leaves a
    // single rectangle. A new case that does would need a different expectation.
    EXPECT_EQ(GetRgnBox(region, &box), opaque == 0                    ? NULLREGION
                                       : opaque == c.width * c.height ? SIMPLEREGION
                                                                      : COMPLEXREGION);
    EXPECT_TRUE(DeleteObject(region));
    EXPECT_TRUE(DeleteObject(bitmap));
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, BitmapRegion, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

// Three equal rows have to be merged into one rectangle, not merely cover the same area.
TEST(BitmapRegion, AnAllBlackBitmapIsOneRectangle)
{
    HBITMAP bitmap = LoadTestBitmap(9002, 4, 3, [](int, int) { return kBlack; });
    HRGN region = BitmapToRegion(bitmap, kWhite);
    HRGN whole = CreateRectRgn(0, 0, 4, 3);
    EXPECT_TRUE(EqualRgn(region, whole));
    // Without a buffer the call returns the size it needs. Room for the header and a single RECT
    // proves there is one rectangle, which EqualRgn alone cannot show.
    EXPECT_EQ(GetRegionData(region, 0, nullptr), sizeof(RGNDATAHEADER) + sizeof(RECT));
    DeleteObject(whole);
    DeleteObject(region);
    DeleteObject(bitmap);
}

TEST(BitmapRegion, NothingReadableGivesNoRegion)
{
    EXPECT_EQ(BitmapToRegion(nullptr, kWhite), nullptr);
    EXPECT_EQ(BitmapToRegionEx(nullptr, kWhite, 0), nullptr);
    HRGN notABitmap = CreateRectRgn(0, 0, 2, 2);
    // A valid handle of another kind must be refused like a null one.
    EXPECT_EQ(BitmapToRegion(reinterpret_cast<HBITMAP>(notABitmap), kWhite), nullptr);
    DeleteObject(notABitmap);
    // A broken resource loads as nothing.
    const char broken[] = "BM\x10\0\0\0\0\0\0\0\x36\0\0\0\x28\0";
    // The length leaves out the terminating zero that the string literal adds.
    PlatformRegisterResource(RT_BITMAP, 9003, broken, sizeof broken - 1);
    EXPECT_EQ(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(9003)), nullptr);
}

// The program's own region bitmaps shape the windows: the region is the
// picture's non-white pixels, which leaves the rounded corners out.
struct ShapeCase
{
    // The expected size is listed with the id, so a replaced bitmap of another size fails before
    // its shape is looked at.
    UINT id;
    int width;
    int height;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << "bitmap " << c.id;
}

class ProgramShape : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(ProgramShape, IsTheBitmapsNonWhitePixels)
{
    const ShapeCase& c = GetParam();
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.id));
    ASSERT_NE(bitmap, nullptr);
    BITMAP size = {};
    // GetObjectA fills in the BITMAP; its width and height are checked because the loops below run
    // over the listed size.
    ASSERT_TRUE(GetObjectA(bitmap, sizeof size, &size));
    EXPECT_EQ(size.bmWidth, c.width);
    EXPECT_EQ(size.bmHeight, c.height);
    HRGN region = BitmapToRegion(bitmap, kWhite);
    ASSERT_NE(region, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ before = SelectObject(dc, bitmap);
    int mismatches = 0;
    // Mismatches are counted and checked once, since the largest bitmap has 1089 * 830 = 903870
    // pixels and a wrong region could otherwise give as many failures.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            mismatches += (GetPixel(dc, x, y) != kWhite) != (PtInRegion(region, x, y) != 0);
    EXPECT_EQ(mismatches, 0);
    // Fails if the picture lost its white corner, even when region and pixels agree with each
    // other.
    EXPECT_FALSE(PtInRegion(region, 0, 0));                     // a cut corner
    EXPECT_TRUE(PtInRegion(region, c.width / 2, c.height / 2)); // the body
    // Deselected before the deletion below, which would fail otherwise.
    SelectObject(dc, before);
    DeleteDC(dc);
    DeleteObject(region);
    DeleteObject(bitmap);
}

// Bitmap 232 has the size of the main window, 866x668.
INSTANTIATE_TEST_SUITE_P(Resources, ProgramShape,
                         ::testing::Values(ShapeCase{232, 866, 668}, ShapeCase{244, 1089, 830},
                                           ShapeCase{243, 290, 559}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // number is joined on without a space.
                             return "Bitmap" + std::to_string(info.param.id);
                         });

TEST(BlitBitmap, CopiesTheWholeBitmapToThePlaceClipped)
{
    // Each pixel's red tells its column and its green its row, so a shifted or flipped copy would
    // show.
    HBITMAP bitmap = LoadTestBitmap(9004, 3, 2, [](int x, int y) { return RGB(10 * x, 20 * y, 30); });
    HDC target = CreateCompatibleDC(nullptr);
    HBITMAP canvas = CreateCompatibleBitmap(target, 4, 4);
    HGDIOBJ before = SelectObject(target, canvas);
    // At x 2 of a 4 pixel wide canvas only two of the three columns fit; the third is clipped.
    BlitBitmap(target, bitmap, 2, 1);
    EXPECT_EQ(GetPixel(target, 2, 1), RGB(0, 0, 30));
    // Canvas (3, 2) is bitmap pixel (1, 1): red 10 * 1, green 20 * 1.
    EXPECT_EQ(GetPixel(target, 3, 2), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(target, 1, 1), RGB(0, 0, 0)); // left of it: untouched
    BlitBitmap(target, nullptr, 0, 0);               // copies nothing
    EXPECT_EQ(GetPixel(target, 0, 0), RGB(0, 0, 0));
    // The canvas is released from the device context first, so that its deletion can succeed.
    SelectObject(target, before);
    DeleteDC(target);
    EXPECT_TRUE(DeleteObject(canvas));
    EXPECT_TRUE(DeleteObject(bitmap)); // deselected again after the blit
}
} // namespace
