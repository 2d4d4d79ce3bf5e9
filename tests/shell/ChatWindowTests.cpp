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
    CreateDirectoryA("Log", nullptr);
    g_TraceHelper.Create(instance, 2, window, 0, "Log\\trace.txt", 0);
    return g_GameApp.InitGame(instance, window, nullptr, g_TraceHelper.GetTrace(), 0, 0);
}

void Stop()
{
    g_CriticalSection.lock();
    g_bRunning = FALSE;
    g_CriticalSection.unlock();
    g_GameApp.Release();
}

IChatMgr* HandedToTheChatClient()
{
    auto handed = reinterpret_cast<IChatMgr* (*)(IChatService*)>(
        GetProcAddress(GetModuleHandleA("Chirrum.dll"), "ChirrumChatMgr"));
    return handed && g.GetChatService() ? handed(g.GetChatService()) : nullptr;
}

struct StartCase
{
    const char* name;
    int clientType;
    const char* chatStyle; // null: no such key
    bool window;
    bool independent;
};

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

TEST_P(ChatStart, MakesTheHiddenFramelessWindowLeftOfTheMainWindowInTheSmallLayoutOnly)
{
    const StartCase& c = GetParam();
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root / "work");
        WritePrivateProfileStringA("Option", "ChatStyle", c.chatStyle, ".\\config.ini");
        Panes panes;
        const RECT normal = RectOf(panes.normal);
        if (!Start(c.clientType))
            return 1;
        CChatMgr& manager = CChatMgr::GetInstance();
        HWND window = manager.GetHwnd();
        if ((window != nullptr) != c.window || manager.GetIndependentStyle() != c.independent ||
            XDesktop::GetInstance()->GetIndependentStyle() != c.independent)
            return 2;
        if (!c.window)
        {
            // Nothing was loaded or handed over: the panes stay in the game picture.
            Stop();
            return HandedToTheChatClient() == nullptr && Same(RectOf(panes.normal), normal) ? 0 : 3;
        }
        RECT place, main;
        GetWindowRect(window, &place);
        GetWindowRect(g.m_hWnd, &main);
        if (!Same(place, {main.left - 257, main.top, main.left + 33, main.top + 559}) ||
            IsWindowVisible(window) || static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) != 0x20B0000u)
            return 4;
        if (HandedToTheChatClient() != &manager)
            return 5;
        // Shaped by bitmap 243: a region inside the window's 290x559, holding its middle.
        HRGN shape = CreateRectRgn(0, 0, 0, 0);
        RECT box = {};
        if (GetWindowRgn(window, shape) == RGN_ERROR || GetRgnBox(shape, &box) == RGN_ERROR || box.left < 0 ||
            box.top < 0 || box.right > 290 || box.bottom > 559 || !PtInRegion(shape, 145, 280))
            return 7;
        DeleteObject(shape);
        // The panes are where the style puts them.
        const RECT expected = c.independent ? RECT{16, 382, 267, 545} : normal;
        if (!Same(RectOf(panes.normal), expected) || panes.normal.GetAlpha() != (c.independent ? 0 : 128) ||
            ((panes.styled.GetWndTraits() & 0x400) != 0) != c.independent)
            return 6;
        Stop();
        return 0;
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(LayoutsAndStyles, ChatStart, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// A procedure that refuses every window: the chat window's class name taken by it.
LRESULT CALLBACK Refuse(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_NCCREATE ? FALSE : 0;
}

TEST(ChatStart, AChatWindowThatCannotBeMadeEndsTheStartUpBeforeTheCursorThread)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root / "work");
        WNDCLASSEXA taken = {};
        taken.cbSize = sizeof taken;
        taken.lpfnWndProc = Refuse;
        taken.lpszClassName = "IndepentChat";
        if (!RegisterClassExA(&taken))
            return 1;
        if (Start(1))
            return 2;
        std::vector<std::string> trace = test::Lines(test::ReadFile(root / "work/Log/trace.txt"));
        if (std::count(trace.begin(), trace.end(), "init ChatMgr fail") != 1)
            return 3;
        return g_GameApp.m_hCursorThread == nullptr && CChatMgr::GetInstance().GetHwnd() == nullptr ? 0 : 4;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// The chat window made alone beside a main window, with .\config.ini as written.
