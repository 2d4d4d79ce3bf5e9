// The log file's banner, lines and END line; the profile log of a real start
// of the program; the profile tree and its clock.
#include "platform/include/PlatformControl.h"
#include "shell/CLogFile.h"
#include "shell/CProfileManager.h"
#include "shell/CProfileNode.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {
// What closing a log appends: an empty line, the END line and another empty line, so three lines
// when split at the line feeds.
const char kEnd[] = "\r\n****************************** END ********************************\r\n\r\n";

// The date line without its carriage return, which ExpectBanner adds. Month and day are padded
// with blanks, so 7 March 2024 gives "2024- 3- 7".
std::string DateLine(const SYSTEMTIME& t)
{
    char line[128];
    snprintf(line, sizeof line, "//                                             %4d-%2d-%2d   //", t.wYear,
             t.wMonth, t.wDay);
    return line;
}

std::string TimeLine(const SYSTEMTIME& t)
{
    char line[128];
    snprintf(line, sizeof line, "//                                                    %02d:%02d:%02d  //",
             t.wHour, t.wMinute, t.wSecond);
    return line;
}

// The six banner lines as Open writes them at one of the two moments.
void ExpectBanner(const std::vector<std::string>& lines, const SYSTEMTIME& before, const SYSTEMTIME& after)
{
    // Guards the indexing below. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "//////////////////////////////////////////////////////////////////\r");
    EXPECT_EQ(lines[1], "//                     ***  PelkVarnel ***                   //\r");
    EXPECT_EQ(lines[2], "//                                                              //\r");
    // The clock may pass midnight or a second between the two readings, so either is accepted. The
    // carriage return stays on each line because the file ends its lines with CR LF and the split
    // takes off only the LF.
    EXPECT_TRUE(lines[3] == DateLine(before) + "\r" || lines[3] == DateLine(after) + "\r") << lines[3];
    EXPECT_TRUE(lines[4] == TimeLine(before) + "\r" || lines[4] == TimeLine(after) + "\r") << lines[4];
    EXPECT_EQ(lines[5], "//////////////////////////////////////////////////////////////////\r");
}

