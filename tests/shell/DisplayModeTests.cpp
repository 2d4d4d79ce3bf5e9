// Display modes on the platform's virtual display: which mode a switch
// chooses, where the window goes, refusals, and the restore at exit.
#include "outside/Logvane/ITrace.h"
#include "platform/include/PlatformControl.h"
#include "shell/CDisplayMode.h"
#include "shell/Globals.h"
#include "tests/common/TestSupport.h"

#include "tests/common/PlainWindow.h"
#include "tests/common/RecordingTrace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
using RecordingTrace = test::RecordingTrace;

using Mode = PlatformDisplayMode;

// The 60 here is the rate limit most tests run under: of the modes offered, those above 60 Hz are
// passed over. The fields are width, height, bits per pixel and rate.
const Mode kDesktop60 = {1024, 768, 16, 60};
// The order is part of the test, because the trace checked below lists the candidates in it. Three
// modes differ only in rate, one only in depth, and two in size.
const std::vector<Mode> kOffered = {{800, 600, 16, 60}, {800, 600, 16, 75},  {800, 600, 16, 85},
                                    {800, 600, 32, 60}, {1024, 768, 16, 60}, {640, 480, 16, 60}};

class DisplayMode : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The display has to be set before a test builds its CDisplayMode, since the object keeps
        // the desktop mode it finds at construction.
        PlatformSetDisplay(kDesktop60, kOffered);
        ASSERT_TRUE(g_Trace.Attach(&m_trace));
        // The left edge of 100 is deliberately not the centred one, (1024 - 866) / 2 = 79, so a
        // window that was never moved can be told from one that was centred. The top, 50, is the
        // same in both.
        m_window = test::PlainWindow("DisplayModeTestWindow", 0, 100, 50, 866, 668);
        ASSERT_NE(m_window, nullptr);
    }

    void TearDown() override
    {
        // The window goes first, because a class cannot be unregistered while a window of it
        // exists.
        DestroyWindow(m_window);
        UnregisterClassA("DisplayModeTestWindow", nullptr);
        // g_Trace outlives the fixture, so it lets go of m_trace before that member is destroyed.
        g_Trace.Release();
        PlatformResetDisplay();
    }

    // The whole window in screen coordinates, borders included, not just its client area.
    RECT Frame() const
    {
        RECT r = {};
        GetWindowRect(m_window, &r);
        return r;
    }

    RecordingTrace m_trace;
    HWND m_window = nullptr;
};

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(DisplayMode, TheHighestRateNotAboveTheDesktopsIsChosen)
{
    CDisplayMode display;
    // The last argument is the default rate, not the wanted one: with a desktop at 60 Hz the
    // result is 60 although 75 is both passed and offered.
    EXPECT_TRUE(display.FindAndApplyMode(800, 600, 16, 75));
    EXPECT_EQ(PlatformCurrentDisplayMode(), (Mode{800, 600, 16, 60}));
    // All three 800x600x16 modes are traced, but only the one within the limit is tested. The
    // modes of another depth or size leave no line.
    EXPECT_EQ(m_trace.texts,
              (std::vector<std::string>{"OriginFreq = 60", "800*600*16 60", "TestMode Ok! 800*600*16 60",
                                        "800*600*16 75", "800*600*16 85", "DEVMODE = 800*600*16 60"}));
    auto changes = PlatformDisplayJournal();
    // One entry only: the mode test reported in the trace does not count as a change.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].flags, static_cast<DWORD>(CDS_FULLSCREEN));
}

// One display setup and the mode that a request for 800x600x16 with default rate 75 must end in.
struct ChoiceCase
{
    const char* name;
    Mode desktop;
    std::vector<Mode> offered;
    Mode chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

// The limit is the desktop's rate, or 75 if that is 0. So 0 gives 75 and rules out 85, while 100
// lets 85 through. In the last case the offered rate 0 is within the limit of 60, and the default
// 75 is then applied even though it is above the desktop's rate.
const ChoiceCase kChoices[] = {
    // A desktop that reports no rate takes the default as its limit.
    {"DesktopWithoutARate", {1024, 768, 16, 0}, kOffered, {800, 600, 16, 75}},
    {"FastDesktop", {1024, 768, 16, 100}, kOffered, {800, 600, 16, 85}},
    // A mode at the hardware's default rate is applied with the default rate.
    {"ModeWithoutARate", kDesktop60, {{800, 600, 16, 0}}, {800, 600, 16, 75}},
};

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class DisplayModeChoice : public DisplayMode, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(DisplayModeChoice, AppliesTheBestModeOfTheSize)
{
    const ChoiceCase& c = GetParam();
    // Replaces the display from SetUp, before the CDisplayMode below reads the desktop's mode.
    PlatformSetDisplay(c.desktop, c.offered);
    CDisplayMode display;
    EXPECT_TRUE(display.FindAndApplyMode(800, 600, 16, 75));
    EXPECT_EQ(PlatformCurrentDisplayMode(), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Display, DisplayModeChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayMode, ToggleMovesTheClientCornerToTheOriginAndBackToTheCentre)
{
    CDisplayMode display;
    EXPECT_FALSE(display.IsFullScreen());
    // The result tells the state after the call: 0 for full screen, 1 for windowed. A refused
    // switch therefore returns the value of the state it stays in.
    EXPECT_EQ(display.ToggleFullScreen(m_window, 800, 600, 16, 75), 0);
    EXPECT_TRUE(display.IsFullScreen());
    POINT corner = {0, 0};
    // The screen's origin maps to client (0, 0) only when the client area's corner lies exactly
    // there, so the borders must hang off the screen.
    ScreenToClient(m_window, &corner);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    EXPECT_EQ(Frame().right - Frame().left, 866) << "the size stays";
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);

    EXPECT_EQ(display.ToggleFullScreen(m_window, 800, 600, 16, 75), 1);
    EXPECT_FALSE(display.IsFullScreen());
    EXPECT_EQ(PlatformCurrentDisplayMode(), kDesktop60);
    // Centred on the restored desktop: (1024 - 866) / 2 = 79 and (768 - 668) / 2 = 50. The
    // starting left edge of 100 is not remembered.
    EXPECT_TRUE(SameRect(Frame(), RECT{79, 50, 79 + 866, 50 + 668}));
    EXPECT_TRUE(IsWindowVisible(m_window));
    auto changes = PlatformDisplayJournal();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].mode, kDesktop60);
    EXPECT_EQ(changes[1].flags, static_cast<DWORD>(CDS_FULLSCREEN));
}

