/*
 * Settings are read from ini files through the GetPrivateProfile calls, once before main and then
 * from files the tests write themselves. Most cases share the text in kIni, whose lines each bring
 * a form the parser has to cope with. Each call names the file anew and passes a default, chosen
 * so that a value from the file can be told from the fallback.
 */
#include "platform/include/windows.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// Read while static objects are constructed, before main.
const UINT g_staticClientType =
    GetPrivateProfileIntA("option", "CLIENTTYPE", 77, CLIENT_SOURCE_DIR "/sample/config.ini");

// The file gives 1 and the default is 77, so a read that failed this early would show. The order
// of static construction across source files is not fixed, so the reader cannot count on another
// file's objects being ready.
TEST(Profile, WorksDuringStaticConstruction)
{
    EXPECT_EQ(g_staticClientType, 1u);
}

// Among the forms are a section header without its closing bracket, which still opens a section,
// and a line without an equals sign.
const char kIni[] = "; comment\r\n"
                    "[Option]\r\n"
                    "ClientType = 2\r\n"
                    "Debug=abc\r\n"
                    "Negative=-5\r\n"
                    "Leading=12abc\r\n"
                    "Empty=\r\n"
                    "Quoted=\"a b\"\r\n"
                    "  Spaced  =  value with spaces  \r\n"
                    "[OPTION2]\r\n"
                    "REGION=东区\r\n"
                    "[broken\r\n"
                    "Orphan=1\r\n"
                    "noequals\r\n";

TEST(Profile, IntegersIgnoreCaseAndReadLeadingDigits)
{
    test::TempFolder folder;
    test::WriteFile(folder / "config.ini", kIni);
    test::ScopedCwd cwd(folder.Path());
    // The default is 9. An empty value gives the default, but text without leading digits gives 0,
    // and 12abc gives 12.
    struct Case
    {
        const char* section;
        const char* key;
        int expected;
    } cases[] = {
        {"Option", "ClientType", 2}, {"OPTION", "clienttype", 2},  {"option", "Debug", 0},
        {"Option", "Negative", -5},  {"Option", "Leading", 12},    {"Option", "Empty", 9},
        {"Option", "Missing", 9},    {"Nothing", "ClientType", 9}, {"broken", "Orphan", 1},
    };
    // The function returns an unsigned number; the cast brings -5 back.
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA(c.section, c.key, 9, ".\\config.ini")), c.expected)
            << c.section << "/" << c.key;
    EXPECT_EQ(GetPrivateProfileIntA("Option", "ClientType", 9, ".\\missing.ini"), 9u);
    EXPECT_EQ(GetPrivateProfileIntA("Option", "ClientType", 9, ".\\CONFIG.INI"), 2u);
}

TEST(Profile, StringsAreTrimmedUnquotedAndBounded)
{
    test::TempFolder folder;
    test::WriteFile(folder / "config.ini", kIni);
    char buffer[256];
    std::string path = folder / "config.ini";

    // Lengths count bytes, not characters: these two take two bytes each, so the literals must be
    // compiled in such an encoding. The three-character default below gives 6.
    EXPECT_EQ(GetPrivateProfileStringA("option2", "region", "x", buffer, sizeof buffer, path.c_str()), 4u);
    EXPECT_STREQ(buffer, "东区");
    GetPrivateProfileStringA("Option", "Quoted", "x", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "a b");
    GetPrivateProfileStringA("Option", "spaced", "x", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "value with spaces");
    EXPECT_EQ(GetPrivateProfileStringA("Option", "none", "公测区", buffer, sizeof buffer, path.c_str()), 6u);
    EXPECT_STREQ(buffer, "公测区");

    // Room for four characters and the zero, so the value is cut to "valu" and the result is 4.
    // With size 0 the result is 0.
    char small[5];
    EXPECT_EQ(GetPrivateProfileStringA("Option", "Spaced", "", small, sizeof small, path.c_str()), 4u);
    EXPECT_STREQ(small, "valu");
    EXPECT_EQ(GetPrivateProfileStringA("Option", "Spaced", "", small, 0, path.c_str()), 0u);
}

TEST(Profile, GarbledFileGivesDefaults)
{
    test::TempFolder folder;
    const char bytes[] = "\xff\xfe\x00\x01[[[=]]]\n=\n[\n\x80\x80=\x81\n";
    // The length is passed because the third byte is zero; built from the pointer alone, the
    // string would end after two bytes.
    std::string garbage(bytes, sizeof bytes - 1);
    test::WriteFile(folder / "config.ini", garbage);
    std::string path = folder / "config.ini";
    EXPECT_EQ(GetPrivateProfileIntA("Option", "ClientType", 1, path.c_str()), 1u);
    char buffer[16];
    GetPrivateProfileStringA("OPTION", "REGION", "def", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "def");
}
} // namespace
