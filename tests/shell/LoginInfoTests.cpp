/*
 * Takes CLoginInfo from the command line through to its getters. The fixture tests run in a
 * temporary folder where config.ini holds the launch token and test word, hollin.ini scripts the
 * proxy behind FetchLoginTicket and cafegate.ini scripts the gateway behind QueryNetbarInfo.
 * Parsing comes first, because the switch it finds decides how the later calls behave. Failures
 * are checked by return value and by the debug output journal, which outlives a single login
 * object and so is cleared before each case that compares it.
 */
#include "platform/include/PlatformControl.h"
#include "shell/CLoginInfo.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
const char kToken[] = "pv7k2m9x4q8w3n6t5z";
const char kSettings[] = "[Login]\nLaunchToken=pv7k2m9x4q8w3n6t5z\nTestWord=pelktest\n";

std::string Repeat(const std::string& part, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

class LoginInfo : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        test::WriteFile(folder / "config.ini", kSettings);
        PlatformClearJournals();
    }
    // Hands over a writable, zero-terminated copy of the line. The copy dies when Parse returns,
    // so what info reports afterwards must not depend on pointers into it.
    int Parse(const std::string& line, CLoginInfo& info)
    {
        std::vector<char> text(line.begin(), line.end());
        text.push_back('\0');
        return info.ParseCommandLine(text.data());
    }
    // Declared before cwd because members are built in order: cwd needs this path, and it is
    // destroyed first, while the folder still exists.
    test::TempFolder folder;
    test::ScopedCwd cwd{folder.Path()};
};

TEST_F(LoginInfo, CommandLineGrammar)
{
    struct Case
    {
        // The long rows sit on two limits. Thirty x words plus -h and the token make 32 words and
        // pass, while 31 make 33 and fail. The three characters of "-q " plus 1021 digits make a
        // line of 1024 and pass; one digit more and the whole line is refused, leaving pelk at 0.
        std::string line;
        int accepted;
        // Separate from accepted: "-q 12a" is refused yet leaves this flag at 1, while "-q -5"
        // sets neither. When -q comes twice the last one decides acceptance, so 7 then abc fails
        // and abc then 7 passes.
        int pelk;
        int testMode;
    } cases[] = {
        {"", 0, 0, 0},
        {std::string("-h ") + kToken, 1, 0, 0},
        {"-H PV7K2M9X4Q8W3N6T5Z", 1, 0, 0},
        {std::string("/h ") + kToken, 1, 0, 0},
        {std::string("/H ") + kToken + " -q abc", 1, 0, 0},
        {std::string("-h") + kToken, 0, 0, 0},
        {std::string("-h") + kToken + " -q 123", 1, 1, 0},
        {"-h wrongtoken", 0, 0, 0},
        {"-h wrongtoken -q 123", 1, 1, 0},
        {"-q 123456", 1, 1, 0},
        {"-Q 5", 1, 1, 0},
        {"/q 00", 1, 1, 0},
        {"-q  123", 1, 1, 0},
        {"-q pelktest", 1, 1, 1},
        {"-q PelkTEST", 1, 1, 1},
        {"-q 12a", 0, 1, 0},
        {"-q", 0, 0, 0},
        {"-q\t123", 0, 0, 0},
        {"-q -5", 0, 0, 0},
        {"- 123", 0, 0, 0},
        {"-x foo -q 7", 1, 1, 0},
        {"-q 7 -q abc", 0, 1, 0},
        {"-q abc -q 7", 1, 1, 0},
        {"foo bar", 0, 0, 0},
        {Repeat("x ", 30) + "-h " + kToken, 1, 0, 0},
        {Repeat("x ", 31) + "-h " + kToken, 0, 0, 0},
        {Repeat("x ", 32) + "-h " + kToken, 0, 0, 0},
        {"-q " + std::string(1021, '1'), 1, 1, 0},
        {"-q " + std::string(1022, '1'), 0, 0, 0},
        {"-q " + std::string(255, '1') + "a", 1, 1, 0}, // a token keeps 255 characters
    };
    for (const Case& c : cases)
    {
        CLoginInfo info;
        EXPECT_EQ(Parse(c.line, info), c.accepted) << "[" << c.line << "]";
        EXPECT_EQ(info.IsPelkLogin(), c.pelk) << "[" << c.line << "]";
        EXPECT_EQ(info.IsTestLogin(), c.testMode) << "[" << c.line << "]";
    }
    CLoginInfo info;
    EXPECT_EQ(info.ParseCommandLine(nullptr), 0);
}

