// The client run on the sample folder until its session closes the window.
#include "shell/WinMain.h"
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

namespace {
TEST(ClientRun, FramesComeAtThePacedIntervalUntilTheSessionEnds)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::WriteFile(root / "work/session.txt", "900 close\n");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        char line[] = "";
        DWORD start = GetTickCount();
        ASSERT_EQ(RunClient(GetModuleHandleA(nullptr), nullptr, line, SW_SHOW), 0);
        DWORD elapsed = GetTickCount() - start;
        // Every interval of the run is a frame, drawn or dropped: at most one
        // per 25 ms, and as many as the intervals of 25 to 36 ms allow.
        DWORD frames = g_GameApp.m_dwFrameCounter;
        ASSERT_GE(elapsed, 900);
        ASSERT_GE(frames, 800 / 36);
        ASSERT_LE(frames, elapsed / 25 + 1);
        ASSERT_GE(g_GameApp.m_dwWholeFps, 1000 / 36);
        ASSERT_LE(g_GameApp.m_dwWholeFps, 1000 / 25);
        // The last frame is still on the window: 800x600, with the status line's green at the top.
        PlatformWindowPixels shown = PlatformReadWindowPixels(g.m_hWnd);
        ASSERT_EQ(shown.width, 800);
        ASSERT_EQ(shown.height, 600);
        ASSERT_GT(gameapp::CountColour(shown, {0, 0, 800, 12}, CColor565(54, 186, 34).GetValue()), 40);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
