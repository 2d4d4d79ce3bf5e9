// The main window of each layout: frameless, centred, shaped by its region
// bitmap, its client area exactly the game's size inside the skin, the
// skin painted around it with the caption buttons.
#include "shell/CFrameButtons.h"
#include "shell/FrameRegion.h"
#include "tests/shell/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {
struct LayoutCase
{
    const char* name;
    int clientType;
    RECT window;    // on the 1024x768 screen
    POINT clientAt; // screen
    SIZE_T clientWidth;
    SIZE_T clientHeight;
    int regionBitmap;
    int frameBitmap;
    int firstButtonX;
    int buttonY;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

const LayoutCase kLayouts[] = {
    {"Layout800", 1, {79, 50, 945, 718}, {112, 88}, 800, 600, 232, 231, 770, 20},
    // Larger than the screen: held at its corner.
    {"Layout1024", 2, {0, 0, 1089, 830}, {33, 38}, 1024, 768, 244, 245, 1004, 19},
};

class MainWindowLayout : public ::testing::TestWithParam<LayoutCase>
{
};

int CheckLayout(const LayoutCase& c)
{
    HWND window = window::MakeMainWindow(c.clientType);
    if (!window)
        return 1;
    char title[64];
    GetWindowTextA(window, title, sizeof title);
    if (std::string(title) != "PelkVarnel")
        return 2;
    DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    if ((style & (WS_CAPTION | WS_THICKFRAME)) ||
        (style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS)) !=
            (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS))
        return 3;
    RECT rect, client;
    GetWindowRect(window, &rect);
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    if (rect.left != c.window.left || rect.top != c.window.top || rect.right != c.window.right ||
        rect.bottom != c.window.bottom)
        return 4;
    if (client.right != static_cast<LONG>(c.clientWidth) ||
        client.bottom != static_cast<LONG>(c.clientHeight) || origin.x != c.clientAt.x ||
        origin.y != c.clientAt.y)
        return 5;

    // Shaped by exactly the region its bitmap gives.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(window, shape) != COMPLEXREGION)
        return 6;
    HBITMAP bitmap = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(c.regionBitmap));
    HRGN expected = BitmapToRegion(bitmap, RGB(255, 255, 255));
    if (!EqualRgn(shape, expected))
        return 7;

    // The caption buttons: minimise, maximise, close, 20 pixels apart, 16x16.
    if (g_FrameButtons.m_Buttons.size() != 3)
        return 8;
    for (int i = 0; i < 3; ++i)
    {
        const SFRAME_BUTTON& b = *g_FrameButtons.m_Buttons[i];
        if (b.rect.left != c.firstButtonX + 20 * i || b.rect.top != c.buttonY ||
            b.rect.right != b.rect.left + 16 || b.rect.bottom != b.rect.top + 16 || !b.hNormal ||
            !b.hPressed || b.nState != 0)
            return 9;
    }
    if (g_FrameButtons.m_Buttons[0]->nNormalId != 237 || g_FrameButtons.m_Buttons[1]->nPressedId != 236 ||
        g_FrameButtons.m_Buttons[2]->nNormalId != 233)
        return 10;

    // It cannot be resized.
    MINMAXINFO limits = {};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    LONG width = c.window.right - c.window.left, height = c.window.bottom - c.window.top;
    if (limits.ptMaxSize.x != width || limits.ptMinTrackSize.y != height || limits.ptMaxTrackSize.x != width)
        return 11;
    return 0;
}