TEST_F(LoginInfo, WithoutSettingsNeitherTokenNorTestWordMatches)
{
    test::WriteFile(folder / "config.ini", "[Option]\nClientType=1\n");
    CLoginInfo info;
    EXPECT_EQ(Parse(std::string("-h ") + kToken, info), 0);
    EXPECT_EQ(Parse("-q pelktest", info), 0);
    EXPECT_EQ(Parse("-q 42", info), 1);
}

TEST_F(LoginInfo, TicketFetchThroughTheScriptedProxy)
{
    struct Case
    {
        // 4294967296 is one more than 32 bits can hold and is refused, while 4294967295, used
        // after the loop, still passes. A1B2C has an odd number of digits; -1+1 has an even
        // number, so there the signs themselves must be rejected.
        const char* script;
        int result;
        const char* trace;
    } cases[] = {
        {"", 0, nullptr},
        {"Initialize=0", 1, "Failed to Initialize zelkproxy!\n"},
        {"Missing=2", 2, "Failed to Get Pelk Number!\n"},
        {"Missing=6", 3, "Failed to Get GAMESIGNATURE TIME!\n"},
        {"Missing=3", 5, "Get Game Signature Failed! Len:0\n"},
        {"Missing=4", 5, "Get Game Signature Failed! Len:8\n"},
        {"Missing=7", 6, "Get Netbar Signature Failed! \n"},
        {"Missing=5", 0, nullptr},
        // Values that are not what they claim are refused, never taken loosely.
        {"Number=-1", 2, "Failed to Get Pelk Number!\n"},
        {"Number=+1", 2, "Failed to Get Pelk Number!\n"},
        {"Number=4294967296", 2, "Failed to Get Pelk Number!\n"},
        {"SignatureTime=99999999999", 3, "Failed to Get GAMESIGNATURE TIME!\n"},
        {"Signature=A1B2C", 5, "Get Game Signature Failed! Len:0\n"},
        {"Signature=-1+1", 5, "Get Game Signature Failed! Len:0\n"},
    };
    for (const Case& c : cases)
    {
        test::WriteFile(folder / "hollin.ini", std::string("[Proxy]\n") + c.script + "\n");
        PlatformClearJournals();
        CLoginInfo info;
        ASSERT_EQ(Parse("-q 10001", info), 1);
        EXPECT_EQ(info.FetchLoginTicket(), c.result) << c.script;
        std::vector<std::string> expected;
        if (c.trace)
            expected = {c.trace, "\r\n"};
        EXPECT_EQ(PlatformDebugOutputJournal(), expected) << c.script;
    }

    test::WriteFile(folder / "hollin.ini", "[Proxy]\nNumber=4294967295\nSignatureTime=7\nSignature=0A0B0C\n"
                                           "NetbarSignature=网吧\nLoginText=ticket\n");
    CLoginInfo info;
    Parse("-q 1", info);
    ASSERT_EQ(info.FetchLoginTicket(), 0);
    EXPECT_STREQ(info.GetPelkNumber(), "4294967295");
    EXPECT_STREQ(info.GetGameSignatureTime(), "7");
    int length = 0;
    const BYTE* signature = info.GetGameSignature(&length);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(signature), length), "\x0A\x0B\x0C");
    EXPECT_EQ(info.GetSignatureData(&length), signature);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.GetNetbarInfo(&length))), "网吧");
    // The netbar length counts the terminating zero, unlike the login text below, where "ticket"
    // gives its bare 6.
    EXPECT_EQ(length, 5);
    EXPECT_STREQ(info.GetLoginText(&length), "ticket");
    EXPECT_EQ(length, 6);
    EXPECT_EQ(info.IsPelkLogin(), 1);
    EXPECT_EQ(info.GetExtraValue(), 0);
    info.GetExtraData(&length);
    EXPECT_EQ(length, 0);
}

TEST_F(LoginInfo, AProxyWithoutTheLoginTextTurnsTheMessengerFlagOff)
{
    test::WriteFile(folder / "hollin.ini", "[Proxy]\nMissing=5\n");
    CLoginInfo info;
    Parse("-q 1", info);
    // The result is still 0, so a caller that looks only at it misses that the flag set by "-q 1"
    // has gone back to 0.
    EXPECT_EQ(info.FetchLoginTicket(), 0);
    EXPECT_EQ(info.IsPelkLogin(), 0);
    // Starts at -1 so that the 0 expected below must have been written by the getter.
    int length = -1;
    info.GetLoginText(&length);
    EXPECT_EQ(length, 0);
}

