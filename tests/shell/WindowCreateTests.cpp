// The main window of each layout: frameless, centred, shaped by its region
// bitmap, its client area exactly the game's size inside the skin, the
// skin painted around it with the caption buttons.
#include "shell/CFrameButtons.h"
#include "shell/FrameRegion.h"
#include "tests/shell/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {
// One main window as it should appear. The window rectangle and clientAt are screen positions,
// while the button positions count from the window's own corner.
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

// The first window is 866x668, so centring gives (1024 - 866) / 2 = 79 and (768 - 668) / 2 = 50.
// Its client area starts 33 and 38 pixels inside, at 112, 88. The second is 1089 wide, and
// centring would give a negative position, so it stands at 0, 0.
const LayoutCase kLayouts[] = {
    {"Layout800", 1, {79, 50, 945, 718}, {112, 88}, 800, 600, 232, 231, 770, 20},
    // Larger than the screen: held at its corner.
    {"Layout1024", 2, {0, 0, 1089, 830}, {33, 38}, 1024, 768, 244, 245, 1004, 19},
};

class MainWindowLayout : public ::testing::TestWithParam<LayoutCase>
{
};

// Meant to run in a child process, through RunChecksInChild. The steps build on each other: the
// window comes first, and the later checks read its handle and the global g_FrameButtons that were
// filled while it was made.
void CheckLayout(const LayoutCase& c)
{
    HWND window = window::MakeMainWindow(c.clientType);
    ASSERT_TRUE(window);
    char title[64];
    GetWindowTextA(window, title, sizeof title);
    ASSERT_EQ(std::string(title), "PelkVarnel");
    DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    // No caption and no sizing border, yet the system menu and the minimise and maximise styles
    // must be there.
    ASSERT_FALSE(style & (WS_CAPTION | WS_THICKFRAME));
    ASSERT_EQ((style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS)),
              (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    RECT rect, client;
    GetWindowRect(window, &rect);
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    // The client area's own corner, turned into a screen position. GetClientRect cannot give this,
    // since its rectangle starts at 0, 0.
    ClientToScreen(window, &origin);
    ASSERT_EQ(rect.left, c.window.left);
    ASSERT_EQ(rect.top, c.window.top);
    ASSERT_EQ(rect.right, c.window.right);
    ASSERT_EQ(rect.bottom, c.window.bottom);
    ASSERT_EQ(client.right, static_cast<LONG>(c.clientWidth));
    ASSERT_EQ(client.bottom, static_cast<LONG>(c.clientHeight));
    ASSERT_EQ(origin.x, c.clientAt.x);
    ASSERT_EQ(origin.y, c.clientAt.y);

    // Shaped by exactly the region its bitmap gives.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies into a region that already exists, hence the empty one made before.
    // COMPLEXREGION means more than one rectangle, so a plain rectangular window fails here
    // already.
    ASSERT_EQ(GetWindowRgn(window, shape), COMPLEXREGION);
    HBITMAP bitmap = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(c.regionBitmap));
    HRGN expected = BitmapToRegion(bitmap, RGB(255, 255, 255));
    ASSERT_TRUE(EqualRgn(shape, expected));

    // The caption buttons: minimise, maximise, close, 20 pixels apart, 16x16.
    ASSERT_EQ(g_FrameButtons.m_Buttons.size(), 3);
    // For the first layout the left edges are 770, 790 and 810. The painting test below relies on
    // 810 for the close button.
    for (int i = 0; i < 3; ++i)
    {
        const SFRAME_BUTTON& b = *g_FrameButtons.m_Buttons[i];
        ASSERT_EQ(b.rect.left, c.firstButtonX + 20 * i);
        ASSERT_EQ(b.rect.top, c.buttonY);
        ASSERT_EQ(b.rect.right, b.rect.left + 16);
        ASSERT_EQ(b.rect.bottom, b.rect.top + 16);
        ASSERT_TRUE(b.hNormal);
        ASSERT_TRUE(b.hPressed);
        ASSERT_EQ(b.nState, 0);
    }
    ASSERT_EQ(g_FrameButtons.m_Buttons[0]->nNormalId, 237);
    ASSERT_EQ(g_FrameButtons.m_Buttons[1]->nPressedId, 236);
    ASSERT_EQ(g_FrameButtons.m_Buttons[2]->nNormalId, 233);

    // It cannot be resized.
    MINMAXINFO limits = {};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // Taken from the expected rectangle, 866x668 for the first layout. The smallest and the
    // largest tracking size must both match it, which leaves no room for resizing.
    LONG width = c.window.right - c.window.left, height = c.window.bottom - c.window.top;
    ASSERT_EQ(limits.ptMaxSize.x, width);
    ASSERT_EQ(limits.ptMinTrackSize.y, height);
    ASSERT_EQ(limits.ptMaxTrackSize.x, width);
}

// Each layout gets a process of its own, because the window code works on globals such as
// g_hInstance and g_FrameButtons. A result of 0 means that the checks held.
TEST_P(MainWindowLayout, IsFramelessCentredAndShapedWithItsButtons)
{
    const LayoutCase& c = GetParam();
    test::ChildResult failed = test::RunChecksInChild([&] { CheckLayout(c); });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, MainWindowLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// Both windows exist before either is measured, so a size kept in common for both would show: the
// first would report the second's 1024x768.
TEST(MainWindow, BothLayoutsInOneProcessKeepTheirOwnClientAreas)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        g_hInstance = GetModuleHandleA(nullptr);
        HWND small = CreateMainWindow800(g_hInstance);
        HWND large = CreateMainWindow1024(g_hInstance);
        RECT a, b;
        GetClientRect(small, &a);
        GetClientRect(large, &b);
        ASSERT_TRUE(small);
        ASSERT_TRUE(large);
        ASSERT_EQ(a.right, 800);
        ASSERT_EQ(a.bottom, 600);
        ASSERT_EQ(b.right, 1024);
        ASSERT_EQ(b.bottom, 768);
    });
    EXPECT_EQ(failed, 0);
}