TEST_P(MainWindowLayout, IsFramelessCentredAndShapedWithItsButtons)
{
    const LayoutCase& c = GetParam();
    test::ChildResult failed = test::RunInChild([&] { return CheckLayout(c); });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, MainWindowLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(MainWindow, BothLayoutsInOneProcessKeepTheirOwnClientAreas)
{
    test::ChildResult failed = test::RunInChild([] {
        g_hInstance = GetModuleHandleA(nullptr);
        HWND small = CreateMainWindow800(g_hInstance);
        HWND large = CreateMainWindow1024(g_hInstance);
        RECT a, b;
        GetClientRect(small, &a);
        GetClientRect(large, &b);
        return small && large && a.right == 800 && a.bottom == 600 && b.right == 1024 && b.bottom == 768 ? 0
                                                                                                         : 1;
    });
    EXPECT_EQ(failed, 0);
}

TEST(MainWindow, WithoutItsPicturesItStaysRectangularAndCentred)
{
    test::ChildResult failed = test::RunInChild([] {
        g.m_nClientType = 1;
        g_hInstance = nullptr; // no module to load the pictures from
        HWND window = CreateMainWindow800(GetModuleHandleA(nullptr));
        if (!window)
            return 1;
        HRGN shape = CreateRectRgn(0, 0, 0, 0);
        RECT rect;
        GetWindowRect(window, &rect);
        if (GetWindowRgn(window, shape) != RGN_ERROR || rect.left != 79 || rect.top != 50)
            return 2;
        // Buttons without pictures draw nothing.
        HDC dc = GetWindowDC(window);
        g_FrameButtons.DrawAll(dc);
        ReleaseDC(window, dc);
        return g_FrameButtons.m_Buttons.size() == 3 && !g_FrameButtons.m_Buttons[0]->hNormal ? 0 : 3;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

uint16_t As565(COLORREF c)
{
    return static_cast<uint16_t>(((GetRValue(c) >> 3) << 11) | ((GetGValue(c) >> 2) << 5) |
                                 (GetBValue(c) >> 3));
}

TEST(MainWindow, PaintsItsSkinAroundTheClientAreaAndInsideItsShape)
{
    test::ChildResult failed = test::RunInChild([] {
        HWND window = window::MakeActiveMainWindow(1);
        // The game's picture first, so that the frame must leave it alone.
        HDC clientDc = GetDC(window);
        HDC source = CreateCompatibleDC(clientDc);
        HBITMAP picture = CreateCompatibleBitmap(source, 800, 600);
        HGDIOBJ before = SelectObject(source, picture);
        BitBlt(source, 0, 0, 800, 600, nullptr, 0, 0, WHITENESS);
        BitBlt(clientDc, 0, 0, 800, 600, source, 0, 0, SRCCOPY);
        SelectObject(source, before);
        DeleteDC(source);
        ReleaseDC(window, clientDc);

        SendMessageA(window, WM_NCPAINT, 1, 0);
        PlatformWindowPixels frame = PlatformReadWindowFrame(window);
        if (frame.width != 866 || frame.height != 668)
            return 1;
        auto at = [&](int x, int y) { return frame.pixels[static_cast<size_t>(y) * frame.width + x]; };
        HBITMAP skin = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(231));
        HBITMAP button = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(233));
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, skin);
        int wrong = 0;
        for (POINT p : {POINT{20, 5}, POINT{45, 20}, POINT{10, 300}, POINT{850, 650}, POINT{400, 640}})
            wrong += at(p.x, p.y) != As565(GetPixel(dc, p.x, p.y));
        SelectObject(dc, button);
        wrong += at(810 + 8, 20 + 1) != As565(GetPixel(dc, 8, 1)); // the close button over the skin
        SelectObject(dc, old);
        DeleteDC(dc);
        if (wrong)
            return 2;
        if (at(33, 38) != 0xFFFF || at(832, 637) != 0xFFFF) // the game's picture stays
            return 3;
        return at(0, 0) == 0 && at(865, 0) == 0 ? 0 : 4; // the cut corners are not the window's
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(MainWindow, TheFrameDragsTheWindowAndTheClientAreaDoesNot)
{
    test::ChildResult failed = test::RunInChild([] {
        HWND window = window::MakeActiveMainWindow(1);
        const POINT points[] = {{5, 5}, {10, 300}, {850, 650}, {33, 38}, {400, 300}, {832, 637}};
        const LRESULT expected[] = {HTCAPTION, HTCAPTION, HTCAPTION, HTCLIENT, HTCLIENT, HTCLIENT};
        for (size_t i = 0; i < 6; ++i)
            if (SendMessageA(window, WM_NCHITTEST, 0,
                             window::ScreenPointOf(window, points[i].x, points[i].y)) != expected[i])
                return static_cast<int>(i) + 1;
        return 0;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
