// The built program, started as a real process in a copy of the sample folder.
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

namespace {
// Console output is UTF-8; the system's texts are compared in that form.
std::string U8(const char8_t* text)
{
    // A char8_t literal is a type of its own and does not convert to std::string; the cast changes
    // only the type and leaves the bytes as they are.
    return reinterpret_cast<const char*>(text);
}

// The program under an image name of this test run's own, beside links to
// its libraries: copies of the program that other runs start on this machine
// are not counted as ours.
std::string IsolatedGame()
{
    // The lambda runs at the first call and later calls return the same path. The folder is static
    // as well, because a local one would be gone before the tests start the program.
    static std::string program = [] {
        static test::TempFolder folder;
        for (const auto& entry : std::filesystem::directory_iterator(test::BinDir()))
            if (entry.path().extension() == ".so")
                std::filesystem::create_symlink(entry.path(), folder / entry.path().filename().string());
        std::string copy = folder / ("Game-" + std::to_string(getpid()));
        // Copied, not linked like the libraries: Linux reports the resolved path of a running
        // image, so a link would bring back the original name and folder.
        std::filesystem::copy_file(test::BinDir() + "/Game", copy);
        return copy;
    }();
    return program;
}

// Each test has its own root, so folder names need to differ only within one test. The program
// itself is shared by them through IsolatedGame().
class GameProcess : public ::testing::Test
{
  protected:
    // A working folder: the sample with a session that closes the window after closeMs.
    std::string MakeFolder(const std::string& name, int closeMs)
    {
        std::string path = root / name;
        test::CopyTree(test::SourceDir() + "/sample", path);
        test::WriteFile(path + "/session.txt", std::to_string(closeMs) + " close\n");
        return path;
    }
    std::string Game() const { return IsolatedGame(); }
    test::TempFolder root;
};

TEST_F(GameProcess, ARefusedCommandLineShowsTheBoxAndReturnsZero)
{
    // One folder serves all the rounds. That works because a refused start ends before the trace
    // is opened; a file left by one round would make the check of the next one fail.
    std::string folder = MakeFolder("refused", 0);
    for (std::vector<std::string> args :
         {std::vector<std::string>{}, {"-q", "12a"}, {"-h", "wrong"}, {std::string(1100, 'x')}, {"-q"}})
    {
        test::ProgramResult result = test::RunProgram(Game(), args, folder);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_NE(
            result.output.find(U8(u8"MessageBox [PelkVarnel] 请执行桌面或开始菜单的PelkVarnel运行游戏!")),
            std::string::npos)
            << result.output;
        EXPECT_FALSE(test::FileExists(folder + "/Log/trace.txt"));
    }
}

TEST_F(GameProcess, AMessengerStartRunsTheLoopAndEndsWhenTheWindowCloses)
{
    std::string folder = MakeFolder("run", 300);
    test::ProgramResult result = test::RunProgram(Game(), {"-q", "10001"}, folder);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("MessageBox"), std::string::npos) << result.output;
    EXPECT_EQ(test::Lines(test::ReadFile(folder + "/Log/trace.txt")).at(0), "Trace level 2");

    // This start reuses the folder, so it has to come after the trace of the first run has been
    // read.
    test::ProgramResult launcher = test::RunProgram(Game(), {"-h", "PV7K2M9X4Q8W3N6T5Z"}, folder);
    EXPECT_EQ(launcher.exitCode, 0) << launcher.output;
}

// The GBK lines of a trace file, converted for comparison with UTF-8 literals.
std::vector<std::string> TraceLines(const std::string& folder)
{
    std::string converted = folder + "/trace-utf8.txt";
    // The quotes keep a path with spaces in one piece. iconv ends with an error on bytes that are
    // not valid GBK, so the check of its status also covers broken text. The converted file stays
    // in the folder, where the failure messages of the tests read it again.
    std::string command = "iconv -f GBK -t UTF-8 '" + folder + "/Log/trace.txt' > '" + converted + "'";
    EXPECT_EQ(system(command.c_str()), 0);
    return test::Lines(test::ReadFile(converted));
}

