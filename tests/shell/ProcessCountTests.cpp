/*
 * Checks counting the running processes by image name, with forked copies of the test program as
 * the processes to count. The children run the same image, so the count must rise by three while
 * they wait and fall back once they are killed and reaped. The second case switches the process
 * list off and has to switch it on again, or later counts would fail.
 */
#include "platform/include/PlatformControl.h"
#include "shell/WinMain.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

namespace {
TEST(CountProcesses, CountsCopiesOfThisImageIgnoringCase)
{
    const std::string own = GetOwnImageName();
    ASSERT_FALSE(own.empty());
    int before = CountProcessesByName(own.c_str());
    ASSERT_GE(before, 1);

    std::vector<pid_t> children;
    for (int i = 0; i < 3; ++i)
    {
        pid_t pid = fork();
        if (pid == 0)
        {
            pause();
            _exit(0);
        }
        children.push_back(pid);
    }
    std::string upper = own;
    for (char& c : upper)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(CountProcessesByName(own.c_str()), before + 3);
    EXPECT_EQ(CountProcessesByName(upper.c_str()), before + 3);
    for (pid_t pid : children)
    {
        kill(pid, SIGKILL);
        // Waits until the child is really gone; kill alone returns sooner, and the child could
        // still be counted below.
        waitpid(pid, nullptr, 0);
    }
    EXPECT_EQ(CountProcessesByName(own.c_str()), before);
    EXPECT_EQ(CountProcessesByName(("x" + own).c_str()), 0);
    EXPECT_EQ(CountProcessesByName(""), 0);
}

TEST(CountProcesses, UnavailableCountIsMinusOne)
{
    EXPECT_EQ(CountProcessesByName(nullptr), -1);
    PlatformSetProcessListAvailable(false);
    EXPECT_EQ(CountProcessesByName(GetOwnImageName()), -1);
    PlatformSetProcessListAvailable(true);
    EXPECT_GE(CountProcessesByName(GetOwnImageName()), 1);
}
} // namespace
