// The crash-report hand-over, driven through the crash-dump library as after
// a real crash: the report files, the extra log lines and the report program's
// command line (its stand-in writes what it received into Tellmark.txt).
#include "outside/Faultbox/FaultboxTestCrash.h"
#include "outside/Faultbox/ICrashHandler.h"
#include "platform/include/PlatformControl.h"
#include "shell/Globals.h"
#include "shell/WinMain.h"
#include "tests/common/TestSupport.h"
#include "tests/common/NullThings.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace {
// A hero that only has a name.
class CNamedHero final : public test::NullActor<>
{
  public:
    explicit CNamedHero(std::string name) : m_name(std::move(name)) {}
    // The pointer is good only while the hero lives, so a test keeps its hero in a local that
    // outlasts the crash.
    const char* GetName() override { return m_name.c_str(); }

  private:
    std::string m_name;
};

// The part of the program's path after the last slash, or the whole path if it has none; the
// report's command line must carry the same name.
std::string OwnFileName()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// What one simulated crash left behind.
struct Report
{
    // Begins at -1 so that it cannot be mistaken for the library's answer of 0 or 1.
    int launched = -1;
    std::string faultTextAfter;        // the library's buffer after the sinks ran
    std::vector<std::string> reporter; // Tellmark.txt: the command line, then its arguments
};

// Each case runs in its own folder, with the sink registered in the crash library and with neither
// application nor hero. A test adds those it needs, calls Crash and compares the files and the
// returned Report.
class CrashReport : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The report files go to the current folder, so the test moves to its own before anything
        // can write.
        m_cwd = std::make_unique<test::ScopedCwd>(m_folder.Path());
        m_library = LoadLibraryA("Faultbox.dll");
        ASSERT_NE(m_library, nullptr);
        auto create = reinterpret_cast<PFN_CreateFaultbox>(GetProcAddress(m_library, "CreateFaultbox"));
        m_report =
            reinterpret_cast<PFN_FaultboxReportCrash>(GetProcAddress(m_library, "FaultboxReportCrash"));
        ASSERT_TRUE(create && m_report);
        m_handler = create();
        m_handler->RegisterSink(&g_CrashReportSink);
        m_savedApp = g.m_pGameApp;
        m_savedHero = g.m_pHero;
        // Both globals are cleared so that a case sees only what it sets itself; TearDown puts the
        // earlier values back.
        g.m_pGameApp = nullptr;
        g.m_pHero = nullptr;
    }

    void TearDown() override
    {
        g.m_pGameApp = m_savedApp;
        g.m_pHero = m_savedHero;
        // The sink is taken out before the library is freed, since the handler lives in that
        // library. The null tests are needed because TearDown also runs after a failed assertion
        // in SetUp.
        if (m_handler)
            m_handler->UnregisterSink(&g_CrashReportSink);
        if (m_library)
            FreeLibrary(m_library);
        PlatformWaitStartedProcesses(60000);
    }

    // The game application with this title (through its own command 1111).
    void WithTitle(const char* title)
    {
        // The title's address travels as an integer argument. The title stays in g_GameApp after
        // the test, but a case without an application never reaches it because g.m_pGameApp is
        // null.
        g_GameApp.OnCommand(1111, reinterpret_cast<intptr_t>(title), 0);
        g.m_pGameApp = &g_GameApp;
    }

    // Fills a zeroed crash record and lets the library run its sinks on it. The sinks work on this
    // very record, so its text is read back afterwards to show what they changed.
    Report Crash(const std::string& faultText, DWORD recordWord, DWORD faultValue)
    {
        SFAULTBOX_CRASH crash;
        memset(&crash, 0, sizeof crash);
        snprintf(crash.szFaultText, sizeof crash.szFaultText, "%s", faultText.c_str());
        crash.dwRecordWord = recordWord;
        crash.dwFaultValue = faultValue;
        Report report;
        report.launched = m_report(&crash);
        report.faultTextAfter = crash.szFaultText;
        // The report program runs on its own; its output is read only once it has finished.
        EXPECT_TRUE(PlatformWaitStartedProcesses(60000));
        report.reporter = test::Lines(test::ReadFile(m_folder / "Tellmark.txt"));
        return report;
    }

    // Declared before m_cwd and so destroyed after it: the test leaves the folder before the
    // folder is removed.
    test::TempFolder m_folder;
    std::unique_ptr<test::ScopedCwd> m_cwd;
    HMODULE m_library = nullptr;
    ICrashHandler* m_handler = nullptr;
    PFN_FaultboxReportCrash m_report = nullptr;
    IGameApp* m_savedApp = nullptr;
    IActor* m_savedHero = nullptr;
};

