// Start-up with the real libraries in a copy of the sample folder: each step
// failing in turn for want of its library, and the whole start-up.
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Starts the client in child processes on a copy of the sample folder, once for each row of a
// table and once with all libraries present. A row names one library to leave out; StartUp makes
// the window, opens the trace and calls InitGame, and the test then reads the journal of message
// boxes and the trace file to see that start-up stopped at that step. The trace lines are the
// evidence: the step's start line must be there once and a later line must be absent. The last
// test checks the full order of the lines and then releases the application twice.
struct InitCase
{
    const char* name;
    const char* missingLibrary;
    const char* box;        // the last box shown
    bool warning;           // a thrown text: "Warning", owned by the main window once the hub has it
    const char* started;    // the step's start trace, or null
    const char* notReached; // a trace that must not be there, or null
};

void PrintTo(const InitCase& c, std::ostream* os)
{
    *os << c.name;
}

// The rows follow the order of the start-up steps, which is why a line of a later step can serve
// as notReached. The first three steps fail with a thrown text and have no start line to check;
// the nine after them show a plain box and name their own start line. Texts are compared whole, so
// the spelling here must stay equal to what the program writes.
const InitCase kInitCases[] = {
    {"Canvases", "Pictrel", "CreateCanvases() failed", true, nullptr, "m_cd.Create(pTrace)"},
    {"Hub", "Tickrow", "g.Create() failed", true, nullptr, "******BEGIN TRACE SYSTEM INFO******"},
    {"Controller", "Steerly", "Input Event Create Failed!", true, nullptr, "Start game module Create"},
    {"GameModule", "Playcore", "Create game module Failed!", false, "Start game module Create",
     "Finish game module Create"},
    // The world cannot fail: its Create always succeeds.
    {"Chat", "Chirrum", "Create chat module Failed!", false, "Start chat module Create",
     "Finish chat module Create"},
    {"Friends", "Amicor", "Create firend system Failed!", false, "Start firend system Create",
     "Finish firend system Create"},
    {"Team", "Cohorra", "Create team module Failed!", false, "Start team module Create",
     "Finish team module Create"},
    {"Interaction", "Mingarra", "Create Interact Client Failed!", false, "Start Interact Client Create",
     "Finish Interact Client Create"},
    {"Containers", "Holdcask", "Create Container Client Failed!", false, "Start Container Client Create",
     "Finish Container Client Create"},
    {"NpcTrade", "Bartrel", "Create npc client system Failed!", false, "Start npc client system Create",
     "Finish npc client system Create"},
    // Its finish trace repeats its start text: the next step's start shows it went no further.
    {"Clan", "Kinfold", "Start clan client Failed!", false, "Start clan client Create",
     "Start pelkaccount client Create"},
    {"Accounts", "Ledgerim", "Start pelkaccount client Failed!", false, "Start pelkaccount client Create",
     "finish pelkaccount client Create"},
};

// The start-up of RunClient's part: window, trace, InitGame.
struct StartUp
{
    HWND window = nullptr;
    BOOL result = FALSE;
    std::vector<std::string> trace;

    // The current directory must already be work: the Log folder and the trace file are made by
    // relative path and read back through work. The folder is made before the trace so that the
    // file has somewhere to go. The file is read with the trace still open, so the checks rely on
    // each line having reached it by then.
    void Run(const std::string& work)
    {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        window = CreateMainWindow800(instance);
        CreateDirectoryA("Log", nullptr);
        g_TraceHelper.Create(instance, 2, window, 0, "Log\\trace.txt", 0);
        result = g_GameApp.InitGame(instance, window, nullptr, g_TraceHelper.GetTrace(), 0, 0);
        trace = test::Lines(test::ReadFile(work + "/Log/trace.txt"));
    }
    // Compares whole lines, so a text that is only the beginning of a longer line is not counted.
    // The argument must not be null.
    int Count(const char* line) const
    {
        return static_cast<int>(std::count(trace.begin(), trace.end(), line));
    }
};

class InitStep : public ::testing::TestWithParam<InitCase>
{
};

