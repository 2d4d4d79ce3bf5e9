/*
 * Windows paths, with either separator and in any case, are matched here to files on a
 * case-sensitive file system. Each test builds a small tree in a temporary folder and makes it the
 * working directory, so relative paths resolve against known names. PlatformResolvePath gives the
 * real spelling, and PlatformOpenDataFile and the folder and attribute calls find their files
 * through the same rules. PlatformCachedPath answers only from folders that an earlier resolve
 * kept while a PlatformPathCacheScope is alive, so in its test the order of calls matters.
 */
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

namespace {
struct PathCase
{
    const char* given;
    // Null in the cache test means that no path is given and the output string stays as it was.
    const char* expected;
};

TEST(PathResolver, MatchesExactThenIgnoringCaseAndKeepsMissingParts)
{
    test::TempFolder folder;
    test::WriteFile(folder / "Data/Scp/Goods.cse", "x");
    test::WriteFile(folder / "Log/trace.txt", "x");
    // A neighbour whose name starts like Log: a part has to match as a whole, not by its
    // beginning.
    test::WriteFile(folder / "log2/a.txt", "x");
    test::ScopedCwd cwd(folder.Path());

    // Each part is looked up in the folder found so far. From the first part that does not exist,
    // the rest stays as written with its separators changed: goods.cse under Missing keeps its
    // small g.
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

// This needs a file system that tells log from Log; elsewhere the second write would replace the
// first file.
TEST(PathResolver, PrefersTheExactNameWhenTwoDifferOnlyInCase)
{
    test::TempFolder folder;
    test::WriteFile(folder / "log/a.txt", "lower");
    test::WriteFile(folder / "Log/a.txt", "upper");
    test::ScopedCwd cwd(folder.Path());
    EXPECT_EQ(PlatformResolvePath("Log\\a.txt"), "Log/a.txt");
    EXPECT_EQ(PlatformResolvePath("log\\a.txt"), "log/a.txt");
}

// A data file opens by the name as written, else by the resolved one: the
// same file either way, with its size; a folder or nothing there opens nothing.
TEST(DataFiles, OpenAsWrittenOrResolvedWithTheirSize)
{
    test::TempFolder folder;
    test::WriteFile(folder / "Data/Scp/Goods.cse", "goods");
    test::WriteFile(folder / "log/a.txt", "lower");
    test::WriteFile(folder / "Log/a.txt", "upper!");
    test::ScopedCwd cwd(folder.Path());
    struct OpenCase
    {
        const char* given;
        const char* content; // null: nothing opens
        // True for a folder, which is there but cannot be read as a file. A missing name leaves it
        // false.
        bool notRegular;
    };
    // Goods.cse\x treats a file as a folder; that counts as nothing there, not as something
    // irregular. The contents differ in length, so the size alone shows which of the two a.txt
    // files was opened.
    const OpenCase cases[] = {
        {"Data\\Scp\\Goods.cse", "goods", false},
        {"data\\SCP\\goods.CSE", "goods", false},
        {"Log\\a.txt", "upper!", false},
        {"log\\a.txt", "lower", false},
        {"Data\\Scp\\Missing.cse", nullptr, false},
        {"Data\\Scp\\Goods.cse\\x", nullptr, false},
        {"data\\scp", nullptr, true},
    };
    const auto openEach = [&cases] {
        for (const OpenCase& c : cases)
        {
            long long size = -1;
            // Starts as the opposite of what is expected, so the call has to write it in every
            // case, also when nothing opens.
            bool notRegular = !c.notRegular;
            int fd = PlatformOpenDataFile(c.given, &size, &notRegular);
            EXPECT_EQ(notRegular, c.notRegular) << c.given;
            if (!c.content)
            {
                EXPECT_EQ(fd, -1) << c.given;
                continue;
            }
            ASSERT_GE(fd, 0) << c.given;
            // Zeroed and longer than any content, so the bytes read end as a string.
            char bytes[16] = {};
            EXPECT_EQ(read(fd, bytes, sizeof bytes), static_cast<ssize_t>(strlen(c.content))) << c.given;
            EXPECT_STREQ(bytes, c.content) << c.given;
            EXPECT_EQ(size, static_cast<long long>(strlen(c.content))) << c.given;
            close(fd);
        }
    };
    openEach();
    // The same within a cache scope, once the folders are kept.
    PlatformPathCacheScope folders;
    // The first pass starts with an empty cache and the second finds the folders already kept;
    // both must open the same files as without a scope.
    openEach();
    openEach();
    EXPECT_EQ(PlatformOpenDataFile(nullptr, nullptr), -1);
}

// Kept folders stand for the folders as written; the last part is not looked
// at. Nothing is kept outside a scope, nor once a folder is created.
TEST(PathResolver, CachedPathTakesTheKeptFolders)
{
    test::TempFolder folder;
    test::WriteFile(folder / "Data/Scp/Goods.cse", "x");
    test::ScopedCwd cwd(folder.Path());
    std::string path = "unchanged";
    EXPECT_FALSE(PlatformCachedPath("data\\scp\\goods.cse", path));
    PlatformPathCacheScope folders;
    // Opening a scope keeps nothing by itself; the resolve below fills it.
    EXPECT_FALSE(PlatformCachedPath("data\\scp\\goods.cse", path));
    EXPECT_EQ(PlatformResolvePath("data\\scp\\goods.cse"), "Data/Scp/Goods.cse");
    // The folder data\scp is replaced by Data/Scp and the last part is copied as given, so
    // goods.cse keeps its small g although the file is Goods.cse. A separator at the end is
    // dropped, which makes scp the last part and leaves only data to replace. A name without a
    // folder has nothing to look up.
    const PathCase cases[] = {
        {"data\\scp\\goods.cse", "Data/Scp/goods.cse"},
        {"data/scp//New.txt", "Data/Scp/New.txt"},
        {"data\\scp\\", "Data/scp"},
        {"data", nullptr},
        {"", nullptr},
        {"Data\\Scp\\Goods.cse", nullptr}, // these folders were not resolved
        {"data\\Other\\a.txt", nullptr},
    };
    for (const PathCase& c : cases)
    {
        // Set again each time, so a refusal that touched the string would show.
        path = "unchanged";
        EXPECT_EQ(PlatformCachedPath(c.given, path), c.expected != nullptr) << c.given;
        EXPECT_EQ(path, c.expected ? c.expected : "unchanged") << c.given;
    }
    std::string absolute = folder.Path() + "\\DATA\\scp\\x";
    // Called for its effect on the cache. The file x does not exist, yet its folder is kept.
    PlatformResolvePath(absolute.c_str());
    ASSERT_TRUE(PlatformCachedPath(absolute.c_str(), path));
    EXPECT_EQ(path, folder.Path() + "/Data/Scp/x");
    // A new folder drops everything kept, even for data\scp, which it has nothing to do with.
    ASSERT_TRUE(CreateDirectoryA("Made", nullptr));
    EXPECT_FALSE(PlatformCachedPath("data\\scp\\goods.cse", path));
    EXPECT_FALSE(PlatformCachedPath(nullptr, path));
}

TEST(Folders, CreateAndAttributesGoThroughTheResolver)
{
    test::TempFolder folder;
    test::ScopedCwd cwd(folder.Path());
    EXPECT_EQ(GetFileAttributesA("Log"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    ASSERT_TRUE(CreateDirectoryA("Log", nullptr));
    // Without the resolver this would make a second folder beside Log.
    EXPECT_FALSE(CreateDirectoryA("LOG", nullptr)); // the same folder
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Masked, so other attribute bits on the folder do not matter.
    EXPECT_EQ(GetFileAttributesA("log") & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);

    test::WriteFile(folder / "Log/file.txt", "x");
    EXPECT_EQ(GetFileAttributesA("LOG\\FILE.TXT"), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(SetFileAttributesA("log\\file.txt", FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesA("Log\\file.txt"), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(SetFileAttributesA("log\\file.txt", FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA("Log\\file.txt"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(SetFileAttributesA("nothing", FILE_ATTRIBUTE_NORMAL));

    char buffer[MAX_PATH];
    // On success the length leaves out the terminating zero; the size asked for on failure
    // includes it, hence length + 1 below.
    DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    EXPECT_EQ(std::string(buffer, length), folder.Path());
    EXPECT_EQ(GetCurrentDirectoryA(3, buffer), length + 1); // too small: the size needed
}
} // namespace