TEST(LogFile, OpenEmptiesTheFileAndWritesTheBannerThenEachLineAtOnce)
{
    test::TempFolder folder;
    test::ScopedCwd cwd(folder.Path());
    std::filesystem::create_directory(folder / "Log");
    test::WriteFile(folder / "Log/Profile.txt", "previous run\r\n");
    SYSTEMTIME before, after;
    {
        // Lives in a block of its own, so that its destructor has written the END line before the
        // file is read again below.
        CLogFile log;
        GetLocalTime(&before);
        log.Open("log\\Profile.txt"); // meets the folder "Log"
        GetLocalTime(&after);
        EXPECT_TRUE(log.IsGood());
        std::vector<std::string> lines = test::Lines(test::ReadFile(folder / "Log/Profile.txt"));
        EXPECT_EQ(lines.size(), 6u);
        ExpectBanner(lines, before, after);
        // The text holds a line feed of its own, so one call adds two lines: 6 of the banner and 2
        // make 8.
        log.WriteLine("%s = %d\nnext", "calls", 3);
        EXPECT_EQ(test::Lines(test::ReadFile(folder / "Log/Profile.txt")).size(), 8u) << "flushed at once";
    }
    std::string text = test::ReadFile(folder / "Log/Profile.txt");
    EXPECT_EQ(text.find("previous run"), std::string::npos);
    // Each line feed of the text is stored as CR LF, also the one in the middle.
    const std::string tail = std::string("calls = 3\r\nnext\r\n") + kEnd;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(LogFile, BannerDatePadsWithSpacesAndTimeWithZeros)
{
    SYSTEMTIME t = {};
    t.wYear = 2024;
    t.wMonth = 3;
    t.wDay = 7;
    t.wHour = 5;
    t.wMinute = 4;
    t.wSecond = 9;
    EXPECT_NE(DateLine(t).find("2024- 3- 7   //"), std::string::npos);
    EXPECT_NE(TimeLine(t).find("05:04:09  //"), std::string::npos);
}

TEST(LogFile, LinesAreCutAt1023Characters)
{
    test::TempFolder folder;
    test::ScopedCwd cwd(folder.Path());
    {
        CLogFile log;
        log.Open("cut.txt");
        for (size_t length : {size_t(1022), size_t(1023), size_t(1024), size_t(4000)})
            log.WriteLine("%s", std::string(length, 'x').c_str());
    }
    std::vector<std::string> lines = test::Lines(test::ReadFile(folder / "cut.txt"));
    ASSERT_GE(lines.size(), 10u);
    // The extra character is the carriage return. The texts of 1024 and 4000 characters both come
    // back with 1023.
    EXPECT_EQ(lines[6].size(), 1022u + 1);
    EXPECT_EQ(lines[7].size(), 1023u + 1);
    EXPECT_EQ(lines[8].size(), 1023u + 1);
    EXPECT_EQ(lines[9].size(), 1023u + 1);
}

TEST(LogFile, ALogNeverOpenedOrWithoutItsFolderWritesNothing)
{
    test::TempFolder folder;
    test::ScopedCwd cwd(folder.Path());
    // Empties the message box journal, so that a box found at the end can only come from the logs
    // here.
    PlatformClearJournals();
    {
        CLogFile never;
        never.WriteLine("ignored");
        EXPECT_FALSE(never.IsGood());
        CLogFile missing;
        missing.Open("NoSuchFolder\\Profile.txt");
        EXPECT_FALSE(missing.IsGood());
        missing.WriteLine("ignored");
    }
    // Checked after both logs are gone, so their destructors are covered too: no END line without
    // an open file.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_TRUE(PlatformMessageBoxJournal().empty());
}

// The program opens its profile log during static initialisation and closes it
// at exit; a refused start runs no frame, so the log holds the banner and END.
TEST(ProfileLog, AStartWithALogFolderLeavesTheBannerAndTheEndLine)
{
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "Log");
    test::WriteFile(folder / "Log/Profile.txt", "previous run\r\n");
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    test::ProgramResult run = test::RunProgram(test::BinDir() + "/Game", {}, folder.Path());
    GetLocalTime(&after);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::string text = test::ReadFile(folder / "Log/Profile.txt");
    std::vector<std::string> lines = test::Lines(text);
    // Six banner lines and the three of kEnd; one more would mean a profile line or text of the
    // previous run.
    EXPECT_EQ(lines.size(), 9u);
    ExpectBanner(lines, before, after);
    ASSERT_GE(text.size(), sizeof kEnd - 1);
    EXPECT_EQ(text.substr(text.size() - (sizeof kEnd - 1)), kEnd);
}

