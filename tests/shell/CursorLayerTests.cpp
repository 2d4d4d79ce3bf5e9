// The software cursor on the frame and on the window, through the real
// window-system and canvas libraries: the frame step's update and the cursor
// thread's update called directly, one at a time.
#include "tests/shell/ChatTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using chat::HandCovers;
using chat::kHandColour;

// The frame's own picture: never the cursor's colour.
uint16_t Pattern(int x, int y)
{
    return static_cast<uint16_t>((((x + 2 * y) & 0x3F) << 5) | (x & 0x1F));
}

// What the window shows with the frame and the cursor at (mx, my): the
// mismatching pixels of the client area's rectangle.
int Mismatches(const PlatformWindowPixels& shown, int mx, int my, RECT area)
{
    int wrong = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            wrong += chat::PixelAt(shown, x, y) != (HandCovers(mx, my, x, y) ? kHandColour : Pattern(x, y));
    return wrong;
}

const RECT kWhole800 = {0, 0, 800, 600};

// A main window, the cursor layer with its save bitmap, and one frame drawn
// and shown with the mouse at (400, 300), as the frame step does it.
struct Shown
{
    ICanvas* frame = nullptr;

    bool SetUp(int clientType = 1, bool withHand = true)
    {
        char folder[MAX_PATH];
        GetCurrentDirectoryA(sizeof folder, folder);
        if (withHand)
            chat::WriteHand(folder);
        chat::SetUpMainWindow(clientType);
        const int width = clientType == 1 ? 800 : 1024, height = clientType == 1 ? 600 : 768;
        frame = chat::MakeCanvas(width, height, Pattern);
        g_bWindowActive = TRUE;
        return frame && g_GameApp.m_cd.Create(nullptr);
    }
    void DrawFrame()
    {
        g_CriticalSection.lock();
        g_GameApp.m_cd.SetCanvas(frame);
        g_GameApp.m_cd.UpdateOnCanvas(frame);
        g_GameApp.m_cd.Present(frame);
        g_GameApp.m_cd.m_bFrameDrawn = TRUE;
        g_CriticalSection.unlock();
    }
    void UpdateOnWindow()
    {
        g_CriticalSection.lock();
        g_GameApp.m_cd.UpdateOnWindow();
        g_CriticalSection.unlock();
    }
};

struct ShownOptions
{
    int clientType = 1;
    bool withHand = true;
};

// Runs body in a child, in the folder of root, with the frame shown as
// Shown sets it up; body checks with EXPECT_* and ASSERT_*.
test::ChildResult InShown(const test::TempFolder& root, ShownOptions options,
                          const std::function<void(Shown&)>& body)
{
    return test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        Shown shown;
        ASSERT_TRUE(shown.SetUp(options.clientType, options.withHand));
        body(shown);
    });
}

struct PlaceCase
{
    const char* name;
    int clientType;
    POINT windowAt; // screen position of the main window
    POINT mouse;    // relative to the client area's top-left corner
    POINT expected; // in the client area
    RECT rect;
};

