#include "platform/include/PlatformControl.h"
#include "shell/Globals.h"
#include "shell/WinMain.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include <cstring>

// 254 single-byte characters: the next character of a value straddles byte 255.
#define LONG_ASCII_50 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
#define LONG_ASCII LONG_ASCII_50 LONG_ASCII_50 LONG_ASCII_50 LONG_ASCII_50 LONG_ASCII_50 "aaaa"

namespace {
// RunClient runs once per process: each case runs in a child of its own.
struct RunCase
{
    const char* name;
    const char* config;
    const char* title;
    const char* traceHeader;
    int traceLoads;
};

class RunClientCase : public ::testing::TestWithParam<RunCase>
{
};

TEST_P(RunClientCase, StartsLoopsAndShutsDownWhenTheWindowCloses)
{
    const RunCase& c = GetParam();
    test::TempFolder folder;
    test::CopyTree(test::SourceDir() + "/sample", folder.Path());
    test::WriteFile(folder / "config.ini", c.config);
    test::WriteFile(folder / "session.txt", "0 close\n");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(folder.Path());
        PlatformResetModuleCounts();
        char line[] = "";
        ASSERT_EQ(RunClient(GetModuleHandleA(nullptr), nullptr, line, SW_SHOW), 0);
        ASSERT_EQ(strcmp(g_GameApp.GetTitleText(), c.title), 0);
        ASSERT_EQ(GetFileAttributesA("Log"), FILE_ATTRIBUTE_DIRECTORY);
        ASSERT_EQ(test::Lines(test::ReadFile(folder / "Log/trace.txt")).at(0), c.traceHeader);
        ASSERT_EQ(PlatformModuleLoadCount("Logvane.dll"), c.traceLoads);
        ASSERT_FALSE(g_bRunning);
        ASSERT_FALSE(g_TraceHelper.GetTrace());
        ASSERT_FALSE(g_Trace.GetTrace());
        ASSERT_FALSE(g.m_TraceHelper.GetTrace()); // nothing may keep the released trace
        ASSERT_FALSE(g.GetController());
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " failed for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RunClientCase,
    ::testing::Values(
        RunCase{"defaults", "[Option]\n", "公测区 公测世界", "Trace level 2", 1},
        RunCase{"debug", "[Option]\nDebug=1\n", "公测区 公测世界", "Trace level 11", 2},
        RunCase{"title", "[OPTION]\nREGION=东区\nWORLD=一服\n", "东区 一服", "Trace level 2", 1},
        RunCase{"garbled", "\xff\xfe[Option\nDebug\n==\n", "公测区 公测世界", "Trace level 2", 1},
        // Cut at the 255 bytes the title takes of each: never inside a character.
        RunCase{"regionAtItsLimit", "[OPTION]\nREGION=" LONG_ASCII "东区\nWORLD=一服\n", LONG_ASCII " 一服",
                "Trace level 2", 1},
        RunCase{"worldAtItsLimit", "[OPTION]\nREGION=东区\nWORLD=" LONG_ASCII "一服\n", "东区 " LONG_ASCII,
                "Trace level 2", 1}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(RunClient, LeavesTheLoopAfterTheMessagesWaitingBeforeTheQuit)
{
    test::TempFolder folder;
    test::CopyTree(test::SourceDir() + "/sample", folder.Path());
    test::WriteFile(folder / "config.ini", "[Option]\n");
    test::WriteFile(folder / "session.txt", "");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(folder.Path());
        // Posted before the loop starts: the quit comes after these two.
        PostMessageA(nullptr, WM_USER, 0, 0);
        PostQuitMessage(3);
        char line[] = "";
        ASSERT_EQ(RunClient(GetModuleHandleA(nullptr), nullptr, line, SW_SHOW), 3);
        MSG msg;
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
        ASSERT_EQ(msg.message, WM_QUIT); // the quit message stays in the queue
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
// A working folder longer than the 259 characters a path may hold: the start is
// refused with a message, and nothing is written, inside or outside the folder.
TEST(RunClient, RefusesAWorkingFolderThatDoesNotFit)
{
    test::TempFolder folder;
    std::string deep = folder.Path();
    while (deep.size() <= MAX_PATH)
    {
        deep += "/" + std::string(60, 'd');
        ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
    }
    test::CopyTree(test::SourceDir() + "/sample", deep);
    std::filesystem::remove_all(deep + "/Log"); // made by the start, or not at all
    test::WriteFile(deep + "/config.ini", "[Option]\n");
    test::WriteFile(deep + "/session.txt", "0 close\n");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(deep);
        PlatformClearJournals();
        char line[] = "";
        ASSERT_EQ(RunClient(GetModuleHandleA(nullptr), nullptr, line, SW_SHOW), -2);
        std::vector<PlatformMessageBox> boxes = PlatformMessageBoxJournal();
        ASSERT_EQ(boxes.size(), 1);
        ASSERT_NE(boxes[0].text.find("259"), std::string::npos);
        ASSERT_EQ(GetFileAttributesA("Log"), INVALID_FILE_ATTRIBUTES);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