bool MakeChatWindow()
{
    chat::SetUpMainWindow(1);
    return CChatMgr::GetInstance().Create(GetModuleHandleA(nullptr), g.m_hWnd) != FALSE;
}

void Pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
}

TEST(ChatWindow, FollowsTheMainWindowWhenItMoves)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root.Path());
        if (!MakeChatWindow())
            return 1;
        HWND window = CChatMgr::GetInstance().GetHwnd();
        // The main window's move reaches the game application, which posts 2036 to the chat window.
        for (POINT at : {POINT{300, 100}, POINT{600, 40}})
        {
            MoveWindow(g.m_hWnd, at.x, at.y, 800, 600, TRUE);
            MSG moved = {g.m_hWnd, WM_MOVE, 0, MAKELPARAM(at.x, at.y), 0, {0, 0}};
            g_GameApp.OnMessage(&moved);
            Pump();
            RECT place;
            GetWindowRect(window, &place);
            if (!Same(place, {at.x - 257, at.y, at.x + 33, at.y + 559}))
                return 2;
        }
        return 0;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(ChatWindow, HandsEveryMessageToTheGameApplicationAndKeepsItselfOpen)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root.Path());
        gameapp::FakeWindowManager ui;
        g.m_pWindowManager = &ui;
        if (!MakeChatWindow())
            return 1;
        HWND window = CChatMgr::GetInstance().GetHwnd();
        ui.filtered.clear();
        SendMessageA(window, WM_KEYDOWN, 'A', 0);
        SendMessageA(window, WM_MOUSEMOVE, 0, 0);
        if (ui.filtered != std::vector<UINT>{WM_KEYDOWN, WM_MOUSEMOVE})
            return 2;
        // A mouse move there is the mouse in the chat window, for the manager and the desktop.
        if (!CChatMgr::GetInstance().IsInIndependentChat() ||
            !XDesktop::GetInstance()->IsInIndependentChat() || !g_bWindowActive)
            return 3;
        SendMessageA(window, WM_CLOSE, 0, 0);
        return IsWindow(window) && std::count(ui.filtered.begin(), ui.filtered.end(), WM_CLOSE) == 1 ? 0 : 4;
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

struct BossCase
{
    const char* name;
    std::vector<std::pair<Step, bool>> steps; // each step, then whether the window is visible
};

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
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root.Path());
        if (!MakeChatWindow())
            return 1;
        CChatMgr& manager = CChatMgr::GetInstance();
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
            if ((IsWindowVisible(manager.GetHwnd()) != FALSE) != visible)
                return check;
            ++check;
        }
        return 0;
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, BossKey, ::testing::ValuesIn(kBossCases),
                         [](const ::testing::TestParamInfo<BossCase>& info) { return info.param.name; });

TEST(BossKeyAlone, F10HidesAndShowsTheChatWindowWithTheGame)
{
    test::TempFolder root;
    test::WriteFile(root / "config.ini", "[Option]\nBossKey=1\n");
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root.Path());
        if (!MakeChatWindow())
            return 1;
        CChatMgr& manager = CChatMgr::GetInstance();
        manager.Show(SW_SHOW);
        if (!IsWindowVisible(manager.GetHwnd()))
            return 2;
        if (!PlatformPressHotKey(0, VK_F10))
            return 3;
        Pump();
        if (IsWindowVisible(g.m_hWnd) || IsWindowVisible(manager.GetHwnd()))
            return 4;
        PlatformPressHotKey(0, VK_F10);
        Pump();
        if (!IsWindowVisible(g.m_hWnd) || !IsWindowVisible(manager.GetHwnd()))
            return 5;
        return 0;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(BossKeyAlone, DoesNothingWithoutAChatWindow)
{
    test::ChildResult failed = test::RunInChild([] {
        chat::SetUpMainWindow(1);
        CChatMgr::GetInstance().Show(SW_SHOW);
        CChatMgr::GetInstance().ToggleByBossKey();
        return CChatMgr::GetInstance().GetHwnd() == nullptr ? 0 : 1;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
