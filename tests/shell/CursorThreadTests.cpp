// The cursor thread as the start-up makes it, with every real library in a
// copy of the sample folder: it moves the cursor on the window between
// frames, under the program's one lock, and stops for good at shutdown.
// Waiting is bounded; what must not happen is given a pause to happen in.
#include "tests/shell/ChatTestSupport.h"
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

namespace {
const DWORD kPatience = 10000; // ms for what must happen
const DWORD kPause = 150;      // ms for what must not

bool HandAt(int x, int y)
{
    PlatformWindowPixels shown = PlatformReadWindowPixels(g.m_hWnd);
    return !shown.pixels.empty() && chat::PixelAt(shown, x, y) == chat::kHandColour;
}

bool WaitForHandAt(int x, int y)
{
    for (DWORD waited = 0; waited < kPatience; waited += 5)
    {
        if (HandAt(x, y))
            return true;
        Sleep(5);
    }
    return false;
}

// Start-up as RunClient does it, in the 800x600 layout.
bool Start(const std::string& work)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    g.m_nClientType = 1;
    HWND window = CreateMainWindow800(instance);
    CreateDirectoryA("Log", nullptr);
    g_TraceHelper.Create(instance, 2, window, 0, "Log\\trace.txt", 0);
    chat::WriteHand(work);
    return g_GameApp.InitGame(instance, window, nullptr, g_TraceHelper.GetTrace(), 0, 0) != FALSE;
}

// Turns of the frame step until one frame is drawn.
bool DrawAFrame(gameapp::ScriptedClock& clock)
{
    DWORD before = g_GameApp.m_dwFrameCounter;
    for (int turn = 0; turn < 10 && g_GameApp.m_dwFrameCounter == before; ++turn)
    {
        clock.Advance(g_GameApp.m_dwInterval);
        g_GameApp.RunFrame();
    }
    return g_GameApp.m_dwFrameCounter != before;
}

TEST(CursorThread, MovesTheCursorUnderTheLockOnlyWhileActiveAndNeverAfterShutdown)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        ASSERT_TRUE(Start(root / "work"));
        ASSERT_TRUE(g_GameApp.m_hCursorThread);
        chat::MouseAtClient(100, 100);
        // Nothing before the first frame.
        g_bWindowActive = TRUE;
        chat::MouseAtClient(120, 120);
        Sleep(kPause);
        ASSERT_FALSE(HandAt(120, 120));
        gameapp::ScriptedClock clock;
        clock.Bind();
        g_GameApp.RunFrame();
        ASSERT_TRUE(DrawAFrame(clock));
        ASSERT_TRUE(HandAt(120, 120));

        // A move between frames: the cursor follows on the window, its old place is the frame again.
        chat::MouseAtClient(300, 200);
        ASSERT_TRUE(WaitForHandAt(300, 200));
        ASSERT_FALSE(HandAt(120, 120));

        // While the frame step holds the lock, the thread waits for it.
        g_CriticalSection.lock();
        chat::MouseAtClient(500, 400);
        Sleep(kPause);
        bool drawnWhileLocked = HandAt(500, 400);
        g_CriticalSection.unlock();
        ASSERT_FALSE(drawnWhileLocked);
        ASSERT_TRUE(WaitForHandAt(500, 400));

        // Inactive: nothing; active again: the move shows.
        g_bWindowActive = FALSE;
        chat::MouseAtClient(600, 100);
        Sleep(kPause);
        ASSERT_FALSE(HandAt(600, 100));
        g_bWindowActive = TRUE;
        ASSERT_TRUE(WaitForHandAt(600, 100));

        // Shutdown: the thread ends by itself once the flag is down, and is joined.
        g_CriticalSection.lock();
        g_bRunning = FALSE;
        g_CriticalSection.unlock();
        ASSERT_EQ(WaitForSingleObject(g_GameApp.m_hCursorThread, kPatience), WAIT_OBJECT_0);
        g_GameApp.Release();
        ASSERT_FALSE(g_GameApp.m_hCursorThread);
        PlatformWindowPixels last = PlatformReadWindowPixels(g.m_hWnd);
        chat::MouseAtClient(200, 500);
        Sleep(kPause);
        ASSERT_EQ(PlatformReadWindowPixels(g.m_hWnd).pixels, last.pixels);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(CursorThread, TheMouseInTheIndependentChatWindowLeavesTheMainWindowsCursorWhereItWas)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        ASSERT_TRUE(Start(root / "work"));
        chat::MouseAtClient(100, 100);
        CChatMgr& chat = CChatMgr::GetInstance();
        ASSERT_TRUE(chat.GetIndependentStyle()); // the sample's ChatStyle is 2
        g_bWindowActive = TRUE;
        gameapp::ScriptedClock clock;
        clock.Bind();
        g_GameApp.RunFrame();
        ASSERT_TRUE(DrawAFrame(clock));
        ASSERT_TRUE(HandAt(100, 100));
        // The chat window reports the mouse: its own procedure hands the move to the game application.
        SendMessageA(chat.GetHwnd(), WM_MOUSEMOVE, 0, 0);
        ASSERT_TRUE(chat.IsInIndependentChat());
        chat::MouseAtClient(300, 300);
        Sleep(kPause);
        ASSERT_FALSE(HandAt(300, 300));
        ASSERT_TRUE(HandAt(100, 100));
        // Back over the main window, the cursor follows again.
        MSG back = {g.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
        g_GameApp.OnMessage(&back);
        ASSERT_TRUE(WaitForHandAt(300, 300));
        g_CriticalSection.lock();
        g_bRunning = FALSE;
        g_CriticalSection.unlock();
        g_GameApp.Release();
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
