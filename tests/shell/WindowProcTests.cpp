// The main window procedure: input is dropped while the window is inactive,
// hidden or minimised; everything else reaches the game application first;
// the keys, the close confirmation, the boss key and power events.
#include "outside/Chartel/IMapScene.h"
#include "outside/Chirrum/IChatService.h"
#include "shell/CDisplayMode.h"
#include "tests/shell/ScreenshotTestSupport.h"
#include "tests/shell/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

namespace {
using window::RecordingWindowManager;

// The cases plug this recorder into g.m_pWindowManager inside their child process. Nothing resets
// it between cases, so each relies on starting in a process of its own: the close test, for one,
// compares g_ui.commands with exactly one entry.
RecordingWindowManager g_ui;

// ---- the input filter ----

struct FilterCase
{
    // Printed on failure and also used as the suffix of the test's name, so it has to be unique in
    // its table and made of letters, digits or underscores, as googletest demands.
    const char* name;
    UINT message;
    WPARAM wParam;
    std::function<void(HWND)> state; // after the window is shown and active
    const char* trace;               // the trace line of a dropped message, or null
};

// googletest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be dumped as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.name;
}

const auto kInactive = [](HWND) { g_bWindowActive = FALSE; };
// Minimising may itself mark the window inactive, so the flag is put back to TRUE afterwards. The
// message then meets the check of the window's state, which has its own trace line, and not the
// check for an inactive window.
const auto kMinimised = [](HWND w) {
    ShowWindow(w, SW_MINIMIZE);
    g_bWindowActive = TRUE;
};
const auto kHidden = [](HWND w) { ShowWindow(w, SW_HIDE); };
const auto kActive = [](HWND) {};

// The number that ends a trace line is the message in hexadecimal: WM_LBUTTONDOWN is 0x201, hence
// 201, and WM_KEYDOWN is 0x100, hence 100. Rows with a null trace must get through; a mouse move
// does so even while the window is inactive.
const FilterCase kFilterCases[] = {
    {"ClickWhileInactive", WM_LBUTTONDOWN, 0, kInactive, "窗口非活动,返回 201\n"},
    {"RightClickWhileInactive", WM_RBUTTONUP, 0, kInactive, "窗口非活动,返回 205\n"},
    {"MiddleDoubleClickWhileInactive", WM_MBUTTONDBLCLK, 0, kInactive, "窗口非活动,返回 209\n"},
    {"KeyWhileInactive", WM_KEYDOWN, 'A', kInactive, "窗口非活动,返回 100\n"},
    {"CharWhileInactive", WM_CHAR, 'a', kInactive, "窗口非活动,返回 102\n"},
    {"ClickWhileMinimised", WM_LBUTTONDBLCLK, 0, kMinimised, "非窗口化,返回 203\n"},
    {"KeyUpWhileHidden", WM_KEYUP, 'A', kHidden, "非窗口化,返回 101\n"},
    {"MouseMoveWhileInactiveIsNotFiltered", WM_MOUSEMOVE, 0, kInactive, nullptr},
    {"ClickWhileActive", WM_RBUTTONDOWN, 0, kActive, nullptr},
    {"KeyWhileActive", WM_KEYDOWN, 'A', kActive, nullptr},
};