// Tells whether the wanted lines occur in this order, with others allowed between them: {a, b} is
// found in {a, x, b} but not in {b, a}. One pass is enough, since taking the earliest match leaves
// the most lines for the rest. An empty list of wanted lines gives true, so a caller that expects
// nothing needs a check of its own.
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    size_t next = 0;
    for (const std::string& line : lines)
        if (next < wanted.size() && line == wanted[next])
            ++next;
    return next == wanted.size();
}

TEST_F(GameProcess, TheSampleBindsEveryLibraryAndPlaysTheSession)
{
    // MakeFolder() is not used here because it would replace session.txt, and this test plays the
    // session that comes with the sample.
    std::string folder = root / "sample";
    test::CopyTree(test::SourceDir() + "/sample", folder);
    test::ProgramResult result = test::RunProgram(Game(), {"-q", "10001"}, folder);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("MessageBox"), std::string::npos) << result.output;
    std::vector<std::string> lines = TraceLines(folder);
    // The start and finish texts of a step do not always name the same object, as with
    // m_SkillHelper and g_SkillHelper. They are kept as the program traces them, because InOrder()
    // compares whole lines.
    const std::vector<std::string> startUp = {"Start m_TimerAxisHelper.Create",
                                              "Finish m_TimerAxisHelper.Create",
                                              "Start m_ResMgrHelper.Create",
                                              "Finish m_ResMgrHelper.Create",
                                              "Start NovaleafManagerHelper.Create",
                                              "Finish NovaleafManagerHelper.Create",
                                              "Start m_EventServerHelper.Create",
                                              "Finish EventServerHelper.Create",
                                              "Start m_SkillHelper.Create",
                                              "Finish g_SkillHelper.Create",
                                              "Start load all script",
                                              "Finish load all script",
                                              "Start item factory Create",
                                              "Finish item factory Create",
                                              "Start thing factory Create",
                                              "Finish thing factory Create",
                                              "Start Cold Timer system Create",
                                              "Finish Cold Timer system Create",
                                              "Start sound system Create",
                                              "Finish sound system Create",
                                              "Start pk system Create",
                                              "Finish pk system Create",
                                              "Start state system Create",
                                              "Finish state system Create",
                                              "Start effect factory Create",
                                              "Finish effect factory Create",
                                              "Start medicine client Create",
                                              "Finish medicine client Create",
                                              "Start work skill system Create",
                                              "Finish work skill system Create",
                                              "Start keyword filter Create",
                                              "Finish keyword filter Create"};
    EXPECT_TRUE(InOrder(lines, startUp)) << test::ReadFile(folder + "/trace-utf8.txt");

    // Every message of the session reached its receiver.
    for (const char* message : {"Steerly: private-context", "Steerly: public-context", "Steerly: main-action",
                                "Steerly: count-fee", "Steerly: change-map"})
    {
        bool found = false;
        // Only the beginning is compared, since the line goes on with the size and the answer, as
        // in "Steerly: public-context (128 bytes) -> 1".
        for (const std::string& line : lines)
            found = found || line.rfind(message, 0) == 0;
        EXPECT_TRUE(found) << message;
    }
    // The session holds one message of the wrong size on purpose; this line shows that the
    // receiver noticed it.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Error : CPrivateContextDataReceiver::OnReceived() : buffer size error!"),
              lines.end());
    // What the things showed went on the map and came off it again.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(U8(u8"清除MapItem失败")), std::string::npos) << line;

    // The profile log, the screenshot the session asked for and the session's summary.
    std::vector<std::string> profile = test::Lines(test::ReadFile(folder + "/Log/Profile.txt"));
    ASSERT_FALSE(profile.empty());
    // The line comes back from test::Lines with its carriage return still on, so the expected text
    // has one too.
    EXPECT_EQ(profile.front(), "//////////////////////////////////////////////////////////////////\r");
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/Screenshots"))
        if (entry.path().extension() == ".jpg" && entry.file_size() > 0)
            ++shots;
    EXPECT_EQ(shots, 1);
    // One line per session; how many are accepted depends on which things the library can make.
    const std::regex summary("Steerly: session: private-context \\d+ delivered, \\d+ accepted, \\d+ refused; "
                             "public-context \\d+ delivered, \\d+ accepted, \\d+ refused; "
                             "change-map 2 delivered, 2 accepted, 0 refused; "
                             "main-action \\d+ delivered, \\d+ accepted, \\d+ refused; "
                             "count-fee 1 delivered, 1 accepted, 0 refused");
    int summaries = 0;
    for (const std::string& line : test::Lines(result.output))
        if (line.rfind("Steerly: session:", 0) == 0)
        {
            // Lines are chosen by their prefix and counted before they are matched. A summary in
            // another form is therefore reported with its text and not as a missing line.
            ++summaries;
            EXPECT_TRUE(std::regex_match(line, summary)) << line;
        }
    EXPECT_EQ(summaries, 1) << result.output;
    // The hero and another player are made on the map.
    const std::vector<std::string> players = {
        U8(u8"开始创建主角! [uid = 0000000100010000]"), U8(u8"创建主角成功！"),
        "Steerly: private-context (673 bytes) -> 1", "Steerly: public-context (128 bytes) -> 1"};
    EXPECT_TRUE(InOrder(lines, players)) << test::ReadFile(folder + "/trace-utf8.txt");
}

