// The numbered commands: each with the controller declining it (the real
// controller library) and taking it (a controller that answers 0), and the
// rewrite of the fee text in GBK bytes.
#include "shell/CChatMgr.h"
#include "shell/CTimerAxisTunner.h"
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {
using gameapp::FakeController;
using gameapp::FakeWindowManager;

// A buffer a command writes into; filled with 'x' before each case.
char g_scratch[300];

// Everything a command may change.
struct Snapshot
{
    std::string title;
    std::string fee;
    uint16_t feeColour;
    std::string ping;
    BOOL active;
    HMENU menu;
    std::vector<FakeWindowManager::Command> windowCommands;
    DWORD mapFlags;
    IBitmap* mapBitmap;
    DWORD tunerStart;
    int fullScreenLock;
    std::string scratch;
    // Every field takes part in the comparison, so a command that changes something its table row
    // does not list fails the case as surely as one that misses its own change.
    bool operator==(const Snapshot&) const = default;
};

// Collects the window commands that Take() copies. Like the other globals here it is not reset
// between cases; each case runs in its own child instead.
FakeWindowManager g_ui;

// Needs SetUpCommands() first, because the map scene is dereferenced and the user interface must
// be the fake one.
Snapshot Take()
{
    // GetModuleHandleA only finds a module that is already loaded, and the pointer is called below
    // without a check.
    auto bitmapOf = reinterpret_cast<IBitmap* (*)(IMapScene*)>(
        GetProcAddress(GetModuleHandleA("Chartel.dll"), "ChartelFlagsBitmap"));
    // A std::string must not be built from a null pointer. The substitute also keeps "no ping
    // text" distinct from an empty one.
    const char* ping = g_GameApp.GetPingText();
    // The scratch buffer is copied by size, not up to a terminator, so zero bytes and whatever
    // follows them are compared too.
    return Snapshot{g_GameApp.m_szTitle,
                    g_GameApp.m_szFeeText,
                    g_GameApp.m_FeeColor.GetValue(),
                    ping ? ping : "(null)",
                    g_bWindowActive,
                    GetMenu(g.m_hWnd),
                    g_ui.commands,
                    g.m_pMapScene->GetDisplayFlag(0xFFFFFFFF),
                    bitmapOf(g.m_pMapScene),
                    g_TimerAxisTunner.m_dwStart,
                    CChatMgr::GetInstance().GetFullScreenLock(),
                    std::string(g_scratch, sizeof g_scratch)};
}

// Longer than the 255 characters command 1113 hands out, so its cut shows, yet within the 510 that
// command 1111 accepts.
const std::string kLongTitle(300, 'T');
IBitmap* g_flagsBitmap = nullptr;

// A main window with a menu, a user interface, a map view with no flags, the
// timer axis and a title of 300 characters.
bool SetUpCommands()
{
    g.m_nClientType = 1;
    g.m_hWnd = CreateMainWindow800(GetModuleHandleA(nullptr));
    // A made-up handle is enough: it only has to differ from null, so that a toggle taking the
    // menu away shows in the snapshot.
    SetMenu(g.m_hWnd, reinterpret_cast<HMENU>(0x1234));
    g.m_pWindowManager = &g_ui;
    g.m_pMapScene = gameapp::MakeMapScene(800, 600);
    if (!g.m_TimerAxisHelper.Create() || !g.m_pMapScene ||
        !g.m_CanvasHelper.CreateIBitmap(&g_flagsBitmap, nullptr))
        return false;
    g_GameApp.m_pFlagsBitmap = g_flagsBitmap;
    // Written straight into the field, not through command 1111, so the setup does not depend on a
    // command under test.
    strcpy(g_GameApp.m_szTitle, kLongTitle.c_str());
    // No terminator is left in the buffer, so each byte a command writes, a closing zero included,
    // stands out.
    memset(g_scratch, 'x', sizeof g_scratch);
    return true;
}

// Commands take pointers as integers. Only the address is passed, so the text must live until the
// command returns.
intptr_t Text(const char* text)
{
    return reinterpret_cast<intptr_t>(text);
}

const std::string kTitle510(510, 'a');
const std::string kTitle511(511, 'b');

// A command as the declining controller lets it run: what it must change.
struct CommandCase
{
    // Also becomes the test's name suffix, so it must be unique and made of letters and digits.
    // CommandTaken picks out the 2528 row by it.
    const char* name;
    // Runs before the first snapshot, so its own changes are not counted as the command's.
    std::function<void()> prepare; // or empty
    std::function<int()> run;
    // Used by CommandDeclined only; CommandTaken expects no change.
    std::function<void(Snapshot&)> expect; // applied to the snapshot before
};

void Toggled(Snapshot& s)
{
    // No display mode to switch to: still windowed, and both are told so.
    s.menu = nullptr;
    // Appended, so the fake must have received exactly one more command, with these values.
    s.windowCommands.push_back({183, 4, 0, 0});
    s.fullScreenLock = 0;
}

// Both suites run every row. In FullScreenQuery an int 0 overwrites the first 'x' bytes of the
// buffer. In TitleCopy 256 of the 300 bytes change, 255 'T' and a zero, and the last 44 stay 'x'.
const CommandCase kCommands[] = {
    {"FullScreenQuery", nullptr, [] { return g_GameApp.OnCommand(1016, 1, Text(g_scratch)); },
     [](Snapshot& s) { s.scratch.replace(0, sizeof(int), std::string(sizeof(int), '\0')); }},
    {"FullScreenQueryWithoutOut", nullptr, [] { return g_GameApp.OnCommand(1016, 1, 0); }, [](Snapshot&) {}},
    {"WantedStateAlreadyThere", nullptr, [] { return g_GameApp.OnCommand(1016, 2, 0); }, [](Snapshot&) {}},
    {"WantedStateFullScreen", nullptr, [] { return g_GameApp.OnCommand(1016, 2, 1); }, Toggled},
    {"Toggle", nullptr, [] { return g_GameApp.OnCommand(1016, 0, 0); }, Toggled},
    {"MapFlags", nullptr, [] { return g_GameApp.OnCommand(1017, 0, 0); },
     [](Snapshot& s) {
         s.mapFlags = 3;
         s.mapBitmap = g_flagsBitmap;
     }},
    {"MapFlagsBackOff", [] { g.m_pMapScene->SetDisplayFlag(3, 0, nullptr); },
     [] { return g_GameApp.OnCommand(1017, 0, 0); }, [](Snapshot& s) { s.mapFlags = 0; }},
    {"Title510", nullptr, [] { return g_GameApp.OnCommand(1111, Text(kTitle510.c_str()), 0); },
     [](Snapshot& s) { s.title = kTitle510; }},
    {"Title511Refused", nullptr, [] { return g_GameApp.OnCommand(1111, Text(kTitle511.c_str()), 0); },
     [](Snapshot&) {}},
    {"TitleNull", nullptr, [] { return g_GameApp.OnCommand(1111, 0, 0); }, [](Snapshot&) {}},
    {"Ping", nullptr, [] { return g_GameApp.OnCommand(1112, 77, 0); },
     [](Snapshot& s) { s.ping = "Ping: 77"; }},
    {"TitleCopy", nullptr, [] { return g_GameApp.OnCommand(1113, Text(g_scratch), 0); },
     [](Snapshot& s) { s.scratch.replace(0, 256, std::string(255, 'T') + '\0'); }},
    {"TitleCopyWithoutBuffer", nullptr, [] { return g_GameApp.OnCommand(1113, 0, 0); }, [](Snapshot&) {}},
    {"Fee", nullptr, [] { return g_GameApp.OnCommand(1115, Text("剩余时长,3小时"), 0x00FF00); },
     [](Snapshot& s) {
         // The comma selects this phrase and is dropped, the phrase replaces the word, and "3小时"
         // stays behind it.
         s.fee = "您今天获赠的免费时长还有3小时";
         s.feeColour = CColor565(0, 255, 0).GetValue();
     }},
    {"Activate", [] { g_bWindowActive = FALSE; }, [] { return g_GameApp.OnCommand(4999, 0, 0); },
     [](Snapshot& s) { s.active = TRUE; }},
    {"Deactivate", [] { g_bWindowActive = TRUE; }, [] { return g_GameApp.OnCommand(4999, 1, 0); },
     [](Snapshot& s) { s.active = FALSE; }},
    {"TunerOnlyWhenTaken", nullptr, [] { return g_GameApp.OnCommand(2528, 0, 0); }, [](Snapshot&) {}},
};

void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandDeclined : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(CommandDeclined, RunsHereAndAnswersMinusOne)
{
    const CommandCase& c = GetParam();
    test::ChildResult failed = test::RunChecksInChild([&] {
        ASSERT_TRUE(SetUpCommands());
        ASSERT_TRUE(g_MapHolder.m_ControllerHelper.Create(&g));
        if (c.prepare)
            c.prepare();
        Snapshot expected = Take();
        // Turns the state before the command into the state wanted after it; fields the row leaves
        // alone must stay as they were.
        c.expect(expected);
        ASSERT_EQ(c.run(), -1);
        ASSERT_EQ(Take(), expected);
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

class CommandTaken : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(CommandTaken, IsNotRunHereAndAnswersZero)
{
    const CommandCase& c = GetParam();
    test::ChildResult failed = test::RunChecksInChild([&] {
        FakeController controller;
        controller.commandAnswer = 0;
        ASSERT_TRUE(SetUpCommands());
        // The helper keeps a plain pointer to a local, so the controller has to be declared
        // outside the steps that use it.
        g_MapHolder.m_ControllerHelper.m_pInterface = &controller;
        if (c.prepare)
            c.prepare();
        Snapshot before = Take();
        ASSERT_EQ(c.run(), 0);
        // The command must reach the controller exactly once.
        ASSERT_EQ(controller.calls.size(), 1);
        Snapshot after = Take();
        // 2528 runs here only when the controller took it: it starts the tuner.
        if (std::string(c.name) == "TunerOnlyWhenTaken")
        {
            ASSERT_NE(after.tunerStart, 0);
            // Put back once checked, so that the comparison below still covers all other fields.
            after.tunerStart = before.tunerStart;
        }
        ASSERT_EQ(after, before);
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandDeclined, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Commands, CommandTaken, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// Command 1115: the server's text and what the status line shows of it.
struct FeeCase
{
    const char* name;
    std::string text;
    // Null where the expected text is computed in the test.
    const char* shown;
};

// A comma outranks a semicolon wherever it stands: "剩余时长;a,b" gets the comma's phrase, loses the
// comma and keeps the semicolon. With neither, the word stays and "充值" goes in front.
const FeeCase kFees[] = {
    {"GiftWithComma", "剩余时长,2小时", "您今天获赠的免费时长还有2小时"},
    {"OfferWithSemicolon", "剩余时长;2小时", "您在优惠活动中获赠的时长还有2小时"},
    {"Recharge", "剩余时长2小时", "充值剩余时长2小时"},
    {"CommaWithoutTheWord", "本月,2小时", "本月,2小时"},
    {"SemicolonWithoutTheWord", "本月;2小时", "本月;2小时"},
    {"OnlyTheFirstCommaGoes", "x,剩余时长,y", "x您今天获赠的免费时长还有,y"},
    {"CommaBeforeSemicolon", "剩余时长;a,b", "您今天获赠的免费时长还有;ab"},
    // The word's bytes across two characters' halves are not the word.
    {"ByteMatchAcrossCharacters", "\xB0\xCA\xA3\xD3\xE0\xCA\xB1\xB3\xA4\xA1",
     "\xB0\xCA\xA3\xD3\xE0\xCA\xB1\xB3\xA4\xA1"},
    {"LongerThanTheField", "剩余时长," + std::string(500, 'z'), nullptr}, // checked below: cut at 511 bytes
};

TEST(FeeText, RewrittenOnceInGbkBytes)
{
    // Four characters of two bytes each; in UTF-8 they would take 12 and the byte counts below
    // would be wrong.
    ASSERT_EQ(std::string("剩余时长").size(), 8u); // the literals are the program's code page
    // All rows share one child, so each text must also fully replace the one before.
    test::ChildResult failed = test::RunChecksInChild([] {
        int row = 0;
        for (const FeeCase& c : kFees)
        {
            ++row;
            g_GameApp.OnCommand(1115, reinterpret_cast<intptr_t>(c.text.c_str()), 0x123456);
            std::string fee = g_GameApp.GetFeeText();
            // The phrase takes 24 bytes, so of 524 bytes the first 511 remain: the phrase and 487
            // 'z'.
            ASSERT_EQ(fee, c.shown ? std::string(c.shown)
                                   : ("您今天获赠的免费时长还有" + std::string(500, 'z')).substr(0, 511))
                << "row " << row;
            // Three different channel values reveal a swapped order, which pure green could not.
            ASSERT_EQ(g_GameApp.m_FeeColor.GetValue(), CColor565(0x12, 0x34, 0x56).GetValue())
                << "row " << row;
        }
    });
    EXPECT_EQ(failed, 0) << "row " << failed;
}

TEST(FeeText, WithoutDataItIsEmptiedAndAnUnterminatedTextIsCutAt511Bytes)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        // Sets a text first, so that the emptying by the next call can be seen.
        g_GameApp.OnCommand(1115, reinterpret_cast<intptr_t>("剩余时长"), 0);
        g_GameApp.OnCommand(1115, 0, 0);
        ASSERT_EQ(g_GameApp.GetFeeText()[0], '\0');
        // Exactly 511 bytes and no terminator: nothing past them is read.
        char* unterminated = new char[511];
        memset(unterminated, 'q', 511);
        g_GameApp.OnCommand(1115, reinterpret_cast<intptr_t>(unterminated), 0);
        g_GameApp.OnCommand(1111, reinterpret_cast<intptr_t>(unterminated), 0);
        // Freed before the checks, so the fee must have been copied rather than pointed to.
        delete[] unterminated;
        ASSERT_EQ(g_GameApp.GetFeeText(), std::string(511, 'q'));
        ASSERT_EQ(g_GameApp.GetTitleText()[0], '\0'); // too long for a title
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
