// Window messages: the user interface sees them first, mouse messages reach
// the controller only over the map view, keys and the controller's private
// message go to the controller, F11 and Alt+Enter switch the full screen.
#include "shell/CChatMgr.h"
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Puts the mouse at a point of the main window's client area, wherever the window stands.
void ScreenPoint(int x, int y)
{
    // Converting screen point (0, 0) gives the negated screen position of the client area, so
    // subtracting it turns client into screen coordinates. With the client area at (100, 50),
    // origin becomes (-100, -50) and x = 400 becomes 500.
    POINT origin = {0, 0};
    ScreenToClient(g.m_hWnd, &origin);
    SetCursorPos(x - origin.x, y - origin.y);
}

using gameapp::FakeController;
using gameapp::FakeWindowManager;

struct MessageCase
{
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // An answer of 0 means the controller took the input, 1 that it declined.
    int inputAnswer;               // the controller's answer to input
    std::function<void()> prepare; // or empty
    BOOL result;
    std::vector<std::string> calls; // what reached the controller
    bool toggled;                   // the full-screen switch ran
};

void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

// The table is built before any window exists, so its prepare functions reach the second window
// and the user interface through these globals when they run. Each case has its own child process,
// so what one records or switches on does not reach the next.
HWND g_other = nullptr;
FakeWindowManager g_ui;

const std::vector<std::string> kNone;
// The text FakeController records for command 1016 with both arguments 0.
const std::string kToggle = "Command 1016 0 0";

// A declined button press on the left, a declined move or a declined key makes OnMessage() give 0,
// while a left release and a right press are consumed whatever the answer. F11 switches the screen
// only if the controller passes it on; Alt+Enter switches without asking it. Message 4026 arrives
// as command 2530 with wParam and lParam as its arguments.
const MessageCase kMessages[] = {
    {"LeftDownTaken", WM_LBUTTONDOWN, 0, 0, 0, nullptr, 1, {"LButtonDown"}, false},
    {"LeftDownDeclined", WM_LBUTTONDOWN, 0, 0, 1, nullptr, 0, {"LButtonDown"}, false},
    {"MoveTaken", WM_MOUSEMOVE, 0, 0, 0, nullptr, 1, {"MouseMove"}, false},
    {"MoveDeclined", WM_MOUSEMOVE, 0, 0, 1, nullptr, 0, {"MouseMove"}, false},
    {"LeftUpDeclinedStillConsumed", WM_LBUTTONUP, 0, 0, 1, nullptr, 1, {"LButtonUp"}, false},
    {"RightDownDeclinedStillConsumed", WM_RBUTTONDOWN, 0, 0, 1, nullptr, 1, {"RButtonDown"}, false},
    {"RightUpTaken", WM_RBUTTONUP, 0, 0, 0, nullptr, 1, {"RButtonUp"}, false},
    {"ClickBesideTheView", WM_LBUTTONDOWN, 0, 0, 0, [] { ScreenPoint(900, 100); }, 0, kNone, false},
    {"ClickWhileAnotherWindowIsActive", WM_RBUTTONUP, 0, 0, 0, [] { SetActiveWindow(g_other); }, 0, kNone,
     false},
    {"ClickWithoutAMap", WM_LBUTTONUP, 0, 0, 0, [] { g.m_pMapScene = nullptr; }, 0, kNone, false},
    {"ClickTheUserInterfaceConsumed", WM_LBUTTONDOWN, 0, 0, 0, [] { g_ui.consumeInput = true; }, 0, kNone,
     false},
    {"KeyDownTaken", WM_KEYDOWN, VK_F11, 0, 0, nullptr, 1, {"KeyDown"}, false},
    {"F11PassedSwitches", WM_KEYDOWN, VK_F11, 0, 1, nullptr, 0, {"KeyDown", kToggle}, true},
    {"OtherKeyPassed", WM_KEYDOWN, 'A', 0, 1, nullptr, 0, {"KeyDown"}, false},
    {"KeyUpTaken", WM_KEYUP, 'A', 0, 0, nullptr, 1, {"KeyUp"}, false},
    {"KeyUpDeclined", WM_KEYUP, 'A', 0, 1, nullptr, 0, {"KeyUp"}, false},
    {"AltEnterSwitches", WM_SYSKEYUP, VK_RETURN, 0, 0, nullptr, 0, {kToggle}, true},
    {"AltOtherKey", WM_SYSKEYUP, 'A', 0, 0, nullptr, 0, kNone, false},
    {"ControllerMessage", 4026, 5, 6, 0, nullptr, 0, {"Command 2530 5 6"}, false},
    {"PaintIsNotFiltered", WM_PAINT, 0, 0, 0, [] { g_ui.consumeInput = true; }, 0, kNone, false},
};

