// The registry store as the program reaches it: through the built-in
// ADVAPI32.DLL, looked up by name.
#include "platform/include/PlatformControl.h"
#include "platform/include/windows.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// Each test gets a small store file of its own and the three registry calls looked up in the
// library by name; afterwards the program's own store is set again.
class Registry : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The Version line has blanks around its equals sign and after its value; the tests below
        // expect the text without them.
        test::WriteFile(m_folder / "registry.ini", "; store\r\n"
                                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\DirectX]\r\n"
                                                   "Version = 4.09.00.0904 \r\n"
                                                   "InstalledVersion=9\r\n"
                                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Game\\Paths]\r\n"
                                                   "Root=C:\\Game\r\n");
        PlatformSetRegistryFile((m_folder / "registry.ini").c_str());
        m_advapi = LoadLibraryA("ADVAPI32.DLL");
        ASSERT_NE(m_advapi, nullptr);
        // GetProcAddress gives a pointer of a general type; the PFN types take their signatures
        // from the header's declarations, so the casts follow any change there.
        m_open = reinterpret_cast<PFN_Open>(GetProcAddress(m_advapi, "RegOpenKeyExA"));
        m_query = reinterpret_cast<PFN_Query>(GetProcAddress(m_advapi, "RegQueryValueExA"));
        m_close = reinterpret_cast<PFN_Close>(GetProcAddress(m_advapi, "RegCloseKey"));
        ASSERT_TRUE(m_open && m_query && m_close);
    }

    void TearDown() override
    {
        // Null goes back to the program's own store; otherwise the setting would outlive this
        // test's folder.
        PlatformSetRegistryFile(nullptr);
        FreeLibrary(m_advapi);
    }

    using PFN_Open = decltype(&RegOpenKeyExA);
    using PFN_Query = decltype(&RegQueryValueExA);
    using PFN_Close = decltype(&RegCloseKey);
    test::TempFolder m_folder;
    HMODULE m_advapi = nullptr;
    PFN_Open m_open = nullptr;
    PFN_Query m_query = nullptr;
    PFN_Close m_close = nullptr;
};

TEST_F(Registry, KeysOpenIgnoringCaseAndGiveTheirTextValues)
{
    HKEY key = nullptr;
    // Neither this path nor the value name below matches the store's capitals.
    ASSERT_EQ(m_open(HKEY_LOCAL_MACHINE, "software\\microsoft\\DIRECTX", 0, KEY_READ, &key), ERROR_SUCCESS);
    char value[256];
    DWORD size = sizeof value;
    DWORD type = REG_NONE;
    ASSERT_EQ(m_query(key, "VERSION", nullptr, &type, reinterpret_cast<LPBYTE>(value), &size), ERROR_SUCCESS);
    EXPECT_STREQ(value, "4.09.00.0904");
    // 12 characters and the terminating zero.
    EXPECT_EQ(size, 13u);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(m_query(key, "Missing", nullptr, &type, reinterpret_cast<LPBYTE>(value), &size),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(m_close(key), ERROR_SUCCESS);
    EXPECT_EQ(m_close(key), ERROR_INVALID_HANDLE) << "closed once";
}

TEST_F(Registry, SizesAreAskedForAndShortBuffersRefused)
{
    HKEY key = nullptr;
    ASSERT_EQ(m_open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\DirectX", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD size = 0;
    // Without a buffer the call succeeds and only reports the size needed.
    EXPECT_EQ(m_query(key, "Version", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 13u);
    char small[4] = {'x', 'x', 'x', 'x'};
    // The size is the buffer's room on the way in and the room needed on the way out: 4 goes in,
    // 13 comes back.
    size = sizeof small;
    EXPECT_EQ(m_query(key, "Version", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 13u);
    EXPECT_EQ(small[0], 'x') << "nothing written";
    // A buffer without a size has no known end, so the call is refused.
    EXPECT_EQ(m_query(key, "Version", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), nullptr),
              ERROR_INVALID_PARAMETER);
    m_close(key);
}

TEST_F(Registry, KeysBelowOpenKeysAndKeysOnTheWayExist)
{
    HKEY vendor = nullptr;
    // The store has no section for this key; it exists only because the path of the Paths section
    // runs through it.
    ASSERT_EQ(m_open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vendor", 0, KEY_READ, &vendor), ERROR_SUCCESS)
        << "a key with keys below it";
    HKEY paths = nullptr;
    // The path is taken from the open key, not from the root.
    ASSERT_EQ(m_open(vendor, "Game\\Paths", 0, KEY_READ, &paths), ERROR_SUCCESS);
    char value[64];
    DWORD size = sizeof value;
    EXPECT_EQ(m_query(paths, "Root", nullptr, nullptr, reinterpret_cast<LPBYTE>(value), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(value, "C:\\Game");
    // Starts as something other than null, so that the check below shows that a failed open clears
    // the handle.
    HKEY none = reinterpret_cast<HKEY>(0x1234);
    EXPECT_EQ(m_open(vendor, "Nothing", 0, KEY_READ, &none), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(none, nullptr);
    // A plain comparison of leading text would find this one, since SOFTWARE\Microsoft begins the
    // same way.
    EXPECT_EQ(m_open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Micro", 0, KEY_READ, &none), ERROR_FILE_NOT_FOUND)
        << "a prefix of a name is no key";
    // No open call gave this handle out, so it cannot serve as a parent.
    EXPECT_EQ(m_open(reinterpret_cast<HKEY>(0x1234), "x", 0, KEY_READ, &none), ERROR_INVALID_HANDLE);
    m_close(paths);
    m_close(vendor);
}

TEST_F(Registry, WithoutTheStoreNoKeyOpens)
{
    // The file does not exist; the answer is the same as for a key that is not in the store.
    PlatformSetRegistryFile((m_folder / "missing.ini").c_str());
    HKEY key = nullptr;
    EXPECT_EQ(m_open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\DirectX", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}

TEST(RegistryStore, TheProgramsOwnStoreHoldsTheDirectXVersion)
{
    // This test does not use the fixture, so it chooses the store itself and calls the functions
    // directly.
    PlatformSetRegistryFile(nullptr);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\DirectX", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    char value[64];
    DWORD size = sizeof value;
    EXPECT_EQ(RegQueryValueExA(key, "Version", nullptr, nullptr, reinterpret_cast<LPBYTE>(value), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(value, "4.09.00.0904");
    RegCloseKey(key);
}
} // namespace