const PlaceCase kPlaces[] = {
    {"Centre", 1, {0, 0}, {400, 300}, {400, 300}, {397, 299, 408, 310}},
    {"WindowElsewhere", 1, {100, 50}, {400, 300}, {400, 300}, {397, 299, 408, 310}},
    {"LeftOfAndAboveTheWindow", 1, {0, 0}, {-5, -7}, {0, 0}, {0, 0, 8, 10}},
    {"PastTheRightEdge", 1, {0, 0}, {900, 300}, {800, 300}, {797, 299, 800, 310}},
    {"BelowTheBottom", 1, {0, 0}, {10, 650}, {10, 600}, {7, 599, 18, 600}},
    {"LargeLayoutCorner", 2, {-40, 20}, {2000, 2000}, {1024, 768}, {1021, 767, 1024, 768}},
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class CursorPlace : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(CursorPlace, TheFrameGetsTheCursorAtTheMouseHeldInsideTheClientArea)
{
    const PlaceCase& c = GetParam();
    test::TempFolder root;
    test::ChildResult failed = InShown(root, {c.clientType}, [&](Shown& shown) {
        chat::MoveMainWindow(c.windowAt.x, c.windowAt.y);
        chat::MouseAtClient(c.mouse.x, c.mouse.y);
        g_GameApp.m_cd.UpdateOnCanvas(shown.frame);
        ASSERT_TRUE(chat::Same(g_GameApp.m_cd.m_rcCursor, c.rect));
        // The image (its transparent pixel keeps the frame's) at the point; the thread's last point is its
        // own.
        PlatformWindowPixels pixels = chat::CanvasPixels(shown.frame);
        RECT area = {std::max<LONG>(c.rect.left - 20, 0), std::max<LONG>(c.rect.top - 20, 0),
                     std::min<LONG>(c.rect.right + 20, pixels.width),
                     std::min<LONG>(c.rect.bottom + 20, pixels.height)};
        ASSERT_EQ(Mismatches(pixels, c.expected.x, c.expected.y, area), 0);
        ASSERT_EQ(g_GameApp.m_cd.m_ptLast.x, 0);
        ASSERT_EQ(g_GameApp.m_cd.m_ptLast.y, 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

INSTANTIATE_TEST_SUITE_P(Places, CursorPlace, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(CursorOnWindow, MovesTheCursorRestoringTheFrameAndBlitsOnlyTheOldAndNewPlaces)
{
    test::TempFolder root;
    test::ChildResult failed = InShown(root, {}, [&](Shown& shown) {
        chat::MouseAtClient(400, 300);
        shown.DrawFrame();
        ASSERT_EQ(Mismatches(PlatformReadWindowPixels(g.m_hWnd), 400, 300, kWhole800), 0);
        // A change of the canvas away from the cursor does not reach the window: only the cursor's places are
        // blitted.
        RECT away = {600, 50, 650, 100};
        shown.frame->FillRect(&away, 0x07E0, 0, 255);
        chat::MouseAtClient(420, 310);
        shown.UpdateOnWindow();
        ASSERT_EQ(Mismatches(PlatformReadWindowPixels(g.m_hWnd), 420, 310, kWhole800), 0);
        ASSERT_EQ(g_GameApp.m_cd.m_ptLast.x, 420);
        ASSERT_EQ(g_GameApp.m_cd.m_ptLast.y, 310);
        ASSERT_TRUE(chat::Same(g_GameApp.m_cd.m_rcCursor, {417, 309, 428, 320}));
        // Far away: the old place is the frame again, with nothing left of the cursor.
        chat::MouseAtClient(30, 500);
        shown.UpdateOnWindow();
        ASSERT_EQ(Mismatches(PlatformReadWindowPixels(g.m_hWnd), 30, 500, kWhole800), 0);
        // And the canvas holds the frame with the cursor at its new place only.
        PlatformWindowPixels canvas = chat::CanvasPixels(shown.frame);
        ASSERT_EQ(Mismatches(canvas, 30, 500, {0, 250, 800, 600}), 0);
        ASSERT_EQ(Mismatches(canvas, 30, 500, {300, 250, 500, 350}), 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

struct GuardCase
{
    const char* name;
    void (*condition)();
    bool drawn;
};

const GuardCase kGuards[] = {
    {"Moved", [] {}, true},
    {"InTheChatWindowWithTheIndependentStyle",
     [] {
         CChatMgr::GetInstance().m_bIndependent = true;
         CChatMgr::GetInstance().SetInIndependentChat(true);
     },
     false},
    {"InTheChatWindowWithoutTheIndependentStyle", [] { CChatMgr::GetInstance().SetInIndependentChat(true); },
     true},
    {"IndependentStyleWithTheMouseOutside", [] { CChatMgr::GetInstance().m_bIndependent = true; }, true},
    {"MainWindowMinimised", [] { ShowWindow(g.m_hWnd, SW_MINIMIZE); }, false},
    {"ScreenUpdateOff", [] { g_GameApp.SetScreenUpdate(FALSE); }, false},
    {"NoFrameDrawnYet", [] { g_GameApp.m_cd.m_bFrameDrawn = FALSE; }, false},
    {"ShutdownBegun", [] { g_bRunning = FALSE; }, false},
    {"WindowInactive", [] { g_bWindowActive = FALSE; }, false},
    {"MouseWhereTheThreadLastActed",
     [] {
         g_GameApp.m_cd.m_ptLast = {420, 310};
     },
     false},
    {"NoCanvasYet", [] { g_GameApp.m_cd.m_pCanvas = nullptr; }, false},
};

void PrintTo(const GuardCase& c, std::ostream* os)
{
    *os << c.name;
}

class CursorGuard : public ::testing::TestWithParam<GuardCase>
{
};

TEST_P(CursorGuard, TheWindowShowsTheMoveOnlyWhenNothingStopsIt)
{
    const GuardCase& c = GetParam();
    test::TempFolder root;
    test::ChildResult failed = InShown(root, {}, [&](Shown& shown) {
        chat::MouseAtClient(400, 300);
        shown.DrawFrame();
        c.condition();
        chat::MouseAtClient(420, 310);
        shown.UpdateOnWindow();
        PlatformWindowPixels window = PlatformReadWindowPixels(g.m_hWnd);
        if (c.drawn)
        {
            ASSERT_EQ(Mismatches(window, 420, 310, kWhole800), 0);
            return;
        }
        ASSERT_EQ(Mismatches(window, 400, 300, kWhole800), 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Conditions, CursorGuard, ::testing::ValuesIn(kGuards),
                         [](const ::testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

TEST(CursorOnWindow, WithScreenUpdateOffFramesStillGetTheCursorButNothingReachesTheWindow)
{
    test::TempFolder root;
    test::ChildResult failed = InShown(root, {}, [&](Shown& shown) {
        g_GameApp.SetScreenUpdate(FALSE);
        chat::MouseAtClient(400, 300);
        shown.DrawFrame();
        chat::MouseAtClient(410, 320);
        shown.UpdateOnWindow();
        ASSERT_TRUE(PlatformReadWindowPixels(g.m_hWnd).pixels.empty());
        ASSERT_EQ(Mismatches(chat::CanvasPixels(shown.frame), 400, 300, {350, 250, 450, 350}), 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(CursorOnWindow, WithoutACursorImageNothingIsDrawnAndNothingFails)
{
    test::TempFolder root;
    test::ChildResult failed = InShown(root, {1, false}, [&](Shown& shown) {
        chat::MouseAtClient(400, 300);
        shown.DrawFrame();
        chat::MouseAtClient(420, 310);
        shown.UpdateOnWindow();
        // No cursor anywhere: the frame as drawn, on the canvas and on the window.
        ASSERT_FALSE(XDesktop::GetInstance()->GetCurrentCursor());
        ASSERT_EQ(Mismatches(PlatformReadWindowPixels(g.m_hWnd), -100, -100, kWhole800), 0);
        ASSERT_EQ(Mismatches(chat::CanvasPixels(shown.frame), -100, -100, kWhole800), 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
TEST(CursorOnWindow, ACursorLargerThanTheSaveBitmapIsCutNeverWrittenPastIt)
{
    test::TempFolder root;
    chat::WriteBinary(root / "Data/Pic/Cursor/Hand.tga",
                      chat::TgaBytes(120, 120, [](int, int) -> uint32_t { return 0xFF0080FFu; }));
    test::ChildResult failed = InShown(root, {1, false}, [&](Shown& shown) {
        chat::MouseAtClient(400, 300);
        shown.DrawFrame();
        chat::MouseAtClient(200, 200);
        shown.UpdateOnWindow();
        // The image's point (30, 0) is on the mouse; only the first 100x100 of its old place come back.
        PlatformWindowPixels window = PlatformReadWindowPixels(g.m_hWnd);
        ASSERT_EQ(chat::PixelAt(window, 200, 200), kHandColour);
        ASSERT_EQ(chat::PixelAt(window, 171, 319), kHandColour);
        ASSERT_EQ(chat::PixelAt(window, 400 - 30 + 1, 300 + 1), Pattern(400 - 30 + 1, 300 + 1));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
