// The independent chat window: made by the start-up in the 800x600 layout,
// its style from .\config.ini, following the main window, the boss key and
// what its window procedure does with messages.
#include "outside/Chirrum/IChatService.h"
#include "platform/include/PlatformControl.h"
#include "tests/shell/ChatTestSupport.h"
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using chat::Panes;
using chat::RectOf;
using chat::Same;

// Start-up as RunClient does it.
BOOL Start(int clientType)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    g.m_nClientType = clientType;
    HWND window = clientType == 1 ? CreateMainWindow800(instance) : CreateMainWindow1024(instance);
    // The trace below is opened inside Log, so the folder comes first. If it already exists the
    // call just fails, and the result is ignored.
    CreateDirectoryA("Log", nullptr);
    g_TraceHelper.Create(instance, 2, window, 0, "Log\\trace.txt", 0);
    return g_GameApp.InitGame(instance, window, nullptr, g_TraceHelper.GetTrace(), 0, 0);
}

// Clears the running flag under its lock, then drops the lock before Release, so that the
// application is not taken down while this thread holds it.
void Stop()
{
    g_CriticalSection.lock();
    g_bRunning = FALSE;
    g_CriticalSection.unlock();
    g_GameApp.Release();
}

// Asks the loaded chat library itself, through its exported function, which manager it was given.
// The answer is null when the export is not found, when there is no chat service, or when nothing
// was handed over.
IChatMgr* HandedToTheChatClient()
{
    auto handed = reinterpret_cast<IChatMgr* (*)(IChatService*)>(
        GetProcAddress(GetModuleHandleA("Chirrum.dll"), "ChirrumChatMgr"));
    return handed && g.GetChatService() ? handed(g.GetChatService()) : nullptr;
}

// One start-up and what it must lead to: window says whether a chat window exists afterwards,
// independent which style the manager and the desktop both report.
struct StartCase
{
    const char* name;
    int clientType;
    const char* chatStyle; // null: no such key
    bool window;
    bool independent;
};

// A missing ChatStyle gives the same result as "2". With "1" the window is still made, but the
// panes stay in the game picture. The large layout makes no window even though its file says "2".
const StartCase kStarts[] = {
    {"SmallLayoutChatStyle2", 1, "2", true, true},
    {"SmallLayoutWithoutChatStyle", 1, nullptr, true, true},
    {"SmallLayoutChatStyle1", 1, "1", true, false},
    {"LargeLayout", 2, "2", false, false},
};