// The contexts of the session that make goods, loot boxes and stalls, as the
// controller's trace names their deliveries, in session order.
std::vector<std::string> ItemDeliveries(const std::string& session, std::vector<int>& classes)
{
    std::vector<std::string> deliveries;
    for (const std::string& line : test::Lines(session))
    {
        // A session line holds a time, a message name and then the bytes in hexadecimal. A line
        // such as "900 close" names another message and is passed over.
        std::istringstream words(line);
        std::string time, message, word, hex;
        words >> time >> message;
        if (message != "private-context" && message != "public-context")
            continue;
        // The digits may be split into groups by spaces; joining them makes the positions below
        // independent of the grouping.
        while (words >> word)
            hex += word;
        // The class is held in bytes 8 and 9, so at least ten bytes, or 20 digits, must be there
        // before substr and stoi can read it.
        if (hex.size() < 20)
            continue;
        // Low byte first: digits 16 and 17 are byte 8, digits 18 and 19 are byte 9. "0600" gives
        // 0x06 | (0x00 << 8) = 6, as the shift binds tighter than the or.
        int classId = std::stoi(hex.substr(16, 2), nullptr, 16) | std::stoi(hex.substr(18, 2), nullptr, 16)
                                                                      << 8;
        if (classId != 4 && classId != 6 && classId != 7)
            continue;
        classes.push_back(classId);
        // Two digits make one byte, so 256 digits are traced as 128 bytes. The 1 at the end is the
        // answer of a receiver that accepted the message.
        deliveries.push_back("Steerly: " + message + " (" + std::to_string(hex.size() / 2) + " bytes) -> 1");
    }
    return deliveries;
}

TEST_F(GameProcess, TheSampleSessionMakesItsGoodsLootBoxAndStall)
{
    // The sample's own session is needed again, as the expected deliveries are worked out from its
    // text.
    std::string folder = root / "things";
    test::CopyTree(test::SourceDir() + "/sample", folder);
    std::vector<int> classes;
    const std::vector<std::string> deliveries =
        ItemDeliveries(test::ReadFile(folder + "/session.txt"), classes);
    // Without this check a session that lost one of these classes would give a shorter list, and
    // the order check below would pass without proving anything about it.
    for (int classId : {4, 6, 7})
        EXPECT_NE(std::find(classes.begin(), classes.end(), classId), classes.end())
            << "no thing of class " << classId;

    test::ProgramResult result = test::RunProgram(Game(), {"-q", "10001"}, folder);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    std::vector<std::string> lines = TraceLines(folder);
    // Each was made: its receiver took it.
    EXPECT_TRUE(InOrder(lines, deliveries)) << test::ReadFile(folder + "/trace-utf8.txt");
    // Nothing was refused, on the way in or out: the one error is the session's short message.
    for (const std::string& line : lines)
    {
        if (line == "Error : CPrivateContextDataReceiver::OnReceived() : buffer size error!")
            continue;
        // "rror" matches both "Error" and "error".
        for (const char* refusal : {"CreateThing()", "can not create", "Failed", "rror"})
            EXPECT_EQ(line.find(refusal), std::string::npos) << line;
        for (const char8_t* refusal : {u8"失败", u8"无法"})
            EXPECT_EQ(line.find(U8(refusal)), std::string::npos) << line;
    }
}