TEST_P(InitStep, FailsThereWithItsBoxAndRunsNothingAfter)
{
    const InitCase& c = GetParam();
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    std::string modules = gameapp::ModuleFolderWithout(root, c.missingLibrary);
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        // Has to be set before InitGame looks for its libraries, or the one left out would be
        // found elsewhere and no step would fail.
        PlatformSetModuleFolder(modules.c_str());
        PlatformClearJournals();
        StartUp start;
        start.Run(root / "work");
        ASSERT_FALSE(start.result);
        std::vector<PlatformMessageBox> boxes = PlatformMessageBoxJournal();
        ASSERT_FALSE(boxes.empty());
        ASSERT_EQ(boxes.back().text, c.box);
        const PlatformMessageBox& box = boxes.back();
        // The canvases fail before the hub is given the window, so that box has no owner; the two
        // later thrown failures are owned by the main window.
        HWND owner = std::string(c.name) == "Canvases" ? nullptr : start.window; // the hub knows the window
        // The row picks which shape of box is demanded. One differing field, be it caption, type
        // or owner, makes the condition true and the check fail.
        ASSERT_FALSE(c.warning
                         ? (box.caption != "Warning" || box.type != MB_ICONWARNING || box.owner != owner)
                         : (box.caption != "" || box.type != MB_OK || box.owner != nullptr));
        // Testing the pointer first skips rows without a start line and keeps a null from reaching
        // Count().
        ASSERT_FALSE(c.started && start.Count(c.started) != 1);
        ASSERT_EQ(start.Count(c.notReached), 0);
        // The cursor thread is started last, so no failing step may leave one behind.
        ASSERT_FALSE(g_GameApp.m_hCursorThread);
        if (c.warning)
        {
            // The thrown text is traced, and what was made is released.
            ASSERT_EQ(start.Count((std::string("Error : CGameApp::InitGame() : ") + c.box).c_str()), 1);
            ASSERT_FALSE(g_GameApp.m_pDrawCanvas);
            ASSERT_FALSE(g_GameApp.m_cd.m_pSaveBitmap);
            ASSERT_FALSE(g.GetController());
        }
        else
        {
            // a module's failure releases nothing
            ASSERT_TRUE(g_GameApp.m_pDrawCanvas);
            ASSERT_TRUE(g.GetController());
            ASSERT_EQ(g.m_pGameApp, &g_GameApp);
        }
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(EachStep, InitStep, ::testing::ValuesIn(kInitCases),
                         [](const ::testing::TestParamInfo<InitCase>& info) { return info.param.name; });

TEST(InitGame, StartsEveryModuleInItsTracedOrderAndTheCursorThreadLast)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        PlatformClearJournals();
        StartUp start;
        start.Run(root / "work");
        ASSERT_TRUE(start.result);
        ASSERT_TRUE(PlatformMessageBoxJournal().empty());
        // The clan line stands twice because that step traces the same text at its end as at its
        // start.
        const char* const order[] = {
            "m_cd.Create(pTrace)",
            "******BEGIN TRACE SYSTEM INFO******",
            "Start game module Create",
            "Finish game module Create",
            "Start game world Create",
            "Finish game world Create",
            "Start chat module Create",
            "Finish chat module Create",
            "Start firend system Create",
            "Finish firend system Create",
            "Start team module Create",
            "Finish team module Create",
            "Start Interact Client Create",
            "Finish Interact Client Create",
            "Start Container Client Create",
            "Finish Container Client Create",
            "Start npc client system Create",
            "Finish npc client system Create",
            "Start clan client Create",
            "Start clan client Create",
            "Start pelkaccount client Create",
            "finish pelkaccount client Create",
        };
        auto at = start.trace.begin();
        for (const char* line : order)
        {
            // Each search begins after the previous match. Other lines may stand between, but a
            // line that comes too early is not found, and a repeated one needs a second
            // occurrence.
            at = std::find(at, start.trace.end(), line);
            ASSERT_NE(at, start.trace.end());
            ++at;
        }
        ASSERT_EQ(g.m_pGameApp, &g_GameApp);
        ASSERT_TRUE(g.m_pCanvas);
        ASSERT_EQ(g.m_pCanvas, g_GameApp.m_pDrawCanvas);
        ASSERT_TRUE(g_GameApp.m_hCursorThread);
        ASSERT_EQ(GetThreadPriority(g_GameApp.m_hCursorThread), THREAD_PRIORITY_TIME_CRITICAL);
        ASSERT_TRUE(IsWindowVisible(start.window));
        // Shutdown as RunClient does it: the thread ends and is joined.
        g_CriticalSection.lock();
        g_bRunning = FALSE;
        g_CriticalSection.unlock();
        g_GameApp.Release();
        ASSERT_FALSE(g_GameApp.m_hCursorThread);
        ASSERT_FALSE(g_GameApp.m_pDrawCanvas);
        ASSERT_FALSE(g_GameApp.m_pOtherCanvas);
        ASSERT_FALSE(g.GetController());
        g_GameApp.Release(); // again, as the destructor does
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