TEST(ProfileLog, AFirstStartWithoutTheFolderLeavesNoLog)
{
    test::TempFolder folder;
    test::ProgramResult run = test::RunProgram(test::BinDir() + "/Game", {}, folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(test::FileExists(folder / "Log/Profile.txt"));
    EXPECT_FALSE(test::FileExists(folder / "log/Profile.txt"));
}

TEST(Profiler, TheHooksDriveNoSection)
{
    // A start, a stop and a dump must leave the root as it was: no child named "Render" and no
    // call counted.
    CProfileManager::StartProfile("Render");
    CProfileManager::StopProfile();
    CProfileManager::DumpAll();
    EXPECT_STREQ(g_ProfileRoot.GetName(), "_ROOT_");
    EXPECT_EQ(g_ProfileRoot.GetParent(), nullptr);
    EXPECT_EQ(g_ProfileRoot.GetChild(), nullptr);
    EXPECT_EQ(g_ProfileRoot.GetTotalCalls(), 0);
}

TEST(ProfileNode, SubNodesAreFoundByExactNameOrAppendedInOrder)
{
    CProfileNode root("_ROOT_", nullptr);
    IProfileNode* render = root.GetSubNode("Render");
    IProfileNode* input = root.GetSubNode("Input");
    EXPECT_EQ(root.GetSubNode("Render"), render);
    IProfileNode* lower = root.GetSubNode("render");
    EXPECT_NE(lower, render);
    // The first node added hangs under the root; the later ones follow it as siblings in the order
    // of the calls.
    EXPECT_EQ(root.GetChild(), render);
    EXPECT_EQ(render->GetSibling(), input);
    EXPECT_EQ(input->GetSibling(), lower);
    EXPECT_EQ(lower->GetParent(), &root);
    // Names are kept up to 255 characters; the other 45 of these are dropped.
    std::string longName(300, 'n');
    EXPECT_EQ(std::string(root.GetSubNode(longName.c_str())->GetName()).size(), 255u);
}

TEST(ProfileNode, OnlyTheOutermostReturnTakesTheTime)
{
    CProfileNode root("_ROOT_", nullptr);
    IProfileNode* node = root.GetSubNode("Frame");
    // No call yet: the average must be 0 and not a division by zero.
    EXPECT_EQ(node->GetAverageTime(), 0.0f);
    // Two calls nested, as in recursion. The first Return only leaves the inner one, so it answers
    // false and adds no time; the second closes the outer one and takes the time.
    node->Call();
    node->Call();
    EXPECT_FALSE(node->Return());
    EXPECT_EQ(node->GetTotalTime(), 0.0f);
    EXPECT_TRUE(node->Return());
    node->Call();
    EXPECT_TRUE(node->Return());
    EXPECT_EQ(node->GetTotalCalls(), 3);
    EXPECT_GT(node->GetTotalTime(), 0.0f);
    EXPECT_LE(node->GetMinTime(), node->GetMaxTime());
    EXPECT_LE(node->GetMaxTime(), node->GetTotalTime());
    // Divided by all 3 calls, the nested one included, although time was taken only twice.
    EXPECT_FLOAT_EQ(node->GetAverageTime(), node->GetTotalTime() / 3);
}

TEST(ProfileNode, ResetClearsTheNodeItsChildrenAndItsSiblings)
{
    CProfileNode root("_ROOT_", nullptr);
    // The smallest time starts at a huge value, so that the first measured time replaces it.
    EXPECT_FLOAT_EQ(root.GetMinTime(), 9.223372e18f);
    IProfileNode* first = root.GetSubNode("First");
    IProfileNode* second = root.GetSubNode("Second");
    IProfileNode* grandchild = first->GetSubNode("Inner");
    for (IProfileNode* node : {static_cast<IProfileNode*>(&root), first, second, grandchild})
    {
        node->Call();
        node->Return();
    }
    // Called on the root alone; it has to reach First below it, Second beside First, and Inner one
    // level deeper.
    root.Reset();
    for (IProfileNode* node : {static_cast<IProfileNode*>(&root), first, second, grandchild})
    {
        EXPECT_EQ(node->GetTotalCalls(), 0) << node->GetName();
        EXPECT_EQ(node->GetTotalTime(), 0.0f);
        EXPECT_EQ(node->GetMaxTime(), 0.0f);
        EXPECT_FLOAT_EQ(node->GetMinTime(), 9.223372e18f);
    }
}

TEST(ProfileClock, TicksAndRateComeFromTheHighResolutionCounter)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    EXPECT_EQ(ProfileGetTickRate(), static_cast<float>(frequency.QuadPart));
    int64_t first = 0, second = 0;
    ProfileGetTicks(&first);
    ProfileGetTicks(&second);
    EXPECT_GT(first, 0);
    // Two readings in a row may fall on the same tick, so equal values are allowed.
    EXPECT_GE(second, first);
}
} // namespace
