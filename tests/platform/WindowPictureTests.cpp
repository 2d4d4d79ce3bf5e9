// The pictures of the windows as files: what a window shows, decoded back.
#include "platform/include/PlatformControl.h"
#include "tests/common/PlainWindow.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {
// WS_POPUP without a border or caption style gives a window that is all client area, so a blit of
// width by height covers it entirely.
HWND ShownWindow(const char* className, int width, int height)
{
    return test::PlainWindow(className, WS_POPUP | WS_VISIBLE, 5, 7, width, height);
}

// Every RGB565 value class: black, white, each channel at its ends, mixed values.
std::vector<uint16_t> KnownPixels(int width, int height)
{
    const uint16_t samples[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F,
                                0x8410, 0x0841, 0x7BEF, 0x1234, 0xABCD};
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
    // The ten samples repeat, and XOR with the number of the repeat keeps the runs apart: pixel 3
    // is 0x07E0 and pixel 13 is 0x07E1. A picture shifted by ten pixels would therefore not
    // compare equal.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint16_t>(samples[i % 10] ^ static_cast<uint16_t>(i / 10));
    return pixels;
}

void Blit(HWND window, const std::vector<uint16_t>& pixels, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height marks the rows as running from top to bottom, so pixels[0] is the top left
    // corner. A positive one would show the frame upside down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 16;
    // Plain 16-bit BI_RGB means five bits per channel. The explicit masks are what makes green six
    // bits wide, as the pixel values here assume.
    info.bmiHeader.biCompression = BI_BITFIELDS;
    const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
    memcpy(info.bmiColors, masks, sizeof masks);
    HDC dc = GetDC(window);
    SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(window, dc);
}

// 5 and 6 bits widened to 8 by repeating their high bits.
void ExpectSamePixels(const test::PngImage& image, const std::vector<uint16_t>& pixels)
{
    // The size has to match before the loop, which indexes three bytes of the image for each
    // pixel.
    ASSERT_EQ(image.rgb.size(), pixels.size() * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        unsigned r = pixels[i] >> 11, g = (pixels[i] >> 5) & 0x3F, b = pixels[i] & 0x1F;
        // 0x8410 splits into 16, 32 and 16, which widen to 132, 130 and 132. The full values 31
        // and 63 both become 255, so white stays white.
        unsigned expected[3] = {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(image.rgb[i * 3 + c], expected[c]) << "pixel " << i << " channel " << c;
    }
}

TEST(WindowPictures, AShownWindowIsSavedWithItsPixels)
{
    test::TempFolder folder;
    HWND window = ShownWindow("PictureClass", 37, 23);
    ASSERT_NE(window, nullptr);
    std::vector<uint16_t> pixels = KnownPixels(37, 23);
    Blit(window, pixels, 37, 23);
    // Reading the window back first separates a failed blit from a fault in writing or decoding
    // the picture.
    ASSERT_EQ(PlatformReadWindowPixels(window).pixels, pixels);

    EXPECT_EQ(PlatformSaveWindowPictures(folder.Path().c_str()), 1);
    test::PngImage image;
    ASSERT_TRUE(test::ReadPng(folder / "window-1.png", image));
    EXPECT_EQ(image.width, 37);
    EXPECT_EQ(image.height, 23);
    ExpectSamePixels(image, pixels);

    // Hidden, never drawn or child windows leave no picture.
    ShowWindow(window, SW_HIDE);
    // This window is visible but was never blitted to, while the first one has pixels but is
    // hidden. Each misses one of the two conditions, so the count is 0.
    ShownWindow("UndrawnClass", 10, 10);
    test::TempFolder second;
    EXPECT_EQ(PlatformSaveWindowPictures(second.Path().c_str()), 0);
    DestroyWindow(window);
}

TEST(WindowPictures, AMissingFolderIsTracedAndNothingElseHappens)
{
    test::TempFolder folder;
    HWND window = ShownWindow("MissingFolderClass", 4, 4);
    Blit(window, KnownPixels(4, 4), 4, 4);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlatformSaveWindowPictures((folder / "absent").c_str()), 0);
    std::string trace = testing::internal::GetCapturedStderr();
    // The division binds tighter than the plus, so the path is joined first and the text is then
    // put in front of it.
    EXPECT_NE(trace.find("Window picture " + folder / "absent/window-1.png" + " not written"),
              std::string::npos)
        << trace;
    EXPECT_FALSE(test::FileExists(folder / "absent"));
    DestroyWindow(window);
}

// The window is already gone when the child ends, and nothing here calls
// PlatformSaveWindowPictures: the environment variable alone asks for the picture, which must hold
// the last frame drawn before DestroyWindow.
TEST(WindowPictures, AWindowDestroyedWhileShownLeavesItsLastFrameAtExit)
{
    test::TempFolder folder;
    test::ChildResult result = test::RunInChild([&] {
        setenv("PLATFORM_SAVE_WINDOWS", folder.Path().c_str(), 1);
        HWND window = ShownWindow("ClosedClass", 16, 9);
        Blit(window, KnownPixels(16, 9), 16, 9);
        DestroyWindow(window);
        // The normal exit is the step under test. The return after it is not reached and only
        // gives the lambda its int result.
        exit(0);
        return 0;
    });
    EXPECT_EQ(result, 0);
    test::PngImage image;
    ASSERT_TRUE(test::ReadPng(folder / "window-1.png", image));
    EXPECT_EQ(image.width, 16);
    ExpectSamePixels(image, KnownPixels(16, 9));
}
// Each thread presents whole frames of one colour; what is read, and what a
// blit from the window to itself leaves, is always one whole frame.
TEST(WindowPictures, FramesPresentedFromOtherThreadsAreReadWhole)
{
    const int width = 64, height = 48;
    HWND window = ShownWindow("ThreadsClass", width, height);
    ASSERT_NE(window, nullptr);
    const uint16_t colours[2] = {0x1234, 0xABCD};
    std::vector<std::thread> presenters;
    // The colour is captured by value because the loop variable changes while the threads run. The
    // rest is captured by reference, which holds because the threads are joined before the test
    // ends.
    for (uint16_t colour : colours)
        presenters.emplace_back([&, colour] {
            std::vector<uint16_t> frame(static_cast<size_t>(width) * height, colour);
            for (int i = 0; i < 300; ++i)
                Blit(window, frame, width, height);
        });
    // Checked after the joins: a failed assertion must not leave a thread running.
    bool blitted = true;
    // Holds the round of the first bad read, or -1 while there is none; the loop stops at the
    // first one.
    int torn = -1;
    for (int i = 0; i < 300 && torn < 0; ++i)
    {
        HDC dc = GetDC(window);
        blitted = blitted && BitBlt(dc, 0, 0, width, height, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
        PlatformWindowPixels read = PlatformReadWindowPixels(window);
        // Black (0) is accepted below because a read can come before either thread has drawn. The
        // 1 for an empty read avoids indexing an empty vector and is not an accepted colour.
        const uint16_t first = read.pixels.empty() ? 1 : read.pixels[0];
        if (read.pixels.size() != static_cast<size_t>(width) * height ||
            (first != 0 && first != colours[0] && first != colours[1]) ||
            std::count(read.pixels.begin(), read.pixels.end(), first) !=
                static_cast<long>(read.pixels.size()))
            torn = i;
    }
    for (std::thread& presenter : presenters)
        presenter.join();
    EXPECT_TRUE(blitted);
    EXPECT_EQ(torn, -1) << "a torn frame";
    DestroyWindow(window);
}
} // namespace