// onLine and read differ only where quoting adds characters: a doubled backslash on the line is a
// single one to the report program.
struct LaunchCase
{
    const char* name;
    std::string faultText;
    DWORD recordWord;
    DWORD faultValue;
    const char* title;  // null: no game application
    const char* hero;   // null: no hero
    std::string onLine; // the description as it stands between its quotes
    std::string read;   // the description as the report program reads it
};

const std::string kLongFault(300, 'E');
// 240 letters, a blank, four digits, a blank, eight digits and a last blank make exactly the 255
// characters a description can hold, so nothing of the title fits.
const std::string kWideFault(240, 'A');

// The record word is cut to 16 bits and printed in decimal with at least four digits: 0x0001002A
// gives 0042, while 0x0001869F gives 34463, which needs five. The fault value is eight hexadecimal
// digits. Double quotes in a title become single ones, so they cannot end the argument early, and
// a final backslash is doubled so that it does not swallow the closing quote.
const LaunchCase kLaunches[] = {
    {"SixLettersNoApplication", "Access", 7, 255, nullptr, nullptr, "access 0007 000000ff",
     "access 0007 000000ff"},
    {"TitleAndHero", "Stack Overflow", 0x0001002A, 0xC00000FD, "公测区 公测世界", "勇者",
     "stack overflow 0042 c00000fd 公测区 公测世界 勇者",
     "stack overflow 0042 c00000fd 公测区 公测世界 勇者"},
    {"HeroWithoutApplication", "X", 0, 0, nullptr, "勇者", "x 0000 00000000 勇者", "x 0000 00000000 勇者"},
    {"RecordKeepsItsLow16Bits", "F", 0x0001869F, 1, nullptr, nullptr, "f 34463 00000001", "f 34463 00000001"},
    {"CutAt255", kLongFault, 1, 2, "公测区 公测世界", "勇者", std::string(255, 'e'), std::string(255, 'e')},
    {"NoRoomLeftForTheTitle", kWideFault, 1, 2, "Title", nullptr, std::string(240, 'a') + " 0001 00000002 ",
     std::string(240, 'a') + " 0001 00000002 "},
    {"QuoteInTheTitleAddsNoArgument", "F", 1, 2, "evil\" \"-x", nullptr, "f 0001 00000002 evil' '-x",
     "f 0001 00000002 evil' '-x"},
    {"BackslashBeforeTheClosingQuote", "F", 1, 2, nullptr, "name\\", "f 0001 00000002 name\\\\",
     "f 0001 00000002 name\\"},
};

// CrashReport already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class CrashLaunch : public CrashReport, public ::testing::WithParamInterface<LaunchCase>
{
};

