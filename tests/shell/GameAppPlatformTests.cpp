// The window state and threads the game application uses from the platform.
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {
TEST(PlatformForGameApp, PlacementActivationAndTheMouse)
{
    test::ChildResult failed = test::RunInChild([] {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        HWND window = CreateMainWindow800(instance);
        HWND other = CreateMainWindow800(instance);
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof placement;
        if (GetActiveWindow() || !GetWindowPlacement(window, &placement) || placement.showCmd != SW_HIDE)
            return 1;
        ShowWindow(window, SW_SHOW);
        GetWindowPlacement(window, &placement);
        if (GetActiveWindow() != window || placement.showCmd != SW_SHOWNORMAL)
            return 2;
        ShowWindow(window, SW_MINIMIZE);
        GetWindowPlacement(window, &placement);
        if (placement.showCmd != SW_SHOWMINIMIZED || GetActiveWindow())
            return 3;
        ShowWindow(window, SW_RESTORE);
        GetWindowPlacement(window, &placement);
        if (placement.showCmd != SW_SHOWNORMAL || SetActiveWindow(other) != window ||
            GetActiveWindow() != other)
            return 4;
        DestroyWindow(other);
        if (GetActiveWindow() || GetWindowPlacement(other, &placement))
            return 5;
        POINT origin = {0, 0};
        ScreenToClient(window, &origin);
        SetCursorPos(130 - origin.x, -7 - origin.y);
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(window, &point);
        if (point.x != 130 || point.y != -7)
            return 6; // client coordinates count from the window's corner
        SetMenu(window, reinterpret_cast<HMENU>(7));
        return GetMenu(window) == reinterpret_cast<HMENU>(7) && SetMenu(window, nullptr) && !GetMenu(window)
                   ? 0
                   : 7;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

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
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(thread));
    EXPECT_FALSE(SetThreadPriority(thread, 0));
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}
} // namespace
