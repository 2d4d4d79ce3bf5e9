// The packed file system stand-in, loaded by file name, over a real data folder.
#include "outside/Packwold/IPackwold.h"
#include "outside/Packwold/IPackwoldFile.h"
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {
// Builds a small folder tree with one file outside the packed root, loads the library by name and
// opens a pack on the inner folder. Both tests go through Open, which turns a refusal into an
// empty string, so a name that must stay out is checked like one that must resolve. Each file
// holds different bytes, so a match also tells which file was reached.
class PackwoldFolder : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        test::WriteFile(m_Folder / "secret.txt", "outside");
        test::WriteFile(m_Folder / "Data/map/a.map", "map");
        test::WriteFile(m_Folder / "Data/map/sub/b.map", "sub");
        m_hModule = LoadLibraryA("Packwold.dll");
        ASSERT_NE(m_hModule, nullptr);
        auto create = reinterpret_cast<PFN_CreatePackwold>(GetProcAddress(m_hModule, "CreatePackwold"));
        ASSERT_NE(create, nullptr);
        ASSERT_TRUE(create(1, (m_Folder / "Data/map").c_str(), 0, nullptr, &m_pPack, 0));
    }
    void TearDown() override
    {
        // The pack's code lives in the library, so it is released before the library is unloaded.
        // Both checks are needed because TearDown also runs after a failed assertion in SetUp.
        if (m_pPack)
            m_pPack->Release();
        if (m_hModule)
            FreeLibrary(m_hModule);
    }

    // The file's bytes; "" when it was refused.
    std::string Open(const char* name)
    {
        IPackwoldFile* file = m_pPack->OpenFile(name);
        if (!file)
            return "";
        std::string bytes(file->GetLength(), '\0');
        file->Read(0, bytes.data(), static_cast<DWORD>(bytes.size()));
        file->Release();
        return bytes;
    }

    test::TempFolder m_Folder;
    HMODULE m_hModule = nullptr;
    IPackwold* m_pPack = nullptr;
};

TEST_F(PackwoldFolder, NamesResolveInsideTheFolderOnly)
{
    // "..\..\secret.txt" climbs from Data/map to a file that exists, so an empty result there
    // means refusal, not absence. "sub\..\a.map" would end inside the folder and is still expected
    // to be refused.
    struct Case
    {
        const char* name;
        const char* bytes;
    } cases[] = {
        {"a.map", "map"},
        {"sub\\b.map", "sub"},
        {".\\sub/./b.map", "sub"},
        {"..\\..\\secret.txt", ""},
        {"../../secret.txt", ""},
        {"sub\\..\\a.map", ""},
        {"..", ""},
        {"\\etc\\passwd", ""},
        {"/etc/passwd", ""},
        {"C:\\secret.txt", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Open(c.name), c.bytes) << c.name;
}

TEST_F(PackwoldFolder, AFifoInPlaceOfAFileIsRefusedAtOnce)
{
    ASSERT_EQ(mkfifo((m_Folder / "Data/map/fifo.map").c_str(), 0600), 0);
    alarm(60); // a hang fails the run instead of stopping it
    EXPECT_EQ(Open("fifo.map"), "");
    // Cancels the pending alarm, which would otherwise kill the process during a later test.
    alarm(0);
}
} // namespace