void PrintTo(const LaunchCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(CrashLaunch, StartsTheReportProgramWithTheQuotedProgramNameAndDescription)
{
    const LaunchCase& c = GetParam();
    // Made outside the condition so that it is still alive when the sink reads its name during
    // Crash.
    CNamedHero hero(c.hero ? c.hero : "");
    if (c.title)
        WithTitle(c.title);
    if (c.hero)
        g.m_pHero = &hero;
    Report report = Crash(c.faultText, c.recordWord, c.faultValue);
    EXPECT_EQ(report.launched, 1);
    // The line, the program name and one description. Wrong quoting would split the description
    // and raise the count.
    ASSERT_EQ(report.reporter.size(), 3u);
    EXPECT_EQ(report.reporter[0], "Tellmark.dll  \"" + OwnFileName() + "\" \"" + c.onLine + "\"");
    EXPECT_EQ(report.reporter[1], OwnFileName());
    EXPECT_EQ(report.reporter[2], c.read);
}

INSTANTIATE_TEST_SUITE_P(Crash, CrashLaunch, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashReport, TheFaultTextIsLowerCasedInTheLibrarysOwnBuffer)
{
    // Only letters change; digits, brackets and signs stay as they are. The description is then
    // built from the lowered text.
    Report report = Crash("EXCEPTION_ACCESS_VIOLATION @0x0040ABCD [Z]", 3, 0xC0000005);
    EXPECT_EQ(report.faultTextAfter, "exception_access_violation @0x0040abcd [z]");
    ASSERT_EQ(report.reporter.size(), 3u);
    EXPECT_EQ(report.reporter[2], "exception_access_violation @0x0040abcd [z] 0003 c0000005");
}

TEST_F(CrashReport, NamesTheReportFilesAndLogsTheTitleAndTheHerosName)
{
    CNamedHero hero("勇者");
    WithTitle("公测区 公测世界");
    g.m_pHero = &hero;
    Crash("F", 0, 0);
    // The title comes first and the hero's name second, each ended by a carriage return and line
    // feed.
    EXPECT_EQ(test::ReadFile(m_folder / "Errorlog.txt"), "公测区 公测世界\r\n勇者\r\n");
    EXPECT_TRUE(test::FileExists(m_folder / "Report.dmp"));
    EXPECT_FALSE(test::FileExists(m_folder / "crash.log"));
}

TEST_F(CrashReport, WithoutAGameApplicationNoLineIsAddedEvenForAHero)
{
    // Unlike the command line, which carries a hero's name even without an application, the log
    // takes the name only along with a title.
    CNamedHero hero("勇者");
    g.m_pHero = &hero;
    Crash("F", 0, 0);
    EXPECT_EQ(test::ReadFile(m_folder / "Errorlog.txt"), "");
    WithTitle("Title");
    g.m_pHero = nullptr;
    Crash("F", 0, 0);
    EXPECT_EQ(test::ReadFile(m_folder / "Errorlog.txt"), "Title\r\n");
}

TEST_F(CrashReport, AReportProgramThatCannotStartOnlyAnswersFalse)
{
    test::TempFolder emptyModules;
    // An empty module folder means the report program cannot be found. The setting is undone right
    // after the crash, as it would otherwise reach later tests.
    PlatformSetModuleFolder(emptyModules.Path().c_str());
    Report report = Crash("F", 0, 0);
    PlatformSetModuleFolder(nullptr);
    EXPECT_EQ(report.launched, 0);
    EXPECT_TRUE(report.reporter.empty());
    // The failed start does not undo the log, which is still there.
    EXPECT_TRUE(test::FileExists(m_folder / "Errorlog.txt"));
}

TEST(CrashReportSink, WithoutAContextNothingHappens)
{
    // The sink's three operations are called directly with null pointers; the only visible answer
    // is the false from LaunchReporter.
    g_CrashReportSink.SetupReportFiles(nullptr);
    g_CrashReportSink.WriteExtraInfo(nullptr, nullptr);
    EXPECT_FALSE(g_CrashReportSink.LaunchReporter(nullptr, nullptr));
}

// WinMain registers the sink only when the crash-dump library was loaded; a
// start refused for too many copies leaves it registered.
TEST(CrashReportSink, WinMainRegistersTheSinkOnlyWithTheLibraryLoaded)
{
    for (bool loaded : {true, false})
    {
        test::TempFolder folder;
        test::WriteFile(folder / "config.ini", "[Login]\r\nLaunchToken=tok\r\n");
        // WinMain changes process-wide state and leaves the sink registered, so each round has its
        // own child. Its exit code is the sink count, 0 or 1; 10 and 11 stand for a failed
        // precondition and an unexpected outcome.
        test::ChildResult code = test::RunInChild([&] {
            test::ScopedCwd cwd(folder.Path());
            auto count = reinterpret_cast<int (*)()>(
                GetProcAddress(GetModuleHandleA("Faultbox.dll"), "FaultboxSinkCount"));
            if (!count || count() != 0)
                return 10;
            if (!loaded)
                g_CrashHandlerHelper.m_pCrashHandler = nullptr;
            // Enough copies of this image to be refused after the registration.
            std::vector<pid_t> copies;
            for (int i = 0; i < 4; ++i)
            {
                pid_t pid = fork();
                if (pid == 0)
                {
                    // The copies only have to exist, so they sleep until killed. Should a signal
                    // wake one, _exit keeps it from running the rest of the test.
                    pause();
                    _exit(0);
                }
                copies.push_back(pid);
            }
            // Emptied so that the one message box expected below can only come from WinMain.
            PlatformClearJournals();
            char line[] = "-h tok";
            int result = WinMain(GetModuleHandleA(nullptr), nullptr, line, SW_SHOW);
            for (pid_t pid : copies)
            {
                // Killed and reaped before the results are judged, so that an early return leaves
                // no copies behind.
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
            auto boxes = PlatformMessageBoxJournal();
            // The exact text shows that the start was refused for the number of copies and not for
            // another reason, such as the token.
            if (result != 0 || boxes.size() != 1 || boxes[0].text != "对不起，不能开四个以上的相同进程!")
                return 11;
            return count();
        });
        EXPECT_EQ(code, loaded ? 1 : 0) << (loaded ? "loaded" : "missing");
    }
}
} // namespace
