// What the independent chat window shows: its background, the panes painted
// by the desktop, the system tooltip beside the mouse and its own cursor, one
// frame late as the two canvases take turns.
#include "tests/shell/ChatTestSupport.h"

#include <gtest/gtest.h>

namespace {
using chat::PixelAt;

// The chat window of the layout beside the main window at (300, 100), so at
// (43, 100), with its canvases, the test background and the test cursor.
bool MakeChatScene(int clientType = 1)
{
    char folder[MAX_PATH];
    GetCurrentDirectoryA(sizeof folder, folder);
    chat::WriteHand(folder);
    chat::WriteChatBackground(folder);
    chat::SetUpMainWindow(clientType);
    MoveWindow(g.m_hWnd, 300, 100, clientType == 1 ? 800 : 1024, clientType == 1 ? 600 : 768, FALSE);
    CChatMgr& manager = CChatMgr::GetInstance();
    manager.CreateCanvases(nullptr);
    return manager.Create(GetModuleHandleA(nullptr), g.m_hWnd) && manager.m_pFront && manager.m_pBack;
}

// The mouse at the chat window's client point, reported by the chat window.
void MouseInChat(int x, int y)
{
    SetCursorPos(43 + x, 100 + y);
    SendMessageA(CChatMgr::GetInstance().GetHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

PlatformWindowPixels Frame()
{
    CChatMgr& manager = CChatMgr::GetInstance();
    manager.OnFrameRender();
    manager.Present();
    return PlatformReadWindowPixels(manager.GetHwnd());
}

TEST(ChatRender, ShowsTheBackgroundThePanesAndTheCursorOneFrameLate)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        chat::Panes panes;
        ASSERT_TRUE(MakeChatScene());
        MouseInChat(100, 200);
        // The first frame shows the canvas drawn before it (none yet) with the cursor.
        PlatformWindowPixels first = Frame();
        ASSERT_EQ(first.width, 290);
        ASSERT_EQ(first.height, 559);
        ASSERT_EQ(PixelAt(first, 5, 5), 0);
        ASSERT_EQ(PixelAt(first, 101, 200), chat::kHandColour);
        ASSERT_EQ(PixelAt(first, 100, 200), 0);
        PlatformWindowPixels second = Frame();
        ASSERT_EQ(PixelAt(second, 0, 0), chat::kBackgroundCorner);
        ASSERT_EQ(PixelAt(second, 5, 5), chat::kBackgroundColour);
        // Each pane's frame at its independent place, with no background of its own.
        ASSERT_EQ(PixelAt(second, 16, 544), panes.normal.GetColour());
        ASSERT_EQ(PixelAt(second, 16, 300), panes.system.GetColour());
        ASSERT_EQ(PixelAt(second, 16, 100), panes.horn.GetColour());
        ASSERT_EQ(PixelAt(second, 150, 450), chat::kBackgroundColour);
        // The cursor's top-left corner at the mouse, its transparent pixel showing the picture.
        ASSERT_EQ(PixelAt(second, 101, 200), chat::kHandColour);
        ASSERT_EQ(PixelAt(second, 108, 208), chat::kHandColour);
        ASSERT_EQ(PixelAt(second, 100, 200), chat::kBackgroundColour);
        ASSERT_EQ(PixelAt(second, 109, 200), chat::kBackgroundColour);
        // Outside the chat window: no cursor drawn.
        MSG away = {g.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
        g_GameApp.OnMessage(&away);
        Frame();
        PlatformWindowPixels outside = Frame();
        ASSERT_EQ(PixelAt(outside, 101, 200), chat::kBackgroundColour);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// The background is kept between frames: frames with nothing changed are the
// same, and it follows a picture that appears and a work folder with another one.
TEST(ChatRender, TheBackgroundStaysTheSameAndFollowsItsPicture)
{
    test::TempFolder root, other;
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root.Path());
        chat::Panes panes;
        if (!MakeChatScene())
            return 1;
        MouseInChat(100, 200);
        Frame();
        PlatformWindowPixels shown = Frame();
        for (int i = 0; i < 3; ++i)
            if (Frame().pixels != shown.pixels)
                return 2;
        // Another work folder: no picture there yet, so black.
        snprintf(g.m_szWorkDir, sizeof g.m_szWorkDir, "%s", other.Path().c_str());
        Frame();
        PlatformWindowPixels black = Frame();
        if (PixelAt(black, 0, 0) != 0 || PixelAt(black, 150, 450) != 0 ||
            PixelAt(black, 16, 544) != panes.normal.GetColour())
            return 3;
        // Its picture appears: red, with the corner of the test picture.
        chat::WriteBinary(other / "Data/Pic/Chat/ChatBk.bmp",
                          chat::BmpBytes(290, 559, [](int x, int y) -> uint32_t {
                              return x == 0 && y == 0 ? 0xFFFF00u : 0xFF0000u;
                          }));
        Frame();
        PlatformWindowPixels red = Frame();
        if (PixelAt(red, 0, 0) != chat::kBackgroundCorner || PixelAt(red, 150, 450) != 0xF800 ||
            PixelAt(red, 16, 544) != panes.normal.GetColour() || Frame().pixels != red.pixels)
            return 4;
        // Back in the first folder, the first picture again.
        snprintf(g.m_szWorkDir, sizeof g.m_szWorkDir, "%s", root.Path().c_str());
        Frame();
        return Frame().pixels == shown.pixels ? 0 : 5;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(ChatRender, TheCursorStaysInsideTheWindowAndHidesTheSystemCursor)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        ASSERT_TRUE(MakeChatScene());
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        // Left of and above the chat window: at its corner.
        SetCursorPos(0, 50);
        CChatMgr::GetInstance().m_pFront->Clear();
        CChatMgr::GetInstance().DrawCursor();
        CChatMgr::GetInstance().Present();
        PlatformWindowPixels shown = PlatformReadWindowPixels(CChatMgr::GetInstance().GetHwnd());
        ASSERT_EQ(PixelAt(shown, 1, 0), chat::kHandColour);
        ASSERT_EQ(PixelAt(shown, 0, 1), chat::kHandColour);
        ASSERT_EQ(GetCursor(), nullptr);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(ChatRender, SetCursorDrawsTheCursorAndRenders)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        ASSERT_TRUE(MakeChatScene());
        CChatMgr& manager = CChatMgr::GetInstance();
        MouseInChat(50, 60);
        ICanvas* front = manager.m_pFront;
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        SendMessageA(manager.GetHwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(manager.GetHwnd()), HTCLIENT);
        ASSERT_NE(manager.m_pFront, front);
        ASSERT_EQ(manager.m_pBack, front);
        ASSERT_EQ(GetCursor(), nullptr);
        manager.Present();
        ASSERT_EQ(PixelAt(PlatformReadWindowPixels(manager.GetHwnd()), 51, 60), chat::kHandColour);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

struct SkipCase
{
    const char* name;
    int clientType;
    int chatStyle;
    bool blitted;
};

const SkipCase kSkips[] = {
    {"SmallLayoutStyleOff", 1, 1, true},
    {"LargeLayoutStyleOn", 2, 2, false},
};

void PrintTo(const SkipCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChatRenderSkip : public ::testing::TestWithParam<SkipCase>
{
};

TEST_P(ChatRenderSkip, NothingIsRenderedOutsideTheSmallLayoutWithTheStyleOn)
{
    const SkipCase& c = GetParam();
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        test::WriteFile(root / "config.ini", "[Option]\nChatStyle=" + std::to_string(c.chatStyle) + "\n");
        ASSERT_TRUE(MakeChatScene(c.clientType));
        CChatMgr& manager = CChatMgr::GetInstance();
        ASSERT_EQ(manager.GetIndependentStyle(), (c.chatStyle == 2));
        MouseInChat(100, 200);
        ICanvas* front = manager.m_pFront;
        Frame();
        PlatformWindowPixels shown = Frame();
        ASSERT_EQ(manager.m_pFront, front); // rendered
        if (!c.blitted)
        {
            ASSERT_TRUE(shown.pixels.empty());
            return;
        }
        // The untouched front canvas: black.
        for (uint16_t pixel : shown.pixels)
            ASSERT_EQ(pixel, 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChatRenderSkip, ::testing::ValuesIn(kSkips),
                         [](const ::testing::TestParamInfo<SkipCase>& info) { return info.param.name; });

struct TipCase
{
    const char* name;
    bool inChat;
    bool visible;
    int mouseY;
    RECT after; // the tooltip starts at (0, 0, 100, 30)
};

const TipCase kTips[] = {
    {"BesideThePanesAtTheMouse", true, true, 200, {20, 200, 120, 230}},
    {"HeldTwentyAboveTheBottom", true, true, 540, {20, 509, 120, 539}},
    {"MouseOutside", false, true, 200, {0, 0, 100, 30}},
    {"Hidden", true, false, 200, {0, 0, 100, 30}},
};

void PrintTo(const TipCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChatToolTip : public ::testing::TestWithParam<TipCase>
{
};

TEST_P(ChatToolTip, FollowsTheMouseInsideTheChatWindow)
{
    const TipCase& c = GetParam();
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        ASSERT_TRUE(MakeChatScene());
        XWindow* tip = XDesktop::GetInstance()->GetSysToolTip();
        const RECT start = {0, 0, 100, 30};
        tip->SetWndRect(&start);
        tip->SetVisible(c.visible);
        MouseInChat(100, c.mouseY);
        CChatMgr::GetInstance().SetInIndependentChat(c.inChat);
        Frame();
        ASSERT_TRUE(chat::Same(chat::RectOf(*tip), c.after));
        // Painted over the panes when shown.
        PlatformWindowPixels shown = Frame();
        ASSERT_TRUE(!c.visible || PixelAt(shown, c.after.left, c.after.top) == tip->GetColour());
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChatToolTip, ::testing::ValuesIn(kTips),
                         [](const ::testing::TestParamInfo<TipCase>& info) { return info.param.name; });

TEST(ChatCanvases, AreMadeAndReleasedWithTheGameApplicationsCanvases)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        auto live =
            reinterpret_cast<int (*)()>(GetProcAddress(LoadLibraryA("Pictrel.dll"), "PictrelLiveObjects"));
        ASSERT_TRUE(live);
        const int before = live();
        g.m_nClientType = 2; // in either layout
        ASSERT_TRUE(g_GameApp.CreateCanvases(nullptr));
        CChatMgr& manager = CChatMgr::GetInstance();
        ASSERT_TRUE(manager.m_pFront);
        ASSERT_TRUE(manager.m_pBack);
        ASSERT_EQ(manager.m_pFront->GetBitmap()->GetWidth(), 290);
        ASSERT_EQ(manager.m_pBack->GetBitmap()->GetHeight(), 559);
        ASSERT_EQ(live(), before + 8);
        g_GameApp.ReleaseCanvases();
        manager.ReleaseCanvases();
        ASSERT_FALSE(manager.m_pFront);
        ASSERT_FALSE(manager.m_pBack);
        ASSERT_EQ(live(), before);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
