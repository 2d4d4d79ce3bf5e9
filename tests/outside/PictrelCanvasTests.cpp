// The canvas library's drawing, loaded by file name: a canvas writes only what
// may have changed when it fills or clears, and must end with the same pixels
// as one that writes everything, and show the same when blitted onto a window.
// The one that writes everything is a second canvas whose rows are all handed
// out (GetBits) before every step: a row handed out may hold anything, so
// nothing about it is known.
#include "platform/include/PlatformControl.h"
#include "tests/common/BmpFile.h"
#include "tests/common/PictrelSurface.h"
#include "tests/common/PlainWindow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace {
using Surface = test::PictrelSurface;

// The first pixel where the two differ, as "x,y", or "" when none does. The
// tracked one is read through a copy: handing out its rows would make it
// forget what it knows.
std::string FirstDifference(Surface& tracked, Surface& copy, ICanvas* plain)
{
    const int width = plain->GetWidth();
    copy.bitmap->CopyRect(0, 0, width, plain->GetHeight(), tracked.bitmap, 0, 0, 0);
    for (int y = 0; y < plain->GetHeight(); ++y)
    {
        const WORD* rowA = copy.canvas->GetBits(y);
        const WORD* rowB = plain->GetBits(y);
        for (int x = 0; x < width; ++x)
            if (rowA[x] != rowB[x])
                return std::to_string(x) + "," + std::to_string(y);
    }
    return "";
}

// A window a little larger than the canvas, to blit the tracked canvas onto.
// A blit sends what the canvas knows to hold one colour as fills, the rest as
// pixels: the window must end up as if every pixel had been sent.
class BlitTarget
{
  public:
    bool Make(int width, int height)
    {
        m_window =
            test::PlainWindow("CanvasBlitTarget", WS_POPUP, 0, 0, width + 2 * kMargin, height + 2 * kMargin);
        m_clip = CreateRectRgn(kMargin, 0, kMargin + width / 2 + 1, height + kMargin);
        HRGN other = CreateRectRgn(0, height / 2, width + 2 * kMargin, height / 2 + 2);
        CombineRgn(m_clip, m_clip, other, RGN_OR);
        DeleteObject(other);
        return m_window && m_clip;
    }
    ~BlitTarget()
    {
        if (m_window)
            DestroyWindow(m_window);
        if (m_clip)
            DeleteObject(m_clip);
    }

    // Blits the source rectangle (x, y, width, height) of tracked to (atX,
    // atY), through the clip when asked, and checks every pixel of the window
    // against plain's. The first pixel that differs as "x,y", or "".
    std::string Blit(ICanvas* tracked, ICanvas* plain, int x, int y, int width, int height, int atX, int atY,
                     bool clipped)
    {
        const PlatformWindowPixels before = PlatformReadWindowPixels(m_window);
        HDC dc = GetDC(m_window);
        if (clipped)
            SelectClipRgn(dc, m_clip);
        tracked->BlitToDC(dc, atX, atY, x, y, width, height);
        ReleaseDC(m_window, dc);
        const PlatformWindowPixels after = PlatformReadWindowPixels(m_window);
        for (int wy = 0; wy < after.height; ++wy)
            for (int wx = 0; wx < after.width; ++wx)
            {
                const int fromX = wx - atX + x, fromY = wy - atY + y;
                const bool shown = wx >= atX && wx < atX + width && wy >= atY && wy < atY + height &&
                                   fromX >= 0 && fromX < plain->GetWidth() && fromY >= 0 &&
                                   fromY < plain->GetHeight() && (!clipped || PtInRegion(m_clip, wx, wy));
                const size_t at = static_cast<size_t>(wy) * static_cast<size_t>(after.width) + wx;
                const uint16_t expected = shown                   ? plain->GetBits(fromY)[fromX]
                                          : before.pixels.empty() ? 0
                                                                  : before.pixels[at];
                if (after.pixels[at] != expected)
                    return std::to_string(wx) + "," + std::to_string(wy);
            }
        return "";
    }

    static const int kMargin = 8;

  private:
    HWND m_window = nullptr;
    HRGN m_clip = nullptr;
};

struct Size
{
    int width, height;
};

class CanvasWritesWhatChanged : public ::testing::TestWithParam<Size>
{
};