struct RefusalCase
{
    const char* name;
    std::vector<Mode> offered;
    bool refuses;
    size_t changes; // attempts the display saw
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

// With no suitable mode the display is never asked, hence 0 attempts. When it refuses the chosen
// mode there is exactly 1, so no other mode is tried after it.
const RefusalCase kRefusals[] = {
    {"NoSixteenBitModeOfTheSize", {{800, 600, 32, 60}, {1024, 768, 16, 60}}, false, 0},
    {"OnlyFasterModes", {{800, 600, 16, 75}, {800, 600, 16, 85}}, false, 0},
    {"TheDisplayRefuses", kOffered, true, 1},
};

class DisplayModeRefusal : public DisplayMode, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(DisplayModeRefusal, LeavesTheGameWindowedAndTheWindowWhereItWas)
{
    const RefusalCase& c = GetParam();
    PlatformSetDisplay(kDesktop60, c.offered);
    PlatformSetDisplayRefuses(c.refuses);
    RECT before = Frame();
    CDisplayMode display;
    // 1 means still windowed, as after a successful return to the desktop.
    EXPECT_EQ(display.ToggleFullScreen(m_window, 800, 600, 16, 75), 1);
    EXPECT_FALSE(display.IsFullScreen());
    EXPECT_TRUE(SameRect(Frame(), before));
    EXPECT_EQ(PlatformCurrentDisplayMode(), kDesktop60);
    EXPECT_EQ(PlatformDisplayJournal().size(), c.changes);
}

INSTANTIATE_TEST_SUITE_P(Display, DisplayModeRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayMode, ARefusedReturnKeepsTheGameFullScreen)
{
    CDisplayMode display;
    ASSERT_EQ(display.ToggleFullScreen(m_window, 800, 600, 16, 75), 0);
    RECT before = Frame();
    // Set only after the first switch succeeded, so that just the way back is refused.
    PlatformSetDisplayRefuses(true);
    EXPECT_EQ(display.ToggleFullScreen(m_window, 800, 600, 16, 75), 0);
    EXPECT_TRUE(display.IsFullScreen());
    EXPECT_TRUE(SameRect(Frame(), before));
    EXPECT_EQ(PlatformCurrentDisplayMode(), (Mode{800, 600, 16, 60}));
}

TEST_F(DisplayMode, TheSavedModeIsTheDesktopsAtConstruction)
{
    CDisplayMode display;
    // The desktop changes after the object was built; the return must still go to the mode saved
    // before that.
    PlatformSetDisplay({1280, 1024, 32, 75}, kOffered);
    ASSERT_EQ(display.ToggleFullScreen(m_window, 800, 600, 16, 75), 0);
    ASSERT_EQ(display.ToggleFullScreen(m_window, 800, 600, 16, 75), 1);
    EXPECT_EQ(PlatformDisplayJournal().back().mode, kDesktop60) << "never refreshed";
}

// The desktop's mode is put back at exit only when the game is still full screen.
std::string g_exitReport;

// atexit handlers take no arguments, which is why the path of the report is a global.
void WriteJournalAtExit()
{
    std::string text;
    for (const PlatformDisplayChange& change : PlatformDisplayJournal())
        text += std::to_string(change.mode.width) + "x" + std::to_string(change.mode.height) + " " +
                std::to_string(change.flags) + "\n";
    test::WriteFile(g_exitReport, text);
    // Ends the child at once, so no handler registered earlier and no static destructor runs after
    // the report.
    _exit(0);
}

TEST(DisplayModeAtExit, TheDesktopsModeComesBackOnlyWhenFullScreen)
{
    for (bool fullScreen : {true, false})
    {
        // Each pass has its own folder and child process, because exit() ends the process and the
        // display's state must start fresh.
        test::TempFolder folder;
        g_exitReport = folder / "journal.txt";
        test::RunInChild([&] {
            PlatformSetDisplay(kDesktop60, kOffered);
            // exit() runs handlers in reverse order of registration, so this one has to be
            // registered before GetDisplayMode() is first used here.
            atexit(WriteJournalAtExit); // runs after the display's own exit step
            CDisplayMode& display = GetDisplayMode();
            if (fullScreen)
                display.ToggleFullScreen(nullptr, 800, 600, 16, 75);
            // exit() is what runs the handlers; the return after it is not reached and only gives
            // the lambda its result type.
            exit(0);
            return 0;
        });
        // Each line is size and flags, 4 being CDS_FULLSCREEN. Full screen gives the switch and
        // the restore; windowed gives no change at all, so the report is empty.
        std::string expected = fullScreen ? "800x600 4\n1024x768 4\n" : "";
        EXPECT_EQ(test::ReadFile(g_exitReport), expected) << (fullScreen ? "full screen" : "windowed");
    }
}
} // namespace
