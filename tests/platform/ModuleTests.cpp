/*
 * Libraries are asked for by Windows names and must come from the folder given to
 * PlatformSetModuleFolder, or be system modules that are built in. The tests follow a module from
 * load through export lookup to its last release, checking the reference count, the load and free
 * counters and the journal on the way. The module folder is state of the whole process, as are the
 * counters, so tests set or reset them before relying on them. The last test reaches the process
 * list through exports of kernel32, as a program that looks them up at run time would.
 */
#include "platform/include/PlatformControl.h"
#include "platform/include/tlhelp32.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

namespace {
typedef int (*AnswerProc)();

// TearDown clears the folder after each test, so one that sets none really runs without it. The
// first lookup below and the planted library test depend on that.
class Modules : public ::testing::Test
{
  protected:
    void TearDown() override { PlatformSetModuleFolder(nullptr); }
    std::string Fixtures() const { return test::BinDir() + "/fixtures"; }
};

TEST_F(Modules, LoadFromTheModuleFolderOnlyWithCountedReferences)
{
    EXPECT_EQ(LoadLibraryA("FixtureModule.dll"), nullptr); // not beside the program
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

    PlatformSetModuleFolder(Fixtures().c_str());
    PlatformResetModuleCounts();
    HMODULE first = LoadLibraryA("FixtureModule.dll");
    ASSERT_NE(first, nullptr);
    // Another spelling gives the same handle but still adds a reference, so two FreeLibrary calls
    // are needed before the module is gone.
    HMODULE second = LoadLibraryA("FIXTUREMODULE.DLL");
    EXPECT_EQ(first, second);
    EXPECT_EQ(GetModuleHandleA("fixturemodule.dll"), first);

    auto answer = reinterpret_cast<AnswerProc>(GetProcAddress(first, "FixtureAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(GetProcAddress(first, "NoSuchExport"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));

    char path[MAX_PATH];
    // The returned length leaves out the terminating zero. The path shows the mapping:
    // FixtureModule.dll is the file libFixtureModule.so.
    DWORD length = GetModuleFileNameA(first, path, sizeof path);
    EXPECT_EQ(std::string(path, length), Fixtures() + "/libFixtureModule.so");

    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandleA("FixtureModule.dll"), first); // one reference left
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_EQ(GetModuleHandleA("FixtureModule.dll"), nullptr);
    EXPECT_FALSE(FreeLibrary(second));
    // The counters take a name in either case, with or without its extension.
    EXPECT_EQ(PlatformModuleLoadCount("FixtureModule.dll"), 2);
    EXPECT_EQ(PlatformModuleFreeCount("fixturemodule"), 2); // the refused free is not counted
}

TEST_F(Modules, APlantedLibraryOrAPathNeverLoads)
{
    test::TempFolder folder;
    // The working directory holds the library under its mapped name, so a search there would find
    // it.
    test::ScopedCwd cwd(folder.Path());
    test::CopyTree(Fixtures(), folder.Path());
    rename((folder / "libFixtureModule.so").c_str(), (folder / "libPlanted.so").c_str());
    // A bare name, a relative path in each style, and a full path filled in below.
    const char* names[] = {"Planted.dll", ".\\Planted.dll", "./libPlanted.so", nullptr};
    // Copied because the joined string ends with this statement, while the loop still needs its
    // characters.
    names[3] = strdup((folder / "libPlanted.so").c_str());
    for (const char* name : names)
        EXPECT_EQ(LoadLibraryA(name), nullptr) << name;
    free(const_cast<char*>(names[3]));
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    EXPECT_EQ(LoadLibraryA(""), nullptr);
}

TEST_F(Modules, ALibraryThatDoesNotLoadIsJournalledWithItsReason)
{
    PlatformSetModuleFolder(Fixtures().c_str());
    PlatformResetModuleCounts();
    // The file exists but needs a symbol that nothing defines. The error code is the same as for a
    // missing file, so only the journal tells the two apart.
    EXPECT_EQ(LoadLibraryA("FixtureUnresolved.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(LoadLibraryA("FixtureMissing.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

    // Only the library that is there says why; a missing one leaves no line.
    std::vector<std::string> journal = PlatformModuleJournal();
    ASSERT_EQ(journal.size(), 1u);
    // rfind from position 0 tests for a prefix. The size was asserted first, so element 0 exists.
    EXPECT_EQ(journal[0].rfind("fail fixtureunresolved: ", 0), 0u) << journal[0];
    EXPECT_NE(journal[0].find("FixtureNobodyDefinesThis"), std::string::npos) << journal[0];
}

TEST_F(Modules, BuiltInSystemModulesAndTheProgramItself)
{
    // No module folder is set here, so these modules do not depend on one.
    HMODULE kernel = LoadLibraryA("KERNEL32.DLL");
    ASSERT_NE(kernel, nullptr);
    for (const char* name : {"CreateToolhelp32Snapshot", "Process32First", "Process32Next"})
        EXPECT_NE(GetProcAddress(kernel, name), nullptr) << name;
    EXPECT_EQ(GetProcAddress(kernel, "NoSuch"), nullptr);
    EXPECT_TRUE(FreeLibrary(kernel));
    HMODULE riched = LoadLibraryA("RICHED32.DLL");
    EXPECT_NE(riched, nullptr);
    FreeLibrary(riched);

    char path[MAX_PATH];
    char expected[MAX_PATH] = {};
    // readlink writes no terminating zero; the cleared array and the byte held back supply it.
    ASSERT_GT(readlink("/proc/self/exe", expected, sizeof expected - 1), 0);
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    EXPECT_EQ(std::string(path, length), expected);
    char small[4];
    // A short buffer gets what fits, three characters and a zero, and the result is the buffer
    // size rather than the length.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 4u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(small), std::string(expected, 3));
    EXPECT_NE(GetModuleHandleA(nullptr), nullptr);
}

TEST_F(Modules, ProcessSnapshotListsThisProcessWithItsImage)
{
    HMODULE kernel = LoadLibraryA("kernel32.dll");
    auto snapshotProc =
        reinterpret_cast<PFN_CreateToolhelp32Snapshot>(GetProcAddress(kernel, "CreateToolhelp32Snapshot"));
    auto firstProc = reinterpret_cast<PFN_Process32First>(GetProcAddress(kernel, "Process32First"));
    auto nextProc = reinterpret_cast<PFN_Process32Next>(GetProcAddress(kernel, "Process32Next"));
    HANDLE snapshot = snapshotProc(TH32CS_SNAPPROCESS, 0);
    ASSERT_NE(snapshot, INVALID_HANDLE_VALUE);

    PROCESSENTRY32 entry = {};
    entry.dwSize = 300; // only the 296-byte record is accepted
    EXPECT_FALSE(firstProc(snapshot, &entry));
    // The size must be set before the first call, which checks it.
    entry.dwSize = 296;
    ASSERT_TRUE(firstProc(snapshot, &entry));
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    bool found = false;
    // Process32First has already filled an entry, so it is examined before moving on. The loop
    // runs on after a match, because the error checked below comes from reaching the end of the
    // list.
    do
        found =
            found || (entry.th32ProcessID == GetCurrentProcessId() && std::string(entry.szExeFile) == self);
    while (nextProc(snapshot, &entry));
    EXPECT_TRUE(found);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(CloseHandle(snapshot));
    EXPECT_FALSE(CloseHandle(snapshot));

    PlatformSetProcessListAvailable(false);
    EXPECT_EQ(snapshotProc(TH32CS_SNAPPROCESS, 0), INVALID_HANDLE_VALUE);
    // Switched back on, or later snapshots in this process would fail too.
    PlatformSetProcessListAvailable(true);
    FreeLibrary(kernel);
}
} // namespace