TEST_F(GameProcess, ATicketThatCannotBeFetchedShowsItsCode)
{
    std::string folder = MakeFolder("ticket", 0);
    // With this setting the fetch of the ticket fails, and the code 3 has to appear in the box.
    test::WriteFile(folder + "/hollin.ini", "[Proxy]\nMissing=6\n");
    test::ProgramResult result = test::RunProgram(Game(), {"-q", "10001"}, folder);
    // A failed fetch is told to the user by the box alone and the program ends with 0, unlike a
    // failed start-up, which ends with 253.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find(U8(u8"Pelk登录信息获取失败，错误码:3,请联系GM寻求解决。")),
              std::string::npos)
        << result.output;
}

TEST_F(GameProcess, WithoutTheLoginProxyLibraryTheFetchFailsWith100)
{
    // A program folder without Hollin: libraries come from the program's folder only.
    std::string bin = root / "bin";
    std::filesystem::create_directories(bin);
    // Files of every kind are copied, not just libraries, because the program is started from this
    // folder and has to be in it.
    for (const auto& entry : std::filesystem::directory_iterator(test::BinDir()))
        if (entry.is_regular_file() && entry.path().filename() != "libHollin.so")
            std::filesystem::copy_file(entry.path(), bin + "/" + entry.path().filename().string());
    std::string folder = MakeFolder("noproxy", 0);
    // An account of digits and one of letters must both get past the command line and end with the
    // same code.
    for (const char* account : {"10001", "pelktest"})
    {
        test::ProgramResult result = test::RunProgram(bin + "/Game", {"-q", account}, folder);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_NE(result.output.find(U8(u8"错误码:100,")), std::string::npos) << result.output;
    }
}

