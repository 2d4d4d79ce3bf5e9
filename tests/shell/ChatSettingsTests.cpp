// The chat panes' rectangles of both layouts: read from and written to
// .\config.ini [Option], switched with the style and the full-screen lock.
#include "shell/CDisplayMode.h"
#include "tests/shell/ChatTestSupport.h"
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

namespace {
using chat::Panes;
using chat::RectOf;
using chat::Same;
using chat::Text;

// Returned by a child that could not enter full screen. It differs from 0 for a pass and 1 for a
// failed set-up, so the test body can tell a skip from a failure.
const int kSkipped = 99;

// Create reads config.ini and looks up the pane windows, so a test must set its working folder,
// write its settings and construct its Panes before calling this.
bool MakeChatWindow()
{
    chat::SetUpMainWindow(1);
    return CChatMgr::GetInstance().Create(GetModuleHandleA(nullptr), g.m_hWnd) != FALSE;
}

// The path is relative, so this reads the file of the current working folder. A missing key gives
// "(none)", which tells it apart from a key with an empty value.
std::string Setting(const char* key)
{
    char value[128];
    GetPrivateProfileStringA("Option", key, "(none)", value, sizeof value, ".\\config.ini");
    return value;
}

struct LoadCase
{
    const char* name;
    const char* value; // NorWndPos; null: no such key
    RECT independent;  // of pane 451; its place in the game picture is (0, 420, 300, 590)
};

// A missing or empty value gives the default rectangle. Otherwise the numbers found replace the
// pane's current sides from the left on: "5,6" turns (0, 420, 300, 590) into (5, 6, 300, 590), and
// "left", with no number, changes nothing.
const LoadCase kLoads[] = {
    {"NoKey", nullptr, {16, 382, 267, 545}},
    {"EmptyValue", "", {16, 382, 267, 545}},
    {"FourNumbers", "1,2,3,4", {1, 2, 3, 4}},
    {"TwoNumbersKeepTheCurrentRightAndBottom", "5,6", {5, 6, 300, 590}},
    {"NoNumberKeepsTheCurrentRectangle", "left", {0, 420, 300, 590}},
    {"NegativeNumbers", "-4,-3,60,70", {-4, -3, 60, 70}},
};

// Lets a failure message show the case's name; without it GoogleTest prints the bytes of the
// struct.
void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class PaneLoad : public ::testing::TestWithParam<LoadCase>
{
};

TEST_P(PaneLoad, TheIndependentRectangleComesFromTheKeyOrTheDefault)
{
    const LoadCase& c = GetParam();
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        test::WriteFile(root / "config.ini", "[Option]\nClientType=1\n");
        // A null value leaves the key out altogether, which keeps NoKey distinct from EmptyValue,
        // where the key is there with nothing after it.
        if (c.value)
            WritePrivateProfileStringA("Option", "NorWndPos", c.value, ".\\config.ini");
        Panes panes;
        ASSERT_TRUE(MakeChatWindow());
        const SCHAT_PANE_RECT& loaded = CChatMgr::GetInstance().m_Panes.at(451);
        // The place in the game picture is the rectangle the pane had before Create, and the key
        // has no effect on it.
        ASSERT_TRUE(Same(loaded.rcNormal, {0, 420, 300, 590}));
        ASSERT_TRUE(Same(loaded.rcIndependent, c.independent));
        // The style is on (no ChatStyle): the pane is at its independent place, without background.
        ASSERT_TRUE(Same(RectOf(panes.normal), c.independent));
        ASSERT_EQ(panes.normal.GetAlpha(), 0);
        // The other panes have no key: their defaults.
        ASSERT_TRUE(Same(RectOf(panes.system), {16, 216, 267, 384}));
        ASSERT_TRUE(Same(RectOf(panes.horn), {16, 43, 267, 216}));
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Values, PaneLoad, ::testing::ValuesIn(kLoads),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// The system pane is number 474. Taken off the desktop before Create, it gets no entry at all, and
// the other two are still loaded.
TEST(PaneLoad, APaneWhoseWindowIsMissingIsLeftOut)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        Panes panes;
        XDesktop::GetInstance()->RemoveWindow(&panes.system);
        ASSERT_TRUE(MakeChatWindow());
        const auto& map = CChatMgr::GetInstance().m_Panes;
        ASSERT_EQ(map.size(), 2);
        ASSERT_TRUE(map.count(451));
        ASSERT_TRUE(map.count(501));
        ASSERT_FALSE(map.count(474));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(PaneStyle, SwitchingOffSavesThePanesAndHidesSwitchingOnShowsThemWhereTheyWere)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        // The comment, the blank line and the second section are there to show that saving leaves
        // them untouched.
        test::WriteFile(root / "config.ini",
                        "; the client's settings\n[Option]\nClientType=1\n\n[Login]\nTestWord=x\n");
        gameapp::FakeWindowManager ui;
        // The fake records the commands compared at the end, so it has to be in place before the
        // style is switched.
        g.m_pWindowManager = &ui;
        Panes panes;
        ASSERT_TRUE(MakeChatWindow());
        CChatMgr& manager = CChatMgr::GetInstance();
        manager.Show(SW_SHOW);
        ASSERT_TRUE(IsWindowVisible(manager.GetHwnd()));
        // The player drags the main pane inside the chat window.
        const RECT dragged = {7, 8, 200, 300};
        // The rectangle is set on the pane itself without telling the manager, so the saved value
        // shows that switching off reads the panes as they stand.
        panes.normal.SetWndRect(&dragged);

        // The panes must be saved before they are moved back to the game picture. In the other
        // order NorWndPos would become 0,420,300,590 and the player's placement would be lost.
        manager.SetIndependentStyle(false);
        ASSERT_EQ(Setting("NorWndPos"), "7,8,200,300");
        ASSERT_EQ(Setting("SysWndPos"), "16,216,267,384");
        ASSERT_EQ(Setting("LabaWndPos"), "16,43,267,216");
        // The rest of the file is as it was.
        ASSERT_EQ(test::ReadFile(root / "config.ini"),
                  "; the client's "
                  "settings\n[Option]\nClientType=1\nNorWndPos=7,8,200,300\nSysWndPos=16,216,267,384\n"
                  "LabaWndPos=16,43,267,216\n\n[Login]\nTestWord=x\n");
        ASSERT_FALSE(IsWindowVisible(manager.GetHwnd()));
        ASSERT_FALSE(XDesktop::GetInstance()->GetIndependentStyle());
        // With the style off the pane returns to its place in the game picture and gets its
        // background back, alpha 128 in place of 0.
        ASSERT_TRUE(Same(RectOf(panes.normal), {0, 420, 300, 590}));
        ASSERT_EQ(panes.normal.GetAlpha(), 128);
        ASSERT_FALSE(panes.styled.GetWndTraits() & 0x400);

        manager.SetIndependentStyle(true);
        ASSERT_TRUE(IsWindowVisible(manager.GetHwnd()));
        ASSERT_TRUE(Same(RectOf(panes.normal), dragged));
        ASSERT_EQ(panes.normal.GetAlpha(), 0);
        ASSERT_TRUE(panes.styled.GetWndTraits() & 0x400);
        // The user interface is told each time, and the styled window is listed on top again.
        const std::vector<gameapp::FakeWindowManager::Command> told = {{71, 3, 0, 0}, {71, 3, 1, 0}};
        // One command for each switch, in order, with the new style as the third number: 0 for
        // off, then 1 for on. Create and Show add none.
        ASSERT_EQ(ui.commands, told);
        ASSERT_EQ(XDesktop::GetInstance()->GetWndByID(472), &panes.styled);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(PaneStyle, HidingThroughShowWithTheStyleOnSavesThePanes)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        Panes panes;
        ASSERT_TRUE(MakeChatWindow());
        const RECT dragged = {20, 30, 40, 50};
        panes.horn.SetWndRect(&dragged);
        // Hiding saves the panes even though the window was not shown before and config.ini does
        // not exist yet; the write creates it.
        CChatMgr::GetInstance().Show(SW_HIDE);
        ASSERT_EQ(Setting("LabaWndPos"), "20,30,40,50");
        ASSERT_TRUE(CChatMgr::GetInstance().m_bHidden);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(FullScreenLock, LockingWithTheStyleOnSavesHidesAndUnlockingDoesNotRestoreIt)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        Panes panes;
        ASSERT_TRUE(MakeChatWindow());
        CChatMgr& manager = CChatMgr::GetInstance();
        manager.Show(SW_SHOW);
        // Locking works like switching the style off: the panes are saved, the window is hidden
        // and the panes go back to the game picture.
        manager.SetFullScreenLock(1);
        ASSERT_EQ(manager.GetFullScreenLock(), 1);
        ASSERT_FALSE(manager.GetIndependentStyle());
        ASSERT_FALSE(IsWindowVisible(manager.GetHwnd()));
        // No pane was moved and there was no file to load, so the saved values are the defaults.
        ASSERT_EQ(Setting("NorWndPos"), "16,382,267,545");
        ASSERT_EQ(Setting("SysWndPos"), "16,216,267,384");
        ASSERT_EQ(Setting("LabaWndPos"), "16,43,267,216");
        ASSERT_TRUE(Same(RectOf(panes.normal), {0, 420, 300, 590}));
        // Unlocking clears the lock and nothing more. The style stays off, so the window remains
        // hidden until the style is switched on again.
        manager.SetFullScreenLock(0);
        ASSERT_EQ(manager.GetFullScreenLock(), 0);
        ASSERT_FALSE(manager.GetIndependentStyle());
        ASSERT_FALSE(IsWindowVisible(manager.GetHwnd()));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(FullScreenLock, WhileLockedShowingNeverShowsTheWindow)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        ASSERT_TRUE(MakeChatWindow());
        CChatMgr& manager = CChatMgr::GetInstance();
        manager.SetFullScreenLock(1);
        manager.m_bIndependent = true; // as a chat client that switched it on while locked
        // The style flag is on, so it is the lock that has to stop Show here.
        manager.Show(SW_SHOW);
        ASSERT_FALSE(IsWindowVisible(manager.GetHwnd()));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(FullScreenLock, AStartInFullScreenHasTheStyleOffWhateverChatStyleSays)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root.Path());
        // ChatStyle=2 asks for the style to be on, so finding it off below is the work of full
        // screen and not of the setting.
        test::WriteFile(root / "config.ini", "[Option]\nChatStyle=2\n");
        PlatformSetDisplay({1024, 768, 16, 60}, {{1024, 768, 16, 60}, {800, 600, 16, 60}});
        chat::SetUpMainWindow(1);
        // Full screen has to be entered before Create, which takes the lock from the display's
        // state at that moment.
        GetDisplayMode().ToggleFullScreen(g.m_hWnd, 800, 600, 16, 75);
        if (!GetDisplayMode().IsFullScreen())
            return kSkipped;
        // The ASSERT macros return without a value, so they need a void lambda inside the one that
        // returns int.
        [] {
            Panes panes;
            CChatMgr& manager = CChatMgr::GetInstance();
            ASSERT_TRUE(manager.Create(GetModuleHandleA(nullptr), g.m_hWnd));
            ASSERT_EQ(manager.GetFullScreenLock(), 1);
            ASSERT_FALSE(manager.GetIndependentStyle());
            // The pane is still at its place in the game picture with its background, although the
            // independent place is what a start with the style on would give it.
            ASSERT_TRUE(Same(RectOf(panes.normal), {0, 420, 300, 590}));
            ASSERT_EQ(panes.normal.GetAlpha(), 128);
        }();
        return 0;
    });
    // GTEST_SKIP also returns without a value, so the child hands its skip out as a number and the
    // test body acts on it.
    if (failed == kSkipped)
        GTEST_SKIP() << "the display offers no full-screen mode";
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(FullScreenLock, TheFullScreenCommandLocksTheChatWindow)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root.Path());
        PlatformSetDisplay({1024, 768, 16, 60}, {{1024, 768, 16, 60}, {800, 600, 16, 60}});
        bool made = MakeChatWindow();
        // An ASSERT cannot stand in a lambda that returns int, so the failure is recorded with
        // EXPECT and the child leaves by hand.
        EXPECT_TRUE(made);
        if (!made)
            return 1;
        CChatMgr& manager = CChatMgr::GetInstance();
        manager.Show(SW_SHOW);
        // Command 1016 toggles: the first call enters full screen and sets the lock, and the
        // second below leaves it and clears the lock, with the style staying off.
        g_GameApp.OnCommand(1016, 0, 0);
        if (!GetDisplayMode().IsFullScreen())
            return kSkipped;
        [&] {
            ASSERT_EQ(manager.GetFullScreenLock(), 1);
            ASSERT_FALSE(manager.GetIndependentStyle());
            ASSERT_FALSE(IsWindowVisible(manager.GetHwnd()));
            g_GameApp.OnCommand(1016, 0, 0);
            ASSERT_EQ(manager.GetFullScreenLock(), 0);
            ASSERT_FALSE(manager.GetIndependentStyle());
        }();
        return 0;
    });
    if (failed == kSkipped)
        GTEST_SKIP() << "the display offers no full-screen mode";
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// A null before means that there is no file yet. A null value removes the key, and a null key
// removes the whole section.
struct WriteCase
{
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// A new file gets CRLF line ends, while an existing one keeps its own. A replaced line is
// rewritten in the caller's spelling, so "norwndpos = 9" becomes "NorWndPos=1,2", but the header
// "[option]" stays as it was. A new section is set off by a blank line.
const WriteCase kWrites[] = {
    {"NewFile", nullptr, "Option", "NorWndPos", "1,2,3,4", "[Option]\r\nNorWndPos=1,2,3,4\r\n"},
    {"ReplacesTheValueIgnoringCase", "[option]\nnorwndpos = 9\nX=1\n", "Option", "NorWndPos", "1,2",
     "[option]\nNorWndPos=1,2\nX=1\n"},
    {"AddsAtTheEndOfItsSection", "[Option]\nA=1\n\n[Login]\nB=2\n", "Option", "C", "3",
     "[Option]\nA=1\nC=3\n\n[Login]\nB=2\n"},
    {"AddsTheSection", "[Login]\r\nB=2\r\n", "Option", "C", "3", "[Login]\r\nB=2\r\n\r\n[Option]\r\nC=3\r\n"},
    {"NullValueRemovesTheKey", "[Option]\nA=1\nB=2\n", "Option", "A", nullptr, "[Option]\nB=2\n"},
    {"NullKeyRemovesTheSection", "[Option]\nA=1\n[Login]\nB=2\n", "Option", nullptr, nullptr,
     "[Login]\nB=2\n"},
    {"ASameKeyInAnotherSectionStays", "[Login]\nA=1\n[Option]\nA=2\n", "Option", "A", "3",
     "[Login]\nA=1\n[Option]\nA=3\n"},
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(SettingsWrite, ChangesOnlyItsLineOfTheFile)
{
    const WriteCase& c = GetParam();
    test::TempFolder root;
    std::string file = root / "Config.ini";
    if (c.before)
        test::WriteFile(file, c.before);
    // The client's way of naming the file: another letter case, a backslash.
    test::ScopedCwd cwd(root.Path());
    // An existing Config.ini must be found under the name config.ini. When there is no file, the
    // call uses the exact spelling, because the new file takes its name from the call and is read
    // back as Config.ini.
    EXPECT_TRUE(
        WritePrivateProfileStringA(c.section, c.key, c.value, c.before ? ".\\config.ini" : ".\\Config.ini"));
    // The whole file is compared, line ends included, so a change to any other line fails the case
    // too.
    EXPECT_EQ(test::ReadFile(file), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsWrite, ::testing::ValuesIn(kWrites),
                         [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });
} // namespace
