#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <semaphore.h>
#include <unistd.h>

#include <thread>

namespace
{
class NamedSemaphore : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setenv("PLATFORM_OBJECT_PREFIX", ("test-" + std::to_string(getpid()) + "-").c_str(), 1);
        sem_unlink(PlatformObjectName(kName).c_str());
    }
    void TearDown() override
    {
        sem_unlink(PlatformObjectName(kName).c_str());
        unsetenv("PLATFORM_OBJECT_PREFIX");
    }
    static constexpr const char* kName = "3cd5483b-a99a-4f5f-a74b-d941ea95a577";
};

TEST_F(NamedSemaphore, CountsAreSharedByNameAcrossHandlesAndProcesses)
{
    HANDLE first = CreateSemaphoreA(nullptr, 2, 2, kName);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE second = CreateSemaphoreA(nullptr, 2, 2, kName);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));

    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);
    // Another process takes the last count.
    EXPECT_EQ(test::RunInChild(
                  []
                  {
                      HANDLE h = CreateSemaphoreA(nullptr, 2, 2, kName);
                      return WaitForSingleObject(h, 0) == WAIT_OBJECT_0 ? 0 : 1;
                  }),
              0);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(second, 20), WAIT_TIMEOUT);

    LONG previous = -1;
    EXPECT_TRUE(ReleaseSemaphore(second, 2, &previous));
    EXPECT_EQ(previous, 0);
    EXPECT_FALSE(ReleaseSemaphore(first, 1, nullptr)); // beyond the maximum
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
    EXPECT_TRUE(CloseHandle(first));
    EXPECT_TRUE(CloseHandle(second));
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_FAILED);
}

TEST_F(NamedSemaphore, BadCountsAreRefused)
{
    EXPECT_EQ(CreateSemaphoreA(nullptr, 5, 4, kName), nullptr);
    EXPECT_EQ(CreateSemaphoreA(nullptr, 0, 0, kName), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EnterCriticalSection(&section);
    int shared = 0;
    std::thread other(
        [&]
        {
            EnterCriticalSection(&section);
            shared = 2;
            LeaveCriticalSection(&section);
        });
    Sleep(20);
    shared = 1;
    LeaveCriticalSection(&section);
    EXPECT_EQ(shared, 1);
    LeaveCriticalSection(&section);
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
    EXPECT_GE(GetTickCount() - start, 29u);
    EXPECT_GE((after.QuadPart - before.QuadPart) * 1000 / frequency.QuadPart, 29);
}
} // namespace