// A start with one library of the game family missing: the boxes of the step
// that failed, then the program's own, and the status of a failed start-up
// (-3), with everything bound released before the libraries go.
TEST_F(GameProcess, AStartWithALibraryMissingShowsItsBoxesAndEnds)
{
    const std::string gCreate = "MessageBox [Warning] g.Create() failed";
    const std::string initGame = U8(u8"MessageBox [出错] 初始化游戏系统失败");
    // A library bound by the hub gives three boxes when it is missing: the step's own, the hub's
    // and the program's. The controller and the modules after it come outside g.Create(), so they
    // give two.
    struct Case
    {
        const char* library;
        std::vector<std::string> boxes; // in order
        // An exit status keeps only the low eight bits, so -3 is seen as 256 - 3 = 253.
        int status;
    } const cases[] = {
        {"Tickrow", {"MessageBox [] Create Axis Failed!", gCreate, initGame}, 253},
        {"Hoardwin", {"MessageBox [] Create resmgr Failed!", gCreate, initGame}, 253},
        {"Novaleaf", {"MessageBox [] Create script Update Failed!", gCreate, initGame}, 253},
        {"Bellvar", {"MessageBox [] Create Event Server Failed!", gCreate, initGame}, 253},
        {"Dextrell", {"MessageBox [] Create skill module Failed!", gCreate, initGame}, 253},
        {"Groundel", {"MessageBox [] Create item factory Failed!", gCreate, initGame}, 253},
        {"Entrava", {"MessageBox [] Create thing factory Failed!", gCreate, initGame}, 253},
        {"Recharra", {"MessageBox [] Create Cold Timer system Failed!", gCreate, initGame}, 253},
        {"Fraymark", {"MessageBox [] Create pk system Failed!", gCreate, initGame}, 253},
        {"Condara", {"MessageBox [] Create state system Failed!", gCreate, initGame}, 253},
        {"Glimmar", {"MessageBox [] Create effect factory Failed!", gCreate, initGame}, 253},
        {"Tonicar", {"MessageBox [] Create medicine client Failed!", gCreate, initGame}, 253},
        {"Craftlin", {"MessageBox [] Create work skill system Failed!", gCreate, initGame}, 253},
        {"Sievron", {"MessageBox [] Create keyword filter Failed!", gCreate, initGame}, 253},
        {"Steerly", {"MessageBox [Warning] Input Event Create Failed!", initGame}, 253},
        {"Playcore", {"MessageBox [] Create game module Failed!", initGame}, 253},
        {"Chirrum", {"MessageBox [] Create chat module Failed!", initGame}, 253},
        {"Amicor", {"MessageBox [] Create firend system Failed!", initGame}, 253},
        {"Cohorra", {"MessageBox [] Create team module Failed!", initGame}, 253},
        {"Mingarra", {"MessageBox [] Create Interact Client Failed!", initGame}, 253},
        {"Holdcask", {"MessageBox [] Create Container Client Failed!", initGame}, 253},
        {"Bartrel", {"MessageBox [] Create npc client system Failed!", initGame}, 253},
        {"Kinfold", {"MessageBox [] Start clan client Failed!", initGame}, 253},
        {"Ledgerim", {"MessageBox [] Start pelkaccount client Failed!", initGame}, 253},
        // Libraries start-up goes on without.
        {"Sonnary", {}, 0},
        {"Chartel", {}, 0},
        {"Faultbox", {}, 0},
    };
    for (const Case& c : cases)
    {
        // Every round has its own program folder and its own working folder, so no library, trace
        // or box of one case can be taken for that of another.
        std::string bin = root / ("without-" + std::string(c.library));
        std::filesystem::create_directories(bin);
        const std::string missing = "lib" + std::string(c.library) + ".so";
        for (const auto& entry : std::filesystem::directory_iterator(test::BinDir()))
            if (entry.path().extension() == ".so" && entry.path().filename() != missing)
                std::filesystem::create_symlink(entry.path(), bin + "/" + entry.path().filename().string());
        std::string program = bin + "/Game-" + std::to_string(getpid());
        std::filesystem::copy_file(test::BinDir() + "/Game", program);
        std::string folder = MakeFolder(std::string("run-without-") + c.library, 0);

        test::ProgramResult result = test::RunProgram(program, {"-q", "10001"}, folder);
        EXPECT_EQ(result.exitCode, c.status) << c.library << "\n" << result.output;
        std::vector<std::string> boxes;
        // Only the lines of boxes are kept; what else the program prints may change without
        // touching this test.
        for (const std::string& line : test::Lines(result.output))
            if (line.rfind("MessageBox [", 0) == 0)
                boxes.push_back(line);
        EXPECT_TRUE(InOrder(boxes, c.boxes)) << c.library << "\n" << result.output;
        // InOrder() is true when nothing is wanted, so the cases that expect no box are checked
        // here for having shown none.
        if (c.boxes.empty())
            EXPECT_TRUE(boxes.empty()) << c.library << "\n" << result.output;
        // These are the words that sanitizers and the C library's heap check print. An error while
        // a half-finished start-up is released could leave the boxes and the status as expected
        // and show up only in this text.
        EXPECT_EQ(result.output.find("Sanitizer"), std::string::npos) << c.library << "\n" << result.output;
        EXPECT_EQ(result.output.find("runtime error"), std::string::npos) << c.library << "\n"
                                                                          << result.output;
        EXPECT_EQ(result.output.find("double free"), std::string::npos) << c.library << "\n" << result.output;
        std::filesystem::remove_all(bin);
    }
}

// Four copies run; the fifth is refused. With the process list the count of
// running copies decides, without it the shared semaphore does.
class CopyLimit : public GameProcess, public ::testing::WithParamInterface<bool>
{
  protected:
    // With the process list the environment stays empty, and the copies are told apart from those
    // of other runs by the image name IsolatedGame() gives them. Without it the copies share a
    // named semaphore, and the process number in the prefix keeps this run's object apart from
    // others.
    void SetUp() override
    {
        prefix = "copylimit-" + std::to_string(getpid()) + "-";
        if (!GetParam())
            env = {{"PLATFORM_NO_PROCESS_LIST", "1"}, {"PLATFORM_OBJECT_PREFIX", prefix}};
    }
    void TearDown() override
    {
        // Until now only the started programs were given the prefix. The object is removed by this
        // process, so the prefix must be in its own environment for the call, and it is taken out
        // again so that later tests do not inherit it.
        setenv("PLATFORM_OBJECT_PREFIX", prefix.c_str(), 1);
        PlatformRemoveObject("3cd5483b-a99a-4f5f-a74b-d941ea95a577");
        unsetenv("PLATFORM_OBJECT_PREFIX");
    }
    std::string prefix;
    std::map<std::string, std::string> env;
};