TEST(MainWindow, WithoutItsPicturesItStaysRectangularAndCentred)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        g.m_nClientType = 1;
        // The module handle for the pictures and the one passed to CreateMainWindow800 are
        // separate. With null here, loading finds no bitmap, while the window itself can still be
        // created.
        g_hInstance = nullptr; // no module to load the pictures from
        HWND window = CreateMainWindow800(GetModuleHandleA(nullptr));
        ASSERT_TRUE(window);
        HRGN shape = CreateRectRgn(0, 0, 0, 0);
        RECT rect;
        GetWindowRect(window, &rect);
        // RGN_ERROR is the answer for a window without a region. The position is the same 79, 50
        // as with the pictures, so size and centring do not depend on them.
        ASSERT_EQ(GetWindowRgn(window, shape), RGN_ERROR);
        ASSERT_EQ(rect.left, 79);
        ASSERT_EQ(rect.top, 50);
        // Buttons without pictures draw nothing.
        HDC dc = GetWindowDC(window);
        g_FrameButtons.DrawAll(dc);
        ReleaseDC(window, dc);
        // The three buttons are still in the list, just with null pictures. Drawing must cope with
        // that.
        ASSERT_EQ(g_FrameButtons.m_Buttons.size(), 3);
        ASSERT_FALSE(g_FrameButtons.m_Buttons[0]->hNormal);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// Packs a colour into 16 bits as the frame's pixels hold it: five bits of red, six of green, five
// of blue. White gives 0xFFFF and pure red 0xF800. The low bits are dropped, so colours can only
// be compared after this step.
uint16_t As565(COLORREF c)
{
    return static_cast<uint16_t>(((GetRValue(c) >> 3) << 11) | ((GetGValue(c) >> 2) << 5) |
                                 (GetBValue(c) >> 3));
}

TEST(MainWindow, PaintsItsSkinAroundTheClientAreaAndInsideItsShape)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND window = window::MakeActiveMainWindow(1);
        // The game's picture first, so that the frame must leave it alone.
        HDC clientDc = GetDC(window);
        HDC source = CreateCompatibleDC(clientDc);
        HBITMAP picture = CreateCompatibleBitmap(source, 800, 600);
        HGDIOBJ before = SelectObject(source, picture);
        // WHITENESS needs no source, so the null device context is fine. White becomes 0xFFFF, the
        // value looked for at the end.
        BitBlt(source, 0, 0, 800, 600, nullptr, 0, 0, WHITENESS);
        BitBlt(clientDc, 0, 0, 800, 600, source, 0, 0, SRCCOPY);
        // The old bitmap goes back in before the device context is deleted; a bitmap should not
        // stay selected in it.
        SelectObject(source, before);
        DeleteDC(source);
        ReleaseDC(window, clientDc);

        // A first parameter of 1 asks for the whole frame and not for a region of it.
        SendMessageA(window, WM_NCPAINT, 1, 0);
        PlatformWindowPixels frame = PlatformReadWindowFrame(window);
        ASSERT_EQ(frame.width, 866);
        ASSERT_EQ(frame.height, 668);
        // Rows lie one after another from the top. Positions count from the window's corner, as in
        // the skin bitmap, so the same x and y serve for both.
        auto at = [&](int x, int y) { return frame.pixels[static_cast<size_t>(y) * frame.width + x]; };
        HBITMAP skin = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(231));
        HBITMAP button = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(233));
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, skin);
        int wrong = 0;
        // Points above, left of and below the client area, which covers 33 to 832 across and 38 to
        // 637 down. Misses are counted, so one check covers all of them.
        for (POINT p : {POINT{20, 5}, POINT{45, 20}, POINT{10, 300}, POINT{850, 650}, POINT{400, 640}})
            wrong += at(p.x, p.y) != As565(GetPixel(dc, p.x, p.y));
        SelectObject(dc, button);
        wrong += at(810 + 8, 20 + 1) != As565(GetPixel(dc, 8, 1)); // the close button over the skin
        SelectObject(dc, old);
        DeleteDC(dc);
        ASSERT_FALSE(wrong);
        // The first and last pixel of the client area: 33 + 800 - 1 = 832 and 38 + 600 - 1 = 637.
        // A frame painted one pixel too far inwards would show here.
        ASSERT_EQ(at(33, 38), 0xFFFF);
        ASSERT_EQ(at(832, 637), 0xFFFF); // the game's picture stays
        ASSERT_EQ(at(0, 0), 0);
        ASSERT_EQ(at(865, 0), 0); // the cut corners are not the window's
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(MainWindow, TheFrameDragsTheWindowAndTheClientAreaDoesNot)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND window = window::MakeActiveMainWindow(1);
        // Three points on the skin, then the first, a middle and the last pixel of the client
        // area. HTCAPTION makes the system treat the skin as a title bar and move the window with
        // it.
        const POINT points[] = {{5, 5}, {10, 300}, {850, 650}, {33, 38}, {400, 300}, {832, 637}};
        const LRESULT expected[] = {HTCAPTION, HTCAPTION, HTCAPTION, HTCLIENT, HTCLIENT, HTCLIENT};
        for (size_t i = 0; i < 6; ++i)
            ASSERT_EQ(SendMessageA(window, WM_NCHITTEST, 0,
                                   window::ScreenPointOf(window, points[i].x, points[i].y)),
                      expected[i])
                << "point " << i;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