class Message : public ::testing::TestWithParam<MessageCase>
{
};

TEST_P(Message, ReachesTheControllerAsItsRouteSays)
{
    const MessageCase& c = GetParam();
    test::ChildResult failed = test::RunChecksInChild([&] {
        FakeController controller;
        controller.inputAnswer = c.inputAnswer;
        g.m_nClientType = 1;
        HINSTANCE instance = GetModuleHandleA(nullptr);
        g_other = CreateMainWindow800(instance);
        g.m_hWnd = CreateMainWindow800(instance);
        ShowWindow(g.m_hWnd, SW_SHOW); // and active
        // The point lies inside the 800 by 600 view made next, so by default the mouse is over the
        // map. ClickBesideTheView moves it to x = 900, past the right edge.
        ScreenPoint(400, 300);
        g.m_pMapScene = gameapp::MakeMapScene(800, 600);
        g.m_pWindowManager = &g_ui;
        // The controller lives on this function's stack and is only borrowed here; it outlasts the
        // one message sent below.
        g_MapHolder.m_ControllerHelper.m_pInterface = &controller;
        ASSERT_TRUE(g.m_pMapScene);
        ASSERT_EQ(GetActiveWindow(), g.m_hWnd);
        // Runs after the complete set-up, so a case can take away a single condition and leave the
        // others in place.
        if (c.prepare)
            c.prepare();
        MSG msg = {g.m_hWnd, c.message, c.wParam, c.lParam, 0, {0, 0}};
        ASSERT_EQ(g_GameApp.OnMessage(&msg), c.result);
        ASSERT_EQ(controller.calls, c.calls);
        bool toggled = !g_ui.commands.empty();
        ASSERT_EQ(toggled, c.toggled);
        // A switch is also sent to the user interface as a window command. The first entry is read
        // only when the list is not empty.
        ASSERT_FALSE(toggled && !(g_ui.commands[0] == FakeWindowManager::Command{183, 4, 0, 0}));
        // The user interface saw every message but the paint.
        bool filtered = !g_ui.filtered.empty() && g_ui.filtered[0] == c.message;
        ASSERT_EQ(filtered, (c.message != WM_PAINT));
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Routes, Message, ::testing::ValuesIn(kMessages),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

TEST(Message, AMouseMoveFromTheChatWindowActivatesAndMovesAreNotPostedWithoutIt)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        g.m_hWnd = CreateMainWindow800(instance);
        HWND chat = CreateMainWindow800(instance);
        g_bWindowActive = FALSE;
        // Nothing registers this window as the chat window: a handle other than g.m_hWnd is enough
        // for the move to count as coming from there.
        MSG fromChat = {chat, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
        g_GameApp.OnMessage(&fromChat);
        ASSERT_TRUE(g_bWindowActive);
        ASSERT_TRUE(CChatMgr::GetInstance().IsInIndependentChat());
        MSG fromMain = {g.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
        g_GameApp.OnMessage(&fromMain);
        ASSERT_FALSE(CChatMgr::GetInstance().IsInIndependentChat());
        // No chat window yet: the main window's move posts nothing to the loop.
        MSG moved = {g.m_hWnd, WM_MOVE, 0, 0, 0, {0, 0}};
        g_GameApp.OnMessage(&moved);
        MSG waiting;
        // A null window looks at the messages of all this thread's windows, and PM_NOREMOVE leaves
        // the queue as it is.
        ASSERT_FALSE(PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE));
        ASSERT_EQ(g_GameApp.OnMessage(nullptr), FALSE);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