TEST_P(CopyLimit, TheFifthCopyIsRefusedAndCountsAreGivenBack)
{
    std::vector<test::ProgramRun> running;
    for (int i = 0; i < 4; ++i)
    {
        // A copy stays open for 6 seconds, so all four must be up and the fifth refused before the
        // first one closes. The copies are started one by one, and the wait for each trace file
        // gives up after 500 turns of 10 ms, which is 5 seconds.
        std::string folder = MakeFolder("copy" + std::to_string(i), 6000);
        running.push_back(test::StartProgram(Game(), {"-q", "10001"}, folder, env));
        // Started once its trace exists: it passed the limit.
        for (int wait = 0; wait < 500 && !test::FileExists(folder + "/Log/trace.txt"); ++wait)
            usleep(10000);
        ASSERT_TRUE(test::FileExists(folder + "/Log/trace.txt")) << "copy " << i << " did not start";
    }

    std::string fifth = MakeFolder("fifth", 0);
    test::ProgramResult refused = test::RunProgram(Game(), {"-q", "10001"}, fifth, env, 5000);
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_NE(refused.output.find(U8(u8"MessageBox [PelkVarnel] 对不起，不能开四个以上的相同进程!")),
              std::string::npos)
        << refused.output;
    // The refusal comes before the trace is opened, so the fifth folder stays without one.
    EXPECT_FALSE(test::FileExists(fifth + "/Log/trace.txt"));

    // All four must have ended before the next round begins; a copy still running would hold its
    // place and make one of the new ones the fifth.
    for (const test::ProgramRun& run : running)
        EXPECT_EQ(test::WaitProgram(run, 30000).exitCode, 0);

    // Every copy gave its count back: four start again.
    running.clear();
    // These are started without waiting for one another. No more than four can be alive at once,
    // so a box from one of them means that an earlier copy's count was not given back.
    for (int i = 0; i < 4; ++i)
        running.push_back(
            test::StartProgram(Game(), {"-q", "10001"}, MakeFolder("again" + std::to_string(i), 0), env));
    for (const test::ProgramRun& run : running)
    {
        test::ProgramResult result = test::WaitProgram(run, 30000);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.output.find("MessageBox"), std::string::npos) << result.output;
    }
}

TEST_P(CopyLimit, CopiesThatAreKilledLeaveNoCountBehind)
{
    // Each copy is killed once it is past the limit, so it gets no chance to give its count back
    // itself. If the counts stayed, these four would use up the limit and the lone start at the
    // end would be refused.
    for (int i = 0; i < 4; ++i)
    {
        // A minute is far more than the wait below needs, so the window does not close by itself
        // before the copy is killed.
        std::string folder = MakeFolder("killed" + std::to_string(i), 60000);
        test::ProgramRun run = test::StartProgram(Game(), {"-q", "10001"}, folder, env);
        for (int wait = 0; wait < 500 && !test::FileExists(folder + "/Log/trace.txt"); ++wait)
            usleep(10000);
        ASSERT_TRUE(test::FileExists(folder + "/Log/trace.txt")) << "copy " << i << " did not start";
        kill(run.pid, SIGKILL);
        // A program ended by a signal is reported the way a shell does it, as 128 plus the
        // signal's number: 128 + 9 = 137.
        EXPECT_EQ(test::WaitProgram(run, 10000).exitCode, 128 + SIGKILL);
    }
    test::ProgramResult lone = test::RunProgram(Game(), {"-q", "10001"}, MakeFolder("lone", 0), env);
    EXPECT_EQ(lone.exitCode, 0);
    EXPECT_EQ(lone.output.find("MessageBox"), std::string::npos) << lone.output;
}

// Both ways of counting go through the same tests; true leaves the process list on, false turns it
// off.
INSTANTIATE_TEST_SUITE_P(ProcessList, CopyLimit, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ProcessList" : "Semaphore";
                         });
} // namespace