void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChatStart : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(ChatStart, MakesTheFramelessWindowLeftOfTheMainWindowInTheSmallLayoutOnlyShownWhenThePanesAreUp)
{
    const StartCase& c = GetParam();
    test::TempFolder root;
    // The case rewrites config.ini, so it works on a copy of the sample folder.
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        // A null value deletes the key, which is how the case without a ChatStyle is made. The
        // ".\" matters: a bare file name would be looked for in the Windows folder. The write has
        // to come before Start, which reads the style.
        WritePrivateProfileStringA("Option", "ChatStyle", c.chatStyle, ".\\config.ini");
        // The panes must be on the desktop before Start, because the start-up moves them in the
        // independent style. The rectangle kept next is the one they must still have when the
        // style is off.
        Panes panes;
        const RECT normal = RectOf(panes.normal);
        ASSERT_TRUE(Start(c.clientType));
        CChatMgr& manager = CChatMgr::GetInstance();
        HWND window = manager.GetHwnd();
        ASSERT_EQ((window != nullptr), c.window);
        ASSERT_EQ(manager.GetIndependentStyle(), c.independent);
        ASSERT_EQ(XDesktop::GetInstance()->GetIndependentStyle(), c.independent);
        if (!c.window)
        {
            // Nothing was loaded or handed over: the panes stay in the game picture.
            Stop();
            ASSERT_EQ(HandedToTheChatClient(), nullptr);
            ASSERT_TRUE(Same(RectOf(panes.normal), normal));
            return;
        }
        RECT place, main;
        GetWindowRect(window, &place);
        GetWindowRect(g.m_hWnd, &main);
        // The window is 257 + 33 = 290 wide and 559 high. Its top is level with the main window's,
        // and its right 33 pixels reach over the main window's left edge.
        ASSERT_TRUE(Same(place, {main.left - 257, main.top, main.left + 33, main.top + 559}));
        ASSERT_FALSE(IsWindowVisible(window));
        // The whole style word is compared, so one bit more or less fails. WS_VISIBLE is not among
        // the bits, in line with the window still being hidden here.
        ASSERT_EQ(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), 0x20B0000u);
        ASSERT_EQ(HandedToTheChatClient(), &manager);
        // Shaped by bitmap 243: a region inside the window's 290x559, holding its middle.
        HRGN shape = CreateRectRgn(0, 0, 0, 0);
        RECT box = {};
        // GetWindowRgn copies into a region that already exists, hence the empty one made first,
        // and it answers RGN_ERROR for a window without a region. The copy is relative to the
        // window's own corner, so the box is compared with 0 to 290 and 0 to 559, not with screen
        // positions.
        ASSERT_NE(GetWindowRgn(window, shape), RGN_ERROR);
        ASSERT_NE(GetRgnBox(shape, &box), RGN_ERROR);
        ASSERT_GE(box.left, 0);
        ASSERT_GE(box.top, 0);
        ASSERT_LE(box.right, 290);
        ASSERT_LE(box.bottom, 559);
        ASSERT_TRUE(PtInRegion(shape, 145, 280));
        DeleteObject(shape);
        // The panes are where the style puts them.
        const RECT expected = c.independent ? RECT{16, 382, 267, 545} : normal;
        ASSERT_TRUE(Same(RectOf(panes.normal), expected));
        // In the game picture the pane keeps an alpha of 128; in the independent window it is 0.
        // The 0x400 trait of the styled pane is set in the independent style only.
        ASSERT_EQ(panes.normal.GetAlpha(), (c.independent ? 0 : 128));
        ASSERT_EQ(((panes.styled.GetWndTraits() & 0x400) != 0), c.independent);
        // The chat client asks for the window once its panes are drawn: it
        // shows in the independent style only.
        g_GameApp.DrawFrame(TRUE);
        ASSERT_EQ(IsWindowVisible(window) != FALSE, c.independent);
        // The application is released while the panes are still on the desktop; they leave it when
        // the block ends.
        Stop();
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(LayoutsAndStyles, ChatStart, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// A procedure that refuses every window: the chat window's class name taken by it.
LRESULT CALLBACK Refuse(HWND, UINT message, WPARAM, LPARAM)
{
    // Answering FALSE to WM_NCCREATE makes the window's creation fail and return a null handle.
    return message == WM_NCCREATE ? FALSE : 0;
}

TEST(ChatStart, AChatWindowThatCannotBeMadeEndsTheStartUpBeforeTheCursorThread)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        WNDCLASSEXA taken = {};
        taken.cbSize = sizeof taken;
        taken.lpfnWndProc = Refuse;
        // This must match the chat window's class name letter for letter. Otherwise the name would
        // not be taken, the window would be made and the start-up would succeed.
        taken.lpszClassName = "IndepentChat";
        ASSERT_TRUE(RegisterClassExA(&taken));
        ASSERT_FALSE(Start(1));
        std::vector<std::string> trace = test::Lines(test::ReadFile(root / "work/Log/trace.txt"));
        ASSERT_EQ(std::count(trace.begin(), trace.end(), "init ChatMgr fail"), 1);
        ASSERT_EQ(g_GameApp.m_hCursorThread, nullptr);
        ASSERT_EQ(CChatMgr::GetInstance().GetHwnd(), nullptr);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// The chat window made alone beside a main window, with .\config.ini as written.
bool MakeChatWindow()
{
    // The main window comes first because Create is given its handle. Where the folder holds no
    // config.ini, the window begins in the independent style, as in the start-up case without a
    // ChatStyle.
    chat::SetUpMainWindow(1);
    return CChatMgr::GetInstance().Create(GetModuleHandleA(nullptr), g.m_hWnd) != FALSE;
}

void Pump()
{
    MSG message;
    // Takes what is already queued for this thread's windows and returns once the queue is empty,
    // so it never blocks. Posted messages take effect only after this.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
}

TEST(ChatWindow, FollowsTheMainWindowWhenItMoves)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        ASSERT_TRUE(MakeChatWindow());
        HWND window = CChatMgr::GetInstance().GetHwnd();
        // The main window's move reaches the game application, which posts 2036 to the chat window.
        for (POINT at : {POINT{300, 100}, POINT{600, 40}})
        {
            MoveWindow(g.m_hWnd, at.x, at.y, 800, 600, TRUE);
            // The message is built by hand and handed over after the window has moved, so the chat
            // window finds the new place. The second position shows that it follows again and not
            // just once.
            MSG moved = {g.m_hWnd, WM_MOVE, 0, MAKELPARAM(at.x, at.y), 0, {0, 0}};
            g_GameApp.OnMessage(&moved);
            Pump();
            RECT place;
            GetWindowRect(window, &place);
            // For (300, 100) this expects (43, 100) to (333, 659), the same offsets as at
            // start-up.
            ASSERT_TRUE(Same(place, {at.x - 257, at.y, at.x + 33, at.y + 559}));
        }
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(ChatWindow, HandsEveryMessageToTheGameApplicationAndKeepsItselfOpen)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        gameapp::FakeWindowManager ui;
        g.m_pWindowManager = &ui;
        ASSERT_TRUE(MakeChatWindow());
        HWND window = CChatMgr::GetInstance().GetHwnd();
        // Messages that came while the window was being made are dropped, so the list compared
        // below holds just the two sent here.
        ui.filtered.clear();
        // SendMessageA returns after the window procedure has run, so no Pump is needed before the
        // checks.
        SendMessageA(window, WM_KEYDOWN, 'A', 0);
        SendMessageA(window, WM_MOUSEMOVE, 0, 0);
        ASSERT_EQ(ui.filtered, (std::vector<UINT>{WM_KEYDOWN, WM_MOUSEMOVE}));
        // A mouse move there is the mouse in the chat window, for the manager and the desktop.
        ASSERT_TRUE(CChatMgr::GetInstance().IsInIndependentChat());
        ASSERT_TRUE(XDesktop::GetInstance()->IsInIndependentChat());
        ASSERT_TRUE(g_bWindowActive);
        // The default handling of WM_CLOSE would destroy the window. It must survive, while the
        // application still sees the message once.
        SendMessageA(window, WM_CLOSE, 0, 0);
        ASSERT_TRUE(IsWindow(window));
        ASSERT_EQ(std::count(ui.filtered.begin(), ui.filtered.end(), WM_CLOSE), 1);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

enum Step
{
    kShow,
    kHide,
    kStyleOn,
    kStyleOff,
    kBossKey,
};

// A sequence played on one window. Each step starts from the state the previous one left, and
// visibility is checked after every step.
struct BossCase
{
    const char* name;
    std::vector<std::pair<Step, bool>> steps; // each step, then whether the window is visible
};

// Hiding through Show leaves a mark that the boss key respects. In HiddenFlagSetOnlyHides the
// style brings the window back without clearing that mark, so the first boss key hides it and the
// second does not show it again. With the style off, even Show(SW_SHOW) leaves it hidden.
const BossCase kBossCases[] = {
    {"ShownThenToggled", {{kShow, true}, {kBossKey, false}, {kBossKey, true}, {kBossKey, false}}},
    {"HiddenThroughShowStaysHidden", {{kShow, true}, {kHide, false}, {kBossKey, false}, {kBossKey, false}}},
    {"HiddenFlagSetOnlyHides", {{kHide, false}, {kStyleOn, true}, {kBossKey, false}, {kBossKey, false}}},
    {"NeverShownWithTheStyleOff", {{kStyleOff, false}, {kShow, false}, {kBossKey, false}}},
};

void PrintTo(const BossCase& c, std::ostream* os)
{
    *os << c.name;
}

class BossKey : public ::testing::TestWithParam<BossCase>
{
};

TEST_P(BossKey, TogglesOnlyAWindowThatWasNotHiddenThroughShow)
{
    const BossCase& c = GetParam();
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        ASSERT_TRUE(MakeChatWindow());
        CChatMgr& manager = CChatMgr::GetInstance();
        // MakeChatWindow was check 1, so the first step is check 2, and the number printed agrees
        // with the one the child reports.
        int check = 2;
        for (const auto& [step, visible] : c.steps)
        {
            switch (step)
            {
            case kShow:
                manager.Show(SW_SHOW);
                break;
            case kHide:
                manager.Show(SW_HIDE);
                break;
            case kStyleOn:
                manager.SetIndependentStyle(true);
                break;
            case kStyleOff:
                manager.SetIndependentStyle(false);
                break;
            case kBossKey:
                manager.ToggleByBossKey();
                break;
            }
            ASSERT_EQ(IsWindowVisible(manager.GetHwnd()) != FALSE, visible) << "check " << check;
            ++check;
        }
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, BossKey, ::testing::ValuesIn(kBossCases),
                         [](const ::testing::TestParamInfo<BossCase>& info) { return info.param.name; });

TEST(BossKeyAlone, F10HidesAndShowsTheChatWindowWithTheGame)
{
    test::TempFolder root;
    // This case goes through the real hot key and the main window instead of calling
    // ToggleByBossKey, so it needs the BossKey setting in place before the windows are made.
    test::WriteFile(root / "config.ini", "[Option]\nBossKey=1\n");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        ASSERT_TRUE(MakeChatWindow());
        CChatMgr& manager = CChatMgr::GetInstance();
        manager.Show(SW_SHOW);
        ASSERT_TRUE(IsWindowVisible(manager.GetHwnd()));
        ASSERT_TRUE(PlatformPressHotKey(0, VK_F10));
        // The key press arrives as a queued message; neither window changes before it is
        // dispatched.
        Pump();
        ASSERT_FALSE(IsWindowVisible(g.m_hWnd));
        ASSERT_FALSE(IsWindowVisible(manager.GetHwnd()));
        PlatformPressHotKey(0, VK_F10);
        Pump();
        ASSERT_TRUE(IsWindowVisible(g.m_hWnd));
        ASSERT_TRUE(IsWindowVisible(manager.GetHwnd()));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(BossKeyAlone, DoesNothingWithoutAChatWindow)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        chat::SetUpMainWindow(1);
        // Create was never called, so both calls must cope with a null window handle and must not
        // make a window themselves.
        CChatMgr::GetInstance().Show(SW_SHOW);
        CChatMgr::GetInstance().ToggleByBossKey();
        ASSERT_EQ(CChatMgr::GetInstance().GetHwnd(), nullptr);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
