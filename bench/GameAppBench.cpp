// One frame step at 1024x768 (clear, status line, blit to the window, canvas
// swap) against a plain copy of the same number of pixels: the frame's cost
// over the copy is the figure.
#include "bench/BenchRatio.h"
#include "bench/FrameBench.h"
#include "shell/MainWindow.h"

namespace {
const int kWidth = 1024;
const int kHeight = 768;

CBenchClock g_clock;

bool SetUpFrameStep()
{
    g.m_nClientType = 0;
    if (!g.m_TimerAxisHelper.Create() || !g_clock.Bind(1000))
        return false;
    g.m_hWnd = CreateMainWindow1024(GetModuleHandleA(nullptr));
    ShowWindow(g.m_hWnd, SW_SHOW);
    g_GameApp.OnCommand(1111, reinterpret_cast<intptr_t>("Bench Realm Bench World"), 0);
    return g.m_hWnd && g_GameApp.CreateCanvases(nullptr) && g_GameApp.m_cd.Create(nullptr);
}

void FrameStep(benchmark::State& state)
{
    static const bool ready = SetUpFrameStep();
    if (!ready)
    {
        state.SkipWithError("no frame step: a library is missing");
        return;
    }
    TimeFrameSteps(state, g_clock, kWidth, kHeight);
}
BENCHMARK(FrameStep)->Unit(benchmark::kMicrosecond);

// The floor: one copy of the frame's pixels.
void FrameStep_Floor(benchmark::State& state)
{
    CopyPixelsFloor(state, kWidth, kHeight);
}
BENCHMARK(FrameStep_Floor)->Unit(benchmark::kMicrosecond);
} // namespace