class InputFilter : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(InputFilter, DropsInputBeforeTheGameApplicationSeesIt)
{
    const FilterCase& c = GetParam();
    // The checks run in the child and come back as one number. Zero means that none failed;
    // anything else is reported by the parent along with the case's name.
    test::ChildResult failed = test::RunChecksInChild([&] {
        HWND w = window::MakeActiveMainWindow(1);
        g.m_pWindowManager = &g_ui;
        c.state(w);
        // Cleared after the state is set up, so that lines traced while the window was being
        // shown, minimised or hidden are not taken for the answer to the message.
        PlatformClearJournals();
        // SendMessageA returns after the window procedure has run, so the result, the recorder and
        // the trace can be checked at once, without pumping the queue.
        LRESULT result = SendMessageA(w, c.message, c.wParam, 0);
        bool seen = g_ui.Saw(c.message);
        // A dropped message has to show in three ways: the recorder lacks it, the result is 0 and
        // the exact line is in the journal. One let through must reach the recorder and leave no
        // line with the word that both kinds of drop trace share.
        if (c.trace)
        {
            ASSERT_FALSE(seen);
            ASSERT_EQ(result, 0);
            ASSERT_TRUE(window::DebugOutputHas(c.trace));
            return;
        }
        ASSERT_TRUE(seen);
        ASSERT_FALSE(window::DebugOutputContains("返回"));
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Messages, InputFilter, ::testing::ValuesIn(kFilterCases),
                         [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

// ---- plain answers ----

struct AnswerCase
{
    const char* name;
    UINT message;
    WPARAM wParam;
    bool alt;
    LRESULT result;
    int activeAfter; // -1: not checked
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

// Several rows are contrasts: F4 going down answers 1 with Alt held and 0 without it, while the
// system-key form of Alt+F4 answers 0 going down and 1 coming up.
const AnswerCase kAnswers[] = {
    {"CopyData", WM_COPYDATA, 0, false, 1, -1},
    {"PrivateMessage", 33268, 0, false, 0, -1},
    {"AltF4KeyDown", WM_KEYDOWN, VK_F4, true, 1, -1},
    {"AltSpaceKeyUp", WM_KEYUP, VK_SPACE, true, 1, -1},
    {"F4KeyDownWithoutAlt", WM_KEYDOWN, VK_F4, false, 0, -1},
    {"SystemAltF4Down", WM_SYSKEYDOWN, VK_F4, true, 0, -1},
    {"SystemAltSpaceDown", WM_SYSKEYDOWN, VK_SPACE, true, 0, -1},
    {"SystemAltF4Up", WM_SYSKEYUP, VK_F4, true, 1, -1},
    {"SystemOtherKeyUp", WM_SYSKEYUP, 'X', true, 0, -1},
    {"F12DumpsTheProfile", WM_KEYUP, VK_F12, false, 0, -1},
    {"F9WithoutAMap", WM_KEYUP, VK_F9, false, 0, -1},
    {"KeyMenuIsRefused", WM_SYSCOMMAND, SC_KEYMENU, false, 0, -1},
    {"Deactivated", WM_ACTIVATE, WA_INACTIVE, false, 0, 0},
    {"ActivatedByClick", WM_ACTIVATE, WA_CLICKACTIVE, false, 0, 1},
    {"ApplicationLeft", WM_ACTIVATEAPP, 0, false, 0, 0},
    {"HiddenWhileMaximised", WM_SIZE, SIZE_MAXHIDE, false, 0, 0},
    {"Restored", WM_SIZE, SIZE_RESTORED, false, 0, 1},
    {"AboutHasNoDialog", WM_COMMAND, 32773, false, 0, -1},
    {"OtherCommand", WM_COMMAND, 1017, false, 0, -1},
};

class Answer : public ::testing::TestWithParam<AnswerCase>
{
};

TEST_P(Answer, IsWhatTheWindowSays)
{
    const AnswerCase& c = GetParam();
    test::ChildResult failed = test::RunChecksInChild([&] {
        HWND w = window::MakeActiveMainWindow(1);
        g.m_pWindowManager = &g_ui;
        // The flag starts as the opposite of what the row expects, so a handler that leaves it
        // alone fails: 1 starts from FALSE, 0 from TRUE. Rows with -1 start active too, which
        // keeps the input filter from swallowing their keys.
        g_bWindowActive = c.activeAfter == 1 ? FALSE : TRUE;
        // The messages carry an lParam of 0, so the Alt bit in it is clear. The held key is made
        // known through the key state instead.
        PlatformSetKeyState(VK_MENU, c.alt);
        ASSERT_EQ(SendMessageA(w, c.message, c.wParam, 0), c.result);
        ASSERT_FALSE(c.activeAfter >= 0 && g_bWindowActive != c.activeAfter);
        // Nothing here asks or closes: Alt+F4 does not reach the default close.
        ASSERT_TRUE(PlatformMessageBoxJournal().empty());
        ASSERT_TRUE(IsWindow(w));
        ASSERT_TRUE(g_ui.Saw(c.message));
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Messages, Answer, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// ---- closing ----

struct CloseCase
{
    const char* name;
    int answer;    // the player's answer to the box
    int linkState; // -1: no network link
    bool userInterface;
    bool asked;
    bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

// State 4 together with a user interface is the one combination here that skips the box. Its
// answer is IDYES on purpose: had the box been shown after all, the window would have closed and
// the row would fail. State 3 with a user interface, or state 4 without one, still asks.
const CloseCase kCloseCases[] = {
    {"Yes", IDYES, -1, false, true, true},
    {"No", IDNO, -1, false, true, false},
    {"LinkInOtherState", IDNO, 3, true, true, false},
    {"UserInterfaceTakesIt", IDYES, 4, true, false, false},
    {"LinkClosingWithoutUserInterface", IDYES, 4, false, true, true},
};

class CloseRequest : public ::testing::TestWithParam<CloseCase>
{
};

TEST_P(CloseRequest, IsConfirmedFirst)
{
    const CloseCase& c = GetParam();
    test::ChildResult failed = test::RunChecksInChild([&] {
        HWND w = window::MakeActiveMainWindow(1);
        // Built in every case but attached only for a state of 0 or more. It lives on the lambda's
        // stack, so g.m_pNetLink is good until the checks end.
        window::StateNetLink link(c.linkState);
        if (c.linkState >= 0)
            g.m_pNetLink = &link;
        if (c.userInterface)
            g.m_pWindowManager = &g_ui;
        // The answer has to be in place before the message goes out, because the box is asked and
        // answered inside the SendMessageA call.
        PlatformSetMessageBoxAnswer(c.answer);
        ASSERT_EQ(SendMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
        std::vector<PlatformMessageBox> boxes = PlatformMessageBoxJournal();
        ASSERT_EQ(boxes.size(), (c.asked ? 1u : 0u));
        // boxes[0] is read only when c.asked holds, and the size check above has then made sure
        // that it exists. MB_DEFBUTTON2 is part of the expectation: a stray Enter picks No.
        ASSERT_FALSE(c.asked && (boxes[0].owner != w || boxes[0].text != "确认要结束游戏吗?" ||
                                 boxes[0].caption != "提示" ||
                                 boxes[0].type != (MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)));
        // In place of the box the user interface must have received one command, recorded as
        // window 106, command 3 and two zero arguments. A second command would fail the comparison
        // as well.
        ASSERT_FALSE(!c.asked && !(g_ui.commands == std::vector<std::vector<int>>{{106, 3, 0, 0}}));
        ASSERT_NE(IsWindow(w), c.closes);
        // A closed window ends the main loop.
        MSG msg;
        // msg is looked at only if PeekMessageA fetched something, since it is uninitialised
        // otherwise. The first message fetched has to be WM_QUIT, so other messages left in the
        // queue would fail a closing case.
        bool quit = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_QUIT;
        ASSERT_EQ(quit, c.closes);
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseRequest, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST(MainWindowProc, TheExitCommandClosesWithoutAsking)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND w = window::MakeActiveMainWindow(1);
        // Unlike SC_CLOSE, this command has to destroy the window before SendMessageA returns,
        // with no box on the way.
        SendMessageA(w, WM_COMMAND, 32772, 0);
        ASSERT_FALSE(IsWindow(w));
        ASSERT_TRUE(PlatformMessageBoxJournal().empty());
    });
    EXPECT_EQ(failed, 0);
}

// ---- the boss key ----

TEST(BossKey, F10AnywhereHidesAndShowsTheGameAndTheCloseReleasesIt)
{
    test::TempFolder folder;
    test::WriteFile(folder / "config.ini", "[Option]\nBossKey=1\n");
    test::ChildResult failed = test::RunChecksInChild([&] {
        // The working directory is changed before the window is made, because config.ini is found
        // there and the key is already registered once the window exists.
        test::ScopedCwd cwd(folder.Path());
        HWND w = window::MakeActiveMainWindow(1);
        ASSERT_TRUE(PlatformPressHotKey(0, VK_F10));
        // A hot key arrives as a posted message, so the window stays as it was until the queue is
        // dispatched. The second press needs its own Pump for the same reason.
        window::Pump();
        ASSERT_FALSE(IsWindowVisible(w));
        PlatformPressHotKey(0, VK_F10);
        window::Pump();
        ASSERT_TRUE(IsWindowVisible(w));
        SendMessageA(w, WM_CLOSE, 0, 0);
        ASSERT_FALSE(IsWindow(w));
        ASSERT_FALSE(PlatformPressHotKey(0, VK_F10));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(BossKey, IsOffUnlessTheSettingAsksAndSaysSoWhenTaken)
{
    test::TempFolder folder;
    test::WriteFile(folder / "config.ini", "[Option]\nBossKey=0\n");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(folder.Path());
        window::MakeActiveMainWindow(1);
        ASSERT_FALSE(PlatformPressHotKey(0, VK_F10));
        // Someone else holds F10: the trace (before start-up: the debugger output) says so.
        test::WriteFile("config.ini", "[Option]\nBossKey=1\n");
        HWND other = window::MakeMainWindow(1);
        // Whether the first window took F10 while it was made or takes it here under id 7, the key
        // is held when the next window asks for it.
        RegisterHotKey(other, 7, 0, VK_F10);
        PlatformClearJournals();
        window::MakeMainWindow(1);
        ASSERT_TRUE(window::DebugOutputHas("Register Boss Key Failed!"));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// ---- full screen: F11, Alt+Enter, maximising ----

TEST(FullScreen, F11AltEnterAndMaximiseSwitchIt)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        // The desktop runs at 1024x768, and 800x600 is offered as the mode that an 800-wide client
        // can switch to.
        PlatformSetDisplay({1024, 768, 16, 60}, {{800, 600, 16, 60}});
        HWND w = window::MakeActiveMainWindow(1);
        SendMessageA(w, WM_KEYDOWN, VK_F11, 0);
        ASSERT_TRUE(GetDisplayMode().IsFullScreen());
        // The steps build on one another: F11 has entered full screen, so Alt+Enter must leave it,
        // and maximising then enters it again. Alt+Enter arrives as a system key, and its release
        // does the switching.
        SendMessageA(w, WM_SYSKEYUP, VK_RETURN, 0);
        ASSERT_FALSE(GetDisplayMode().IsFullScreen());
        SendMessageA(w, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(800, 600));
        ASSERT_TRUE(GetDisplayMode().IsFullScreen());
        ASSERT_TRUE(g_bWindowActive);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// ---- Print Screen ----

std::set<std::string> NamesBetween(const SYSTEMTIME& from, const SYSTEMTIME& to)
{
    // The clock may tick while the picture is saved, so the names for both ends are accepted;
    // within one second the set holds a single name. 3 July, 14:05:09 gives screen_0703140509.jpg.
    // A second lying wholly between the two is not covered.
    std::set<std::string> names;
    for (const SYSTEMTIME* t : {&from, &to})
    {
        char name[64];
        snprintf(name, sizeof name, "screen_%02d%02d%02d%02d%02d.jpg", t->wMonth, t->wDay, t->wHour,
                 t->wMinute, t->wSecond);
        names.insert(name);
    }
    return names;
}

TEST(PrintScreen, SavesTheFrontCanvasAsAJpegNamedByTheTimeAndTellsThePlayer)
{
    test::TempFolder folder;
    test::ChildResult failed = test::RunChecksInChild([&] {
        HWND w = window::MakeActiveMainWindow(1);
        snprintf(g.m_szWorkDir, sizeof g.m_szWorkDir, "%s", folder.Path().c_str());
        g.m_pCanvas = shot::MakeQuarteredCanvas(800, 600);
        ASSERT_TRUE(g.m_pCanvas);
        // The chat service has to exist before the key is sent, as the notice is read back from it
        // below.
        ASSERT_TRUE(g_ChirrumHelper.Create(&g));
        SYSTEMTIME before, after;
        GetLocalTime(&before);
        LRESULT result = SendMessageA(w, WM_KEYUP, VK_SNAPSHOT, 0);
        GetLocalTime(&after);
        ASSERT_EQ(result, 0);
        std::vector<std::string> files;
        // Nothing in the test makes the Screenshots folder, so the key's handler must have done
        // it; the iterator throws if the folder is missing.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "Screenshots"))
            files.push_back(entry.path().filename().string());
        ASSERT_EQ(files.size(), 1);
        ASSERT_TRUE(NamesBetween(before, after).count(files[0]));
        shot::Picture picture = shot::ReadJpeg(folder / ("Screenshots/" + files[0]));
        ASSERT_EQ(picture.width, 800);
        ASSERT_EQ(picture.height, 600);
        ASSERT_TRUE(shot::ShowsQuarters(picture));
        // The chat's system channel says where it went.
        HMODULE chirrum = GetModuleHandleA("Chirrum.dll");
        // GetProcAddress returns an untyped pointer, so these casts must match the library's
        // exports exactly. Both pointers are checked before they are called.
        auto count = reinterpret_cast<int (*)(IChatService*)>(GetProcAddress(chirrum, "ChirrumLineCount"));
        auto line = reinterpret_cast<const char* (*)(IChatService*, int, int*)>(
            GetProcAddress(chirrum, "ChirrumLine"));
        int channel = 0;
        std::string expected = "屏幕已保存至" + folder.Path() + "\\Screenshots\\" + files[0];
        ASSERT_TRUE(count);
        ASSERT_TRUE(line);
        ASSERT_EQ(count(g.GetChatService()), 1);
        ASSERT_EQ(line(g.GetChatService(), 0, &channel), expected);
        ASSERT_EQ(channel, 2);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(PrintScreen, WithoutACanvasSavesNothingAndSaysNothing)
{
    test::TempFolder folder;
    test::ChildResult failed = test::RunChecksInChild([&] {
        HWND w = window::MakeActiveMainWindow(1);
        snprintf(g.m_szWorkDir, sizeof g.m_szWorkDir, "%s", folder.Path().c_str());
        g.m_pCanvas = nullptr;
        // The chat is there although the canvas is not, so a count of 0 means that nothing was
        // said, not that nobody could listen.
        ASSERT_TRUE(g_ChirrumHelper.Create(&g));
        SendMessageA(w, WM_KEYUP, VK_SNAPSHOT, 0);
        HMODULE chirrum = GetModuleHandleA("Chirrum.dll");
        auto count = reinterpret_cast<int (*)(IChatService*)>(GetProcAddress(chirrum, "ChirrumLineCount"));
        // No folder and an empty folder both pass. The order matters, because is_empty throws on a
        // path that does not exist.
        ASSERT_FALSE(std::filesystem::exists(folder / "Screenshots") &&
                     !std::filesystem::is_empty(folder / "Screenshots"));
        ASSERT_TRUE(count);
        ASSERT_EQ(count(g.GetChatService()), 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// ---- F9: the map view's key ----

class KeyedMapScene : public IMapScene
{
  public:
    void Draw(ICanvas*, ITTFont*) override {}
    void ScrollTo(int, int) override {}
    DWORD GetDisplayFlag(DWORD) override { return 0; }
    void SetDisplayFlag(DWORD, DWORD, IBitmap*) override {}
    const RECT* GetViewRect() override { return &m_view; }
    void ScreenToTile(const POINT*, POINT*) override {}
    BOOL IsValidTile(const POINT*) override { return FALSE; }
    BOOL AddItem(const int*, IMapItemView*, int) override { return FALSE; }
    BOOL RemoveItem(const int*, IMapItemView*, int) override { return FALSE; }
    void Release() override {}
    void OnKeyOperation(int operation) override { operations.push_back(operation); }
    std::vector<int> operations;

  private:
    RECT m_view = {0, 0, 800, 600};
};

TEST(MapKey, F9GoesToTheMapView)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND w = window::MakeActiveMainWindow(1);
        KeyedMapScene scene;
        g.m_pMapScene = &scene;
        ASSERT_EQ(SendMessageA(w, WM_KEYUP, VK_F9, 0), 0);
        // The scene is a local, so the global pointer is cleared before the check, which may leave
        // the lambda early.
        g.m_pMapScene = nullptr;
        ASSERT_EQ(scene.operations, std::vector<int>{1});
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// ---- the cursor ----

TEST(SystemCursor, HiddenOverTheGamePictureShownOverTheFrame)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND w = window::MakeActiveMainWindow(1);
        RECT rect;
        GetWindowRect(w, &rect);
        // A real cursor is set first, so that the null cursor found after the message is the
        // window procedure's doing.
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        g_bWindowActive = FALSE;
        SetCursorPos(rect.left + 400, rect.top + 300); // the client area
        // ShowCursor works on a running count, so the checks compare with this starting value:
        // unchanged over the picture, one higher over the frame.
        int shown = PlatformCursorShowCount();
        ASSERT_EQ(SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), HTCLIENT), 1);
        ASSERT_FALSE(GetCursor());
        ASSERT_EQ(PlatformCursorShowCount(), shown);
        ASSERT_TRUE(g_bWindowActive);
        // Cleared again, so that the second message has to mark the window active by itself.
        g_bWindowActive = FALSE;
        SetCursorPos(rect.left + 10, rect.top + 10); // the frame: marked active all the same
        ASSERT_EQ(SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), HTCAPTION), 0);
        ASSERT_EQ(PlatformCursorShowCount(), shown + 1);
        ASSERT_TRUE(g_bWindowActive);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// ---- power events ----

TEST(PowerEvents, AreAllRefusedAndRecalibrateTheClock)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND w = window::MakeActiveMainWindow(1);
        // The loop sends the values 0, 4 and 7; the first and last are looked for in the trace.
        // With no timer created yet, the events are refused but no frequency may be traced.
        for (WPARAM event : {PBT_APMQUERYSUSPEND, PBT_APMSUSPEND, PBT_APMRESUMESUSPEND})
            ASSERT_EQ(SendMessageA(w, WM_POWERBROADCAST, event, 0), BROADCAST_QUERY_DENY);
        ASSERT_TRUE(window::DebugOutputHas("WM_POWERBROADCAST : wParam = 0"));
        ASSERT_TRUE(window::DebugOutputHas("WM_POWERBROADCAST : wParam = 7"));
        ASSERT_FALSE(window::DebugOutputContains("CpuFreq"));
        // With the timer library's clock: measured again and traced.
        ASSERT_TRUE(g.m_TimerAxisHelper.Create());
        PlatformClearJournals();
        ASSERT_EQ(SendMessageA(w, WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE, 0), BROADCAST_QUERY_DENY);
        bool measured = false;
        // The frequency depends on the machine, so a line passes if it starts with the prefix and
        // at least eight more characters follow.
        for (const std::string& line : PlatformDebugOutputJournal())
            measured = measured || (line.rfind("变频 : CpuFreq =  ", 0) == 0 &&
                                    line.size() >= strlen("变频 : CpuFreq =  ") + 8);
        ASSERT_TRUE(measured) << "no measured frequency traced";
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(AboutDialog, AnswersItsMessages)
{
    // The dialog procedure is called directly with a null window, so its answers hang on the
    // message and the command id alone. TRUE marks a message as handled; an unknown command or a
    // paint gets FALSE.
    EXPECT_EQ(AboutDlgProc(nullptr, WM_INITDIALOG, 0, 0), TRUE);
    EXPECT_EQ(AboutDlgProc(nullptr, WM_COMMAND, IDOK, 0), TRUE);
    EXPECT_EQ(AboutDlgProc(nullptr, WM_COMMAND, IDCANCEL, 0), TRUE);
    EXPECT_EQ(AboutDlgProc(nullptr, WM_COMMAND, 1234, 0), FALSE);
    EXPECT_EQ(AboutDlgProc(nullptr, WM_PAINT, 0, 0), FALSE);
}
} // namespace
