/*
 * The synchronisation calls are tested with real threads and processes. A named semaphore counts
 * what each handle holds: a wait takes a count, and ReleaseSemaphore, CloseHandle or the death of
 * the owning process gives it back. StartHolder supplies that other process, and its caller must
 * kill it and reap it. The critical section and clock tests stand alone and rely on short sleeps.
 */
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace {
// The process id in the prefix keeps test runs side by side from sharing a semaphore, and forked
// children inherit it. The object is removed before and after each test, so no counts are left
// over. The prefix is in place for both removals.
class NamedSemaphore : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setenv("PLATFORM_OBJECT_PREFIX", ("test-" + std::to_string(getpid()) + "-").c_str(), 1);
        PlatformRemoveObject(kName);
    }
    void TearDown() override
    {
        PlatformRemoveObject(kName);
        unsetenv("PLATFORM_OBJECT_PREFIX");
    }
    static constexpr const char* kName = "3cd5483b-a99a-4f5f-a74b-d941ea95a577";
};

// A child process that takes one count of the semaphore and keeps it until it is killed.
pid_t StartHolder(const char* name)
{
    // The child reports through the pipe once it has tried to take a count; without that the
    // caller could test the semaphore too early.
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    pid_t child = fork();
    if (child == 0)
    {
        close(ready[0]);
        HANDLE h = CreateSemaphoreA(nullptr, 2, 2, name);
        // A timeout of 0 lets the child report that no count is free instead of blocking.
        char taken = WaitForSingleObject(h, 0) == WAIT_OBJECT_0 ? 1 : 0;
        // _exit skips the exit handlers and buffered output copied from the parent.
        if (write(ready[1], &taken, 1) != 1)
            _exit(2);
        for (;;)
            pause();
    }
    // With the parent's write end closed, the read below ends if the child dies before writing,
    // rather than waiting for ever.
    close(ready[1]);
    char taken = 0;
    if (read(ready[0], &taken, 1) != 1 || !taken)
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = -1;
    }
    close(ready[0]);
    return child;
}

TEST_F(NamedSemaphore, CountsAreSharedByNameAcrossHandlesAndProcesses)
{
    HANDLE first = CreateSemaphoreA(nullptr, 2, 2, kName);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE second = CreateSemaphoreA(nullptr, 2, 2, kName);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));

    // Two counts: this handle takes one and the child the other, which leaves none for the second
    // handle.
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);
    // Another process takes the last count.
    pid_t holder = StartHolder(kName);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(second, 20), WAIT_TIMEOUT);
    // It dies without giving its count back: the count comes back all the same.
    kill(holder, SIGKILL);
    // Reaping the child makes sure it has ended before the next wait.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(WaitForSingleObject(second, 20), WAIT_OBJECT_0);

    LONG previous = -1;
    // Refused as a whole: nothing is given back, so the release of one count below still reports 0
    // as the previous value. The first handle then reports 1, and both counts are free.
    EXPECT_FALSE(ReleaseSemaphore(second, 2, nullptr)) << "it holds one count";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
    EXPECT_TRUE(ReleaseSemaphore(second, 1, &previous));
    EXPECT_EQ(previous, 0);
    EXPECT_TRUE(ReleaseSemaphore(first, 1, &previous));
    EXPECT_EQ(previous, 1);
    EXPECT_FALSE(ReleaseSemaphore(first, 1, nullptr)); // beyond the maximum
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
    EXPECT_TRUE(CloseHandle(first));
    EXPECT_TRUE(CloseHandle(second));
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_FAILED);
}

TEST_F(NamedSemaphore, CountsFollowTheLivingHandles)
{
    // Created with one of two counts: the creator holds the other.
    HANDLE creator = CreateSemaphoreA(nullptr, 1, 2, kName);
    ASSERT_NE(creator, nullptr);
    // The object exists already, so the initial count of 2 given here has no effect: one wait
    // succeeds and the next times out.
    HANDLE other = CreateSemaphoreA(nullptr, 2, 2, kName);
    EXPECT_EQ(WaitForSingleObject(other, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(other, 0), WAIT_TIMEOUT);
    // Closing a handle gives back what it held; one handle may take several counts.
    EXPECT_TRUE(CloseHandle(creator));
    // The count the creator held is free now, and this handle ends up with both.
    EXPECT_EQ(WaitForSingleObject(other, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(other, 0), WAIT_TIMEOUT);
    // A waiter is served once a holder dies.
    EXPECT_TRUE(ReleaseSemaphore(other, 2, nullptr));
    pid_t first = StartHolder(kName), second = StartHolder(kName);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // The child's wait times out, it reports 0, and StartHolder ends it and returns -1.
    EXPECT_EQ(StartHolder(kName), -1) << "a third copy finds no count";
    std::thread killer([&] {
        // Gives the main thread time to be waiting already, so that the death has to wake it.
        Sleep(30);
        kill(second, SIGKILL);
    });
    EXPECT_EQ(WaitForSingleObject(other, 5000), WAIT_OBJECT_0);
    killer.join();
    // Reaped only now: the count came back while the dead child was still waiting to be collected.
    waitpid(second, nullptr, 0);
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(CloseHandle(other));
}

TEST_F(NamedSemaphore, BadCountsAreRefused)
{
    // The initial count may not exceed the maximum, and the maximum may not be 0.
    EXPECT_EQ(CreateSemaphoreA(nullptr, 5, 4, kName), nullptr);
    EXPECT_EQ(CreateSemaphoreA(nullptr, 0, 0, kName), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    // Entered twice by the same thread, so it has to be left twice before another can enter.
    EnterCriticalSection(&section);
    int shared = 0;
    std::thread other([&] {
        EnterCriticalSection(&section);
        shared = 2;
        LeaveCriticalSection(&section);
    });
    // Time for the other thread to reach the lock. After one leave it must still be kept out, so
    // shared stays 1 until the second.
    Sleep(20);
    shared = 1;
    LeaveCriticalSection(&section);
    EXPECT_EQ(shared, 1);
    LeaveCriticalSection(&section);
    // Joined before shared is read without the lock and before the section is deleted.
    other.join();
    EXPECT_EQ(shared, 2);
    DeleteCriticalSection(&section);
}

TEST(Clock, TicksAndCountersMoveForward)
{
    LARGE_INTEGER frequency, before, after;
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_GT(frequency.QuadPart, 0);
    QueryPerformanceCounter(&before);
    DWORD start = GetTickCount();
    Sleep(30);
    QueryPerformanceCounter(&after);
    // Unsigned subtraction stays right if the tick count wraps between the readings. One
    // millisecond of slack is allowed.
    EXPECT_GE(GetTickCount() - start, 29u);
    // Multiplied before dividing: at 10,000,000 counts a second, 300,000 counts give 30, while
    // dividing first would give 0.
    EXPECT_GE((after.QuadPart - before.QuadPart) * 1000 / frequency.QuadPart, 29);
}
} // namespace
