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
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root / "work");
        char line[] = "";
        DWORD start = GetTickCount();
        if (RunClient(GetModuleHandleA(nullptr), nullptr, line, SW_SHOW) != 0)
            return 1;
        DWORD elapsed = GetTickCount() - start;
        // Every interval of the run is a frame, drawn or dropped: at most one
        // per 25 ms, and as many as the intervals of 25 to 36 ms allow.
        DWORD frames = g_GameApp.m_dwFrameCounter;
        if (elapsed < 900 || frames < 800 / 36 || frames > elapsed / 25 + 1)
            return 2;
        if (g_GameApp.m_dwWholeFps < 1000 / 36 || g_GameApp.m_dwWholeFps > 1000 / 25)
            return 3;
        // The last frame is still on the window: 800x600, with the status line's green at the top.
        PlatformWindowPixels shown = PlatformReadWindowPixels(g.m_hWnd);
        if (shown.width != 800 || shown.height != 600)
            return 4;
        return gameapp::CountColour(shown, {0, 0, 800, 12}, CColor565(54, 186, 34).GetValue()) > 40 ? 0 : 5;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
