// Starting a process as the crash hand-over does: the program named on the
// command line, found beside the program only; the line and its arguments as
// the started program sees them (the report program's stand-in writes both).
#include "platform/include/PlatformControl.h"
#include "platform/include/windows.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
struct Started
{
    BOOL created = FALSE;
    // Meaningful only when created is FALSE; after a success it is whatever the last error
    // happened to be.
    DWORD error = 0;
    std::vector<std::string> written; // Tellmark.txt: the line, then one argument per line
};

// Runs one command line to its end and collects what the program wrote. A null folder lets the
// program inherit the caller's; writtenIn is where the output is then looked for, relative to the
// test's own current folder.
Started Start(const std::string& line, const char* folder = nullptr, const char* writtenIn = ".")
{
    Started result;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessA takes a writable command line, so it gets a copy and not the caller's
    // constant string.
    std::string buffer = line;
    result.created = CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, folder,
                                    &startup, &process);
    // Read at once, before another call can replace it.
    result.error = GetLastError();
    if (!result.created)
        return result;
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    // The main thread has ended with its process, so its handle must be signalled already; a
    // timeout of 0 proves it without waiting.
    EXPECT_EQ(WaitForSingleObject(process.hThread, 0), WAIT_OBJECT_0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The file is read only after the program has exited, when it is complete.
    result.written = test::Lines(test::ReadFile(std::string(writtenIn) + "/Tellmark.txt"));
    return result;
}

struct SplitCase
{
    const char* name;
    const char* line;
    std::vector<std::string> arguments;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

// The program name is never among the arguments. Quotes group blanks and vanish, even within a
// word: a"b c"d is the single argument ab cd. A backslash matters only before a quote: \" is a
// literal quote, and two backslashes before a closing quote give one backslash and still close it.
// Elsewhere, as in C:\Game\Data, backslashes stay as they are.
const SplitCase kSplits[] = {
    {"Blanks", "Tellmark.dll  plain \t two ", {"plain", "two"}},
    {"Quoted", "Tellmark.dll  \"Game\" \"abcdef 0007 000000ff\"", {"Game", "abcdef 0007 000000ff"}},
    {"QuoteInsideAWord", "Tellmark.dll a\"b c\"d", {"ab cd"}},
    {"EscapedQuote", "Tellmark.dll a\\\"b", {"a\"b"}},
    {"BackslashesBeforeAClosingQuote", "Tellmark.dll \"dir\\\\\" next", {"dir\\", "next"}},
    {"LoneBackslashes", "Tellmark.dll C:\\Game\\Data", {"C:\\Game\\Data"}},
    {"ProgramNameInAnyCase", "TELLMARK.DLL x", {"x"}},
    {"ProgramNameQuoted", "\"Tellmark.dll\" y", {"y"}},
    {"NoArguments", "Tellmark.dll", {}},
};

class CommandLineSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(CommandLineSplit, TheProgramSeesTheLineUnchangedAndItsArgumentsSplitTheWindowsWay)
{
    const SplitCase& c = GetParam();
    test::TempFolder folder;
    test::ScopedCwd cwd(folder.Path());
    Started started = Start(c.line);
    ASSERT_TRUE(started.created) << started.error;
    // Guards the access to the first line and the begin() + 1 below, which need at least one
    // entry.
    ASSERT_FALSE(started.written.empty());
    EXPECT_EQ(started.written[0], c.line);
    EXPECT_EQ(std::vector<std::string>(started.written.begin() + 1, started.written.end()), c.arguments);
}

INSTANTIATE_TEST_SUITE_P(Spawn, CommandLineSplit, ::testing::ValuesIn(kSplits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Spawn, TheNewProcessWorksInTheFolderItIsGiven)
{
    test::TempFolder folder;
    test::ScopedCwd cwd(folder.Path());
    std::filesystem::create_directory(folder / "Elsewhere");
    // The folder is passed in lower case although it was created as "Elsewhere", so the lookup
    // must ignore case. The result is read back under its real name.
    Started started = Start("Tellmark.dll here", "elsewhere", "Elsewhere");
    ASSERT_TRUE(started.created);
    EXPECT_EQ(started.written, (std::vector<std::string>{"Tellmark.dll here", "here"}));
    EXPECT_FALSE(test::FileExists(folder / "Tellmark.txt"));
}

// A program planted in the working folder never runs: names are looked up in
// the module folder only.
TEST(Spawn, AProgramMissingFromTheModuleFolderIsNotStartedFromTheWorkingFolder)
{
    test::TempFolder folder;
    test::TempFolder emptyModules;
    test::ScopedCwd cwd(folder.Path());
    // The copy makes a runnable program available in the working folder, so a wrong lookup would
    // really start it and leave Tellmark.txt behind.
    std::filesystem::copy_file(test::BinDir() + "/Tellmark", folder / "Tellmark");
    PlatformSetModuleFolder(emptyModules.Path().c_str());
    Started started = Start("Tellmark.dll x");
    // The module folder is process-wide; it is put back before the checks so that later tests find
    // their programs again.
    PlatformSetModuleFolder(nullptr);
    EXPECT_FALSE(started.created);
    EXPECT_EQ(started.error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // With a wait of 0 this holds only if no started process is still running.
    EXPECT_TRUE(PlatformWaitStartedProcesses(0));
    EXPECT_FALSE(test::FileExists(folder / "Tellmark.txt"));
}

TEST(Spawn, BadArgumentsStartNothing)
{
    STARTUPINFOA startup = {};
    PROCESS_INFORMATION process = {};
    // An array and not a literal, because the command line parameter must be writable.
    char line[] = "Tellmark.dll";
    EXPECT_FALSE(
        CreateProcessA(nullptr, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    EXPECT_FALSE(
        CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &process));
    // A line of blanks names no program, which is reported as a file that was not found. The two
    // calls above lack the line or the start-up information altogether.
    char blank[] = "   ";
    EXPECT_FALSE(
        CreateProcessA(nullptr, blank, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}
} // namespace
