#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

namespace {
struct PathCase
{
    const char* given;
    const char* expected;
};

TEST(PathResolver, MatchesExactThenIgnoringCaseAndKeepsMissingParts)
{
    test::TempFolder folder;
    test::WriteFile(folder / "Data/Scp/Goods.cse", "x");
    test::WriteFile(folder / "Log/trace.txt", "x");
    test::WriteFile(folder / "log2/a.txt", "x");
    test::ScopedCwd cwd(folder.Path());

    const PathCase cases[] = {
        {"Data\\Scp\\Goods.cse", "Data/Scp/Goods.cse"},
        {"data\\scp\\goods.CSE", "Data/Scp/Goods.cse"},
        {"DATA/SCP/GOODS.cse", "Data/Scp/Goods.cse"},
        {".\\data\\Scp", "./Data/Scp"},
        {"log\\TRACE.txt", "Log/trace.txt"},
        {"Data\\Missing\\goods.cse", "Data/Missing/goods.cse"},
        {"Data\\scp\\New.txt", "Data/Scp/New.txt"},
        {"Log", "Log"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(PlatformResolvePath(c.given), c.expected) << c.given;

    std::string absolute = folder.Path() + "\\DATA\\scp";
    EXPECT_EQ(PlatformResolvePath(absolute.c_str()), folder.Path() + "/Data/Scp");
    EXPECT_EQ(PlatformResolvePath(nullptr), "");
}

TEST(PathResolver, PrefersTheExactNameWhenTwoDifferOnlyInCase)
{
    test::TempFolder folder;
    test::WriteFile(folder / "log/a.txt", "lower");
    test::WriteFile(folder / "Log/a.txt", "upper");
    test::ScopedCwd cwd(folder.Path());
    EXPECT_EQ(PlatformResolvePath("Log\\a.txt"), "Log/a.txt");
    EXPECT_EQ(PlatformResolvePath("log\\a.txt"), "log/a.txt");
}

TEST(Folders, CreateAndAttributesGoThroughTheResolver)
{
    test::TempFolder folder;
    test::ScopedCwd cwd(folder.Path());
    EXPECT_EQ(GetFileAttributesA("Log"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    ASSERT_TRUE(CreateDirectoryA("Log", nullptr));
    EXPECT_FALSE(CreateDirectoryA("LOG", nullptr)); // the same folder
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(GetFileAttributesA("log") & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);

    test::WriteFile(folder / "Log/file.txt", "x");
    EXPECT_EQ(GetFileAttributesA("LOG\\FILE.TXT"), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(SetFileAttributesA("log\\file.txt", FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesA("Log\\file.txt"), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(SetFileAttributesA("log\\file.txt", FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA("Log\\file.txt"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(SetFileAttributesA("nothing", FILE_ATTRIBUTE_NORMAL));

    char buffer[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    EXPECT_EQ(std::string(buffer, length), folder.Path());
    EXPECT_EQ(GetCurrentDirectoryA(3, buffer), length + 1); // too small: the size needed
}
} // namespace