namespace {
TEST_F(GameProcess, ARunWithTheSettingLeavesPicturesOfTheMainAndChatWindows)
{
    std::string folder = MakeFolder("picture", 300);
    std::string pictures = folder + "/Pictures";
    // The folder has to exist beforehand: as the next test shows, pictures for an absent folder
    // are not written.
    std::filesystem::create_directory(pictures);
    test::ProgramResult result =
        test::RunProgram(Game(), {"-q", "10001"}, folder, {{"PLATFORM_SAVE_WINDOWS", pictures}});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    test::PngImage image;
    ASSERT_TRUE(test::ReadPng(pictures + "/window-1.png", image)) << result.output;
    EXPECT_GT(image.width, 0);
    EXPECT_GT(image.height, 0);
    // The number of zero bytes equals the number of all bytes only when each pixel is black. The
    // cast is there because std::count gives a signed number.
    EXPECT_NE(std::count(image.rgb.begin(), image.rgb.end(), 0), static_cast<long>(image.rgb.size()))
        << "the picture is all black";

    // The chat client shows the independent chat window once its panes are up:
    // its picture is the sample's chat background as 16-bit colours, black
    // only in the corners its shape cuts off.
    test::PngImage chat;
    ASSERT_TRUE(test::ReadPng(pictures + "/window-2.png", chat)) << result.output;
    ASSERT_EQ(chat.width, 290);
    ASSERT_EQ(chat.height, 559);
    const std::string bmp = test::ReadFile(folder + "/Data/Pic/Chat/ChatBk.bmp");
    // Rows of a BMP file are padded to a multiple of four bytes: 290 pixels take 870 bytes, and
    // (870 + 3) / 4 * 4 gives 872.
    const size_t stride = (290 * 3 + 3) / 4 * 4;
    // The pixels start after 54 bytes, 14 of file header and 40 of info header. With 559 rows of
    // 872 bytes the file has 487502 bytes, and this check also keeps the offsets in the loop
    // within the string.
    ASSERT_EQ(bmp.size(), 54 + stride * 559);
    int different = 0, cut = 0;
    for (int y = 0; y < 559; ++y)
        for (int x = 0; x < 290; ++x)
        {
            const char* file = &bmp[54 + (558 - y) * stride + x * 3]; // blue, green, red; bottom row first
            const unsigned char* held = &chat.rgb[(static_cast<size_t>(y) * 290 + x) * 3];
            // A 16-bit colour keeps five bits of red, six of green and five of blue, so the low 3,
            // 2 and 3 bits are dropped on both sides before comparing: 255 in the file and 248 in
            // the picture both give 31 for red.
            const int shifts[3] = {3, 2, 3};
            bool same = true;
            // The picture holds red, green, blue and the file the reverse, hence 2 - c. The file's
            // bytes are made unsigned first, because a plain char may be signed and a value above
            // 127 would then shift as a negative number.
            for (int c = 0; c < 3; ++c)
                same =
                    same && (held[c] >> shifts[c]) == (static_cast<unsigned char>(file[2 - c]) >> shifts[c]);
            const bool corner = (x < 10 || x >= 280) && (y < 10 || y >= 549);
            // Black in place of the file's colour is accepted as cut off only inside the 10 by 10
            // squares at the four corners. The same black elsewhere, or another wrong colour in a
            // corner, counts as different.
            if (!same && corner && (held[0] | held[1] | held[2]) == 0)
                ++cut;
            else if (!same)
                ++different;
        }
    EXPECT_EQ(different, 0);
    // At least one corner pixel must be cut, or the window would have been drawn as a plain
    // rectangle and the comparison above would still pass.
    EXPECT_GT(cut, 0) << "the shape cut nothing off";
}

TEST_F(GameProcess, AMissingPictureFolderIsTracedAndTheRunEndsAsUsual)
{
    std::string folder = MakeFolder("nopicture", 300);
    // The folder named here is left uncreated. The failure is told in the program's output, and
    // the exit status stays that of a normal run.
    test::ProgramResult result =
        test::RunProgram(Game(), {"-q", "10001"}, folder, {{"PLATFORM_SAVE_WINDOWS", folder + "/absent"}});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Window picture " + folder + "/absent/window-1.png not written"),
              std::string::npos)
        << result.output;
}
} // namespace
