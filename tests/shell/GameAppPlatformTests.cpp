// The window state and threads the game application uses from the platform.
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {
// Exercises the platform's window and thread calls directly, with no part of the game but the
// functions that make its windows. The first test takes two windows through showing, minimising,
// restoring, activating and destroying in a child process, and each check depends on the state the
// calls before it left. The second runs a worker in the test process itself and holds it at a
// shared flag, so that a wait can be seen both timing out and succeeding.
TEST(PlatformForGameApp, PlacementActivationAndTheMouse)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        HWND window = CreateMainWindow800(instance);
        HWND other = CreateMainWindow800(instance);
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof placement;
        ASSERT_FALSE(GetActiveWindow());
        ASSERT_TRUE(GetWindowPlacement(window, &placement));
        ASSERT_EQ(placement.showCmd, SW_HIDE);
        ShowWindow(window, SW_SHOW);
        GetWindowPlacement(window, &placement);
        ASSERT_EQ(GetActiveWindow(), window);
        ASSERT_EQ(placement.showCmd, SW_SHOWNORMAL);
        ShowWindow(window, SW_MINIMIZE);
        GetWindowPlacement(window, &placement);
        ASSERT_EQ(placement.showCmd, SW_SHOWMINIMIZED);
        ASSERT_FALSE(GetActiveWindow());
        ShowWindow(window, SW_RESTORE);
        GetWindowPlacement(window, &placement);
        ASSERT_EQ(placement.showCmd, SW_SHOWNORMAL);
        ASSERT_EQ(SetActiveWindow(other), window);
        ASSERT_EQ(GetActiveWindow(), other);
        DestroyWindow(other);
        ASSERT_FALSE(GetActiveWindow());
        ASSERT_FALSE(GetWindowPlacement(other, &placement));
        POINT origin = {0, 0};
        ScreenToClient(window, &origin);
        SetCursorPos(130 - origin.x, -7 - origin.y);
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(window, &point);
        ASSERT_EQ(point.x, 130);
        ASSERT_EQ(point.y, -7); // client coordinates count from the window's corner
        SetMenu(window, reinterpret_cast<HMENU>(7));
        ASSERT_EQ(GetMenu(window), reinterpret_cast<HMENU>(7));
        ASSERT_TRUE(SetMenu(window, nullptr));
        ASSERT_FALSE(GetMenu(window));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// Written by the test and read by the worker, hence atomic. The worker cannot return before it is
// set, which makes the first wait of zero milliseconds certain to time out.
std::atomic<bool> g_go{false};

DWORD WINAPI Worker(LPVOID parameter)
{
    while (!g_go)
        Sleep(1);
    return static_cast<DWORD>(reinterpret_cast<intptr_t>(parameter));
}

TEST(PlatformForGameApp, AThreadIsWaitedForAndKeepsItsPriority)
{
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, Worker, reinterpret_cast<LPVOID>(intptr_t{5}), 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL));
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_TIME_CRITICAL);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    g_go = true;
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    // A finished thread stays signalled, so waiting again succeeds at once.
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(thread));
    // The handle is closed by now, so the call has to be refused.
    EXPECT_FALSE(SetThreadPriority(thread, 0));
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}
} // namespace
