// The controller stand-in, loaded by file name, playing session files from a
// temporary working folder to receivers of its own.
#include "include/shell/IDataReceiver.h"
#include "outside/Steerly/IController.h"
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {
// Copies the bytes out of each call, so the messages outlive the controller. A message without
// bytes is kept as an empty entry, which is not the same as no message.
class CRecordingReceiver final : public IDataReceiver
{
  public:
    BOOL OnReceived(const void* data, DWORD length) override
    {
        const BYTE* bytes = static_cast<const BYTE*>(data);
        messages.emplace_back(bytes, bytes + length);
        return TRUE;
    }
    std::vector<std::vector<BYTE>> messages;
};

class SteerlySession : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_hModule = LoadLibraryA("Steerly.dll");
        ASSERT_NE(m_hModule, nullptr);
        m_pCreate =
            reinterpret_cast<PFN_dllCreateController>(GetProcAddress(m_hModule, "dllCreateController"));
        ASSERT_NE(m_pCreate, nullptr);
    }
    void TearDown() override
    {
        // Runs even after a failed assertion in SetUp, so the handle may still be null here.
        if (m_hModule)
            FreeLibrary(m_hModule);
    }

    // Plays what is due at once of the session in the working folder; the
    // bytes each message of main-action brought.
    std::vector<std::vector<BYTE>> Play()
    {
        IController* controller = nullptr;
        EXPECT_TRUE(m_pCreate(nullptr, &controller));
        CRecordingReceiver receiver;
        // The list is returned straight after Release, so only messages delivered during these
        // calls count. The receiver is a local, and the controller is released while it still
        // exists.
        controller->RegisterDataReceiver(&receiver, 5, 5);
        controller->SetBusy(TRUE);
        controller->Release();
        return receiver.messages;
    }

    test::TempFolder m_Folder;
    // Built from m_Folder's path, so it must stay declared after it; members are destroyed in
    // reverse order, this one before the folder.
    test::ScopedCwd m_Cwd{m_Folder.Path()};
    HMODULE m_hModule = nullptr;
    PFN_dllCreateController m_pCreate = nullptr;
};

TEST_F(SteerlySession, LinesThatAreNotExactlyTimesAndHexBytesAreRefused)
{
    // The refused lines hold what a lenient number parser would let through, such as signs and a
    // 0x prefix. 4294967296 is 2^32 and 18446744073709551616 is 2^64: cut to 32 or 64 bits, either
    // would become 0 and play at once.
    struct Case
    {
        const char* line;
        bool played;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"0 main-action 01 ff", true, {0x01, 0xFF}},
        {"0 main-action 0a0B\r", true, {0x0A, 0x0B}},
        {"0 main-action", true, {}},
        {"0 main-action -1", false, {}},
        {"0 main-action +1", false, {}},
        {"0 main-action 0x01", false, {}},
        {"0 main-action 012", false, {}},
        {"0 main-action 0 1", false, {}},
        {"-1 main-action 01", false, {}},
        {"+0 main-action 01", false, {}},
        {"4294967296 main-action 01", false, {}},
        {"18446744073709551616 main-action 01", false, {}},
    };
    for (const Case& c : cases)
    {
        test::WriteFile(m_Folder / "session.txt", std::string(c.line) + "\n");
        std::vector<std::vector<BYTE>> played = Play();
        if (c.played)
            EXPECT_EQ(played, std::vector<std::vector<BYTE>>{c.bytes}) << c.line;
        else
            EXPECT_TRUE(played.empty()) << c.line;
    }
}

TEST_F(SteerlySession, TheLastThirtyTwoBitTimeIsKeptNotWrapped)
{
    test::WriteFile(m_Folder / "session.txt", "0 main-action 02\n4294967295 main-action 01\n");
    EXPECT_EQ(Play(), std::vector<std::vector<BYTE>>{{0x02}}); // the second waits, it does not play at 0
}

TEST_F(SteerlySession, AFifoInPlaceOfTheSessionIsNotWaitedFor)
{
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here.
    ASSERT_EQ(mkfifo((m_Folder / "session.txt").c_str(), 0600), 0);
    alarm(60); // a hang fails the run instead of stopping it
    EXPECT_TRUE(Play().empty());
    // Cancels the pending alarm, which could otherwise end a later test.
    alarm(0);
}
} // namespace