TEST_F(LoginInfo, AnnouncedSignatureLengthIsBoundedByTheField)
{
    // The 300 hex digits stand for 150 bytes and the announced length is 200; both exceed the 128
    // that may come out.
    test::WriteFile(folder / "hollin.ini", "[Proxy]\nSignatureLength=200\nSignature=" + Repeat("AB", 150) +
                                               "\nNetbarSignature=" + std::string(600, 'n') + "\n");
    CLoginInfo info;
    Parse("-q 1", info);
    ASSERT_EQ(info.FetchLoginTicket(), 0);
    int length = 0;
    info.GetGameSignature(&length);
    EXPECT_EQ(length, 128);
    info.GetNetbarInfo(&length);
    EXPECT_EQ(length, 512); // 511 bytes and the forced terminator
}

TEST_F(LoginInfo, TestModeIgnoresTheProxysInitialize)
{
    // The same script makes an ordinary login fail with result 1. In test mode the fetch succeeds
    // with fixed values instead: number 9999, time 0 and a signature of one zero byte.
    test::WriteFile(folder / "hollin.ini", "[Proxy]\nInitialize=0\n");
    CLoginInfo info;
    ASSERT_EQ(Parse("-q PELKTEST", info), 1);
    EXPECT_EQ(info.FetchLoginTicket(), 0);
    EXPECT_STREQ(info.GetPelkNumber(), "9999");
    EXPECT_STREQ(info.GetGameSignatureTime(), "0");
    int length = 0;
    EXPECT_EQ(info.GetGameSignature(&length)[0], 0);
    EXPECT_EQ(length, 1);
    info.GetLoginText(&length);
    EXPECT_EQ(length, 1);
}

TEST_F(LoginInfo, NetbarQuery)
{
    struct Case
    {
        const char* script; // null: no gateway answers
        BOOL result;
        // What GetNetbarInfo must report after the query. The six digits of 0102FF give 3 bytes; a
        // refused answer leaves 0, so no part of it can be read.
        int length;
        const char* trace;
    } cases[] = {
        {nullptr, FALSE, 0, "获取网吧信息失败:err=10060\n"},
        {"Error=5", FALSE, 0, "获取网吧信息失败:err=5\n"},
        {"Answer=0102FF", TRUE, 3, nullptr},
        {"Answer=01\nAnswerLength=600", FALSE, 0, "网吧信息过长:len=600\n"},
        {"Answer=01\nAnswerLength=512", TRUE, 256, nullptr}, // never more than the answer buffer
        {"Answer=\nAnswerLength=0", TRUE, 0, nullptr},
        // An odd digit or a sign makes the answer unreadable: nothing is taken from it.
        {"Answer=0102F", FALSE, 0, "获取网吧信息失败:err=13\n"},
        {"Answer=-1+1", FALSE, 0, "获取网吧信息失败:err=13\n"},
    };
    for (const Case& c : cases)
    {
        if (c.script)
            test::WriteFile(folder / "cafegate.ini", std::string("[Gateway]\n") + c.script + "\n");
        else
            remove((folder / "cafegate.ini").c_str());
        PlatformClearJournals();
        CLoginInfo info;
        ASSERT_EQ(Parse(std::string("-h ") + kToken, info), 1);
        EXPECT_EQ(info.QueryNetbarInfo(), c.result) << (c.script ? c.script : "none");
        int length = -1;
        const BYTE* data = info.GetNetbarInfo(&length);
        EXPECT_EQ(length, c.length) << (c.script ? c.script : "none");
        if (c.length == 3)
        {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), 3), "\x01\x02\xFF");
        }
        std::vector<std::string> expected;
        if (c.trace)
            expected = {c.trace, "\r\n"};
        EXPECT_EQ(PlatformDebugOutputJournal(), expected);
    }

    PlatformClearJournals();
    // The gateway file still holds the last row's unreadable answer, which gave FALSE and a trace
    // in the loop. TRUE with an empty journal therefore shows that a -q login does not consult the
    // gateway.
    CLoginInfo messenger;
    Parse("-q 1", messenger);
    EXPECT_TRUE(messenger.QueryNetbarInfo()); // nothing to ask
    EXPECT_TRUE(PlatformDebugOutputJournal().empty());
}

TEST(LoginInfoHex, UpperCaseDigitsOnlyWhenTheOutputHoldsThem)
{
    const BYTE bytes[] = {0x00, 0xAB, 0x7F};
    char output[8];
    memset(output, 'z', sizeof output);
    // Three bytes need six characters, and a size of exactly six is enough: no room for a
    // terminator is demanded. With a size of five nothing is written at all, so the old text
    // survives instead of a shortened number.
    CLoginInfo::BytesToHex(bytes, 3, output, 6);
    EXPECT_EQ(std::string(output, 6), "00AB7F");
    char small[5] = "keep";
    CLoginInfo::BytesToHex(bytes, 3, small, 5);
    EXPECT_STREQ(small, "keep");
}
} // namespace
