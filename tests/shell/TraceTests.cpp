/*
 * Checks how formatted lines reach a trace object and where they go when there is none. The
 * TraceFormat tests put a RecordingTrace behind an ITraceHelper with Attach and read back what it
 * received; with an empty or null target the lines land in the platform's debugger journal. The
 * TraceLibrary tests use Create, which loads Logvane.dll, and look at module counts, the written
 * file and the journal. Journals and counts belong to the process, so they are cleared before the
 * calls they should show.
 */
#include "outside/Logvane/ITrace.h"
#include "platform/include/PlatformControl.h"
#include "include/shell/ITraceHelper.h"
#include "common/TraceFormat.h"
#include "tests/common/RecordingTrace.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

namespace {
using test::RecordingTrace;

TEST(TraceFormat, LinesReachTheTraceWithTheirColourAndFixedArguments)
{
    RecordingTrace trace;
    ITraceHelper target;
    ASSERT_TRUE(target.Attach(&trace));
    // No colour is given here, so the line must arrive with the default 0xFF0000. Each number
    // fills eight hexadecimal digits, with zeros in front.
    TraceFormat(&target, "uid %08X%08X", 0x1u, 0xABCu);
    TraceFormatColor(&target, 0x7B0092, "加载%s脚本不成功！", "Goods.cse");
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_EQ(trace.lines[0].text, "uid 0000000100000ABC");
    EXPECT_EQ(trace.lines[0].colour, 0xFF0000);
    EXPECT_EQ(trace.lines[1].text, "加载Goods.cse脚本不成功！");
    EXPECT_EQ(trace.lines[1].colour, 0x7B0092);
    for (const std::array<int, 4>& arguments : trace.arguments)
        EXPECT_EQ(arguments, (std::array<int, 4>{9, 0, 1, 1}));
    target.Release(); // borrowed: forgets, never releases
    EXPECT_EQ(trace.releases, 0);
    EXPECT_EQ(target.GetTrace(), nullptr);
}

TEST(TraceFormat, LinesAreCutAt2047Characters)
{
    RecordingTrace trace;
    ITraceHelper target;
    target.Attach(&trace);
    // Lengths on both sides of the limit: 2046 and 2047 arrive whole, 2048 and 5000 both arrive as
    // 2047. Length 0 must still produce a line.
    for (size_t length : {size_t(0), size_t(2046), size_t(2047), size_t(2048), size_t(5000)})
    {
        std::string text(length, 'x');
        TraceFormat(&target, "%s", text.c_str());
        EXPECT_EQ(trace.lines.back().text.size(), std::min<size_t>(length, 2047)) << length;
    }
}

// An empty holder and a null target behave alike. The text and the line end are two separate
// entries in the journal, and the colour is lost.
TEST(TraceFormat, WithoutATraceLinesGoToTheDebuggerOutput)
{
    PlatformClearJournals();
    ITraceHelper empty;
    TraceFormatColor(&empty, 0x7B0092, "no trace %d", 5);
    TraceFormat(nullptr, "no target");
    EXPECT_EQ(PlatformDebugOutputJournal(),
              (std::vector<std::string>{"no trace 5", "\r\n", "no target", "\r\n"}));
}

// A second Attach reports success although it changes nothing, so its result does not tell whose
// trace is held. Even the refused null marks the holder as borrowed.
TEST(TraceFormat, AttachKeepsTheFirstObjectAndMarksTheHolderBorrowed)
{
    RecordingTrace first, second;
    ITraceHelper holder;
    EXPECT_FALSE(holder.Attach(nullptr));
    EXPECT_TRUE(holder.m_bBorrowed);
    EXPECT_TRUE(holder.Attach(&first));
    EXPECT_TRUE(holder.Attach(&second));
    EXPECT_EQ(holder.GetTrace(), &first);
}

class TraceLibrary : public ::testing::Test
{
  protected:
    // The module folder is a setting of the whole process; left in place, later tests would look
    // for their libraries in a deleted folder.
    void TearDown() override { PlatformSetModuleFolder(nullptr); }
    test::TempFolder folder;
};

TEST_F(TraceLibrary, CreateWritesTheFileAndRecreatingReloadsTheLibrary)
{
    test::ScopedCwd cwd(folder.Path());
    CreateDirectoryA("Log", nullptr);
    PlatformResetModuleCounts();
    {
        ITraceHelper owner;
        ASSERT_TRUE(owner.Create(nullptr, 2, nullptr, 0, "Log\\trace.txt", 0));
        // The same file with other letter case and another level. The second Create frees the
        // library once and loads it again, giving 2 loads and 1 free. The file starts afresh: only
        // "Trace level 11" is found in it.
        ASSERT_TRUE(owner.Create(nullptr, 11, nullptr, 0, "log\\TRACE.txt", 0));
        EXPECT_EQ(PlatformModuleLoadCount("Logvane.dll"), 2);
        EXPECT_EQ(PlatformModuleFreeCount("Logvane.dll"), 1);
        // Declared after the owner and so destroyed before it: the borrowed pointer does not
        // outlive the library behind it.
        ITraceHelper borrower;
        borrower.Attach(owner.GetTrace());
        TraceFormat(&borrower, "第一行");
        TraceFormat(&owner, "second\n");
    }
    EXPECT_EQ(PlatformModuleFreeCount("Logvane.dll"), 2);
    EXPECT_EQ(test::Lines(test::ReadFile(folder / "Log/trace.txt")),
              (std::vector<std::string>{"Trace level 11", "第一行", "second"}));
}

TEST_F(TraceLibrary, FailuresGoToTheDebuggerOutputOnly)
{
    test::ScopedCwd cwd(folder.Path());
    struct Case
    {
        const char* moduleFolder; // null: the program's own
        const char* file;
        const char* text;
    } cases[] = {
        {"empty", "Log\\trace.txt", "Can not load Logvane.dll"},
        {"noexport", "Log\\trace.txt", "Can not GetProcAddress('CreateTraceObject')!"},
        {nullptr, "NoFolder\\trace.txt", "CreateTraceObject() catch error!"},
    };
    CreateDirectoryA("empty", nullptr);
    test::CopyTree(test::BinDir() + "/fixtures", folder / "noexport");
    // A real library under the expected name, but without CreateTraceObject: it loads, and the
    // failure comes one step later than with the empty folder.
    rename((folder / "noexport/libFixtureModule.so").c_str(), (folder / "noexport/libLogvane.so").c_str());
    for (const Case& c : cases)
    {
        PlatformSetModuleFolder(c.moduleFolder ? (folder / c.moduleFolder).c_str() : nullptr);
        PlatformClearJournals();
        ITraceHelper holder;
        EXPECT_FALSE(holder.Create(nullptr, 2, nullptr, 0, c.file, 0)) << c.text;
        EXPECT_EQ(PlatformDebugOutputJournal(), (std::vector<std::string>{c.text, "\r\n"}));
        EXPECT_TRUE(PlatformMessageBoxJournal().empty());
        EXPECT_EQ(holder.GetTrace(), nullptr);
    }
}
} // namespace