TEST_P(CanvasWritesWhatChanged, EndsWithThePixelsOfACanvasThatWritesEverything)
{
    const Size size = GetParam();
    Surface tracked, plain, copy, sprite;
    BlitTarget target;
    ASSERT_TRUE(target.Make(size.width, size.height));
    ASSERT_TRUE(tracked.Make(size.width, size.height));
    ASSERT_TRUE(plain.Make(size.width, size.height));
    ASSERT_TRUE(copy.Make(size.width, size.height));
    // A small picture with transparent pixels, and one to copy from.
    ASSERT_TRUE(sprite.Make(37, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 37; ++x)
            sprite.canvas->GetBits(y)[x] =
                (x * 7 + y) % 5 == 0 ? PICTREL_TRANSPARENT : static_cast<WORD>(x * 97 + y);

    // Few colours, so that fills often meet a row that already has theirs.
    const WORD colours[] = {0, 0x1234, 0xFFFF, 0x07E0};
    // The blits draw from a generator of their own: the steps stay the same.
    std::mt19937 random(size.width * 31 + size.height), blitRandom(size.height * 31 + size.width);
    auto from = [](std::mt19937& generator) {
        return [&generator](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(generator);
        };
    };
    auto any = from(random), anyBlit = from(blitRandom);
    auto edgeOf = [](auto pick) {
        return [pick](int side) mutable {
            // Mostly inside, sometimes off either end, often on a block's border.
            switch (pick(0, 5))
            {
            case 0:
                return pick(-40, 0);
            case 1:
                return side + pick(0, 40);
            case 2:
                return pick(0, side / 16 + 1) * 16 + pick(-1, 1);
            default:
                return pick(0, side);
            }
        };
    };
    auto edge = edgeOf(any), edgeBlit = edgeOf(anyBlit);
    for (int step = 0; step < 1500; ++step)
    {
        for (int y = 0; y < size.height; ++y)
            plain.canvas->GetBits(y);
        const int kind = any(0, 9);
        int left = edge(size.width), right = edge(size.width), top = edge(size.height),
            bottom = edge(size.height);
        if (any(0, 3) == 0) // whole rows
        {
            left = any(-5, 0);
            right = size.width + any(0, 5);
        }
        const RECT rect = {left, top, right, bottom};
        const WORD colour = colours[any(0, 3)];
        const int fromX = any(-3, 10), fromY = any(-2, 3);
        std::string what;
        for (Surface* s : {&tracked, &plain})
            switch (kind)
            {
            case 0:
                s->canvas->Clear();
                what = "clear";
                break;
            case 1:
                s->canvas->FillRect(&rect, colour, 3, 100);
                what = "blend";
                break;
            case 2:
                s->canvas->DrawBitmap(left, top, sprite.bitmap);
                what = "bitmap";
                break;
            case 3:
                s->bitmap->CopyRect(left, top, right - left, bottom - top, sprite.bitmap, fromX, fromY, 0);
                what = "copy";
                break;
            case 4:
                s->canvas->DrawText(left, top, step % 2 ? "Hp 100" : "\xC0\xC7\xCD\xF5 7", colour);
                what = "text";
                break;
            case 5:
                if (WORD* row = s->canvas->GetBits(step % size.height))
                    row[step % size.width] = static_cast<WORD>(step);
                what = "row";
                break;
            default:
                s->canvas->FillRect(&rect, colour, kind == 6 ? 0 : 3, 255);
                what = "fill";
                break;
            }
        ASSERT_EQ(FirstDifference(tracked, copy, plain.canvas), "")
            << "after step " << step << " (" << what << " " << left << "," << top << "," << right << ","
            << bottom << ")";
        // Blitted before its pixels are read: reading them through a copy
        // leaves what it knows in place, but a blit should not need that.
        if (step % 3 == 0)
        {
            const int x = edgeBlit(size.width), y = edgeBlit(size.height);
            const int width = anyBlit(0, 3) == 0 ? size.width : anyBlit(1, size.width + 20);
            const int height = anyBlit(0, 3) == 0 ? size.height : anyBlit(1, size.height + 4);
            const int atX = anyBlit(-4, BlitTarget::kMargin + 4), atY = anyBlit(-4, BlitTarget::kMargin + 4);
            ASSERT_EQ(target.Blit(tracked.canvas, plain.canvas, x, y, width, height, atX, atY, step % 2 == 0),
                      "")
                << "blit after step " << step << " of " << x << "," << y << " " << width << "x" << height
                << " to " << atX << "," << atY;
        }
    }
}

// Widths on each side of one block, of a block's size, and past 64 blocks of
// the smallest size (the blocks grow).
INSTANTIATE_TEST_SUITE_P(Sizes, CanvasWritesWhatChanged,
                         ::testing::Values(Size{1, 3}, Size{15, 4}, Size{16, 4}, Size{17, 5}, Size{100, 9},
                                           Size{1024, 6}, Size{1025, 6}, Size{3001, 4}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// A bitmap read from a file holds its pictures' pixels, not the black of a new
// one: clearing it clears every pixel.
TEST(CanvasClear, ClearsABitmapReadFromAFile)
{
    Surface surface;
    ASSERT_TRUE(surface.Make(3, 2));
    const std::string file = test::BmpBytes(3, 2, [](int, int) { return 0xFFFFFFu; });
    ASSERT_TRUE(surface.bitmap->LoadFromMemory(file.data(), static_cast<DWORD>(file.size())));
    ASSERT_EQ(surface.canvas->GetBits(1)[2], 0xFFFF);
    surface.canvas->Clear();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(surface.canvas->GetBits(y)[x], 0) << x << "," << y;
}
} // namespace
