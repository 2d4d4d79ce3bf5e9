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
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root / "work");
        if (!Start(root / "work") || !g_GameApp.m_hCursorThread)
            return 1;
        chat::MouseAtClient(100, 100);
        // Nothing before the first frame.
        g_bWindowActive = TRUE;
        chat::MouseAtClient(120, 120);
        Sleep(kPause);
        if (HandAt(120, 120))
            return 2;
        gameapp::ScriptedClock clock;
        clock.Bind();
        g_GameApp.RunFrame();
        if (!DrawAFrame(clock) || !HandAt(120, 120))
            return 3;

        // A move between frames: the cursor follows on the window, its old place is the frame again.
        chat::MouseAtClient(300, 200);
        if (!WaitForHandAt(300, 200) || HandAt(120, 120))
            return 4;

        // While the frame step holds the lock, the thread waits for it.
        g_CriticalSection.lock();
        chat::MouseAtClient(500, 400);
        Sleep(kPause);
        bool drawnWhileLocked = HandAt(500, 400);
        g_CriticalSection.unlock();
        if (drawnWhileLocked || !WaitForHandAt(500, 400))
            return 5;

        // Inactive: nothing; active again: the move shows.
        g_bWindowActive = FALSE;
        chat::MouseAtClient(600, 100);
        Sleep(kPause);
        if (HandAt(600, 100))
            return 6;
        g_bWindowActive = TRUE;
        if (!WaitForHandAt(600, 100))
            return 7;

        // Shutdown: the thread ends by itself once the flag is down, and is joined.
        g_CriticalSection.lock();
        g_bRunning = FALSE;
        g_CriticalSection.unlock();
        if (WaitForSingleObject(g_GameApp.m_hCursorThread, kPatience) != WAIT_OBJECT_0)
            return 8;
        g_GameApp.Release();
        if (g_GameApp.m_hCursorThread)
            return 9;
        PlatformWindowPixels last = PlatformReadWindowPixels(g.m_hWnd);
        chat::MouseAtClient(200, 500);
        Sleep(kPause);
        return PlatformReadWindowPixels(g.m_hWnd).pixels == last.pixels ? 0 : 10;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(CursorThread, TheMouseInTheIndependentChatWindowLeavesTheMainWindowsCursorWhereItWas)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root / "work");
        if (!Start(root / "work"))
            return 1;
        chat::MouseAtClient(100, 100);
        CChatMgr& chat = CChatMgr::GetInstance();
        if (!chat.GetIndependentStyle()) // the sample's ChatStyle is 2
            return 2;
        g_bWindowActive = TRUE;
        gameapp::ScriptedClock clock;
        clock.Bind();
        g_GameApp.RunFrame();
        if (!DrawAFrame(clock) || !HandAt(100, 100))
            return 3;
        // The chat window reports the mouse: its own procedure hands the move to the game application.
        SendMessageA(chat.GetHwnd(), WM_MOUSEMOVE, 0, 0);
        if (!chat.IsInIndependentChat())
            return 4;
        chat::MouseAtClient(300, 300);
        Sleep(kPause);
        if (HandAt(300, 300) || !HandAt(100, 100))
            return 5;
        // Back over the main window, the cursor follows again.
        MSG back = {g.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
        g_GameApp.OnMessage(&back);
        if (!WaitForHandAt(300, 300))
            return 6;
        g_CriticalSection.lock();
        g_bRunning = FALSE;
        g_CriticalSection.unlock();
        g_GameApp.Release();
        return 0;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
