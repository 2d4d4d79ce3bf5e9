// One frame step at 1024x768 (clear, status line, blit to the window, canvas
// swap) against a plain copy of the same number of pixels: the frame's cost
// over the copy is the figure.
#include "bench/BenchRatio.h"
#include "outside/Pictrel/ICanvas.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/TickrowTestClock.h"
#include "shell/Globals.h"
#include "shell/MainWindow.h"

#include <cstring>
#include <vector>

namespace {
const int kWidth = 1024;
const int kHeight = 768;

PFN_TickrowSetTestClock g_setClock = nullptr;
DWORD g_now = 1000;

bool SetUpFrameStep()
{
    g.m_nClientType = 0;
    if (!g.m_TimerAxisHelper.Create())
        return false;
    g_setClock = reinterpret_cast<PFN_TickrowSetTestClock>(
        GetProcAddress(GetModuleHandleA("Tickrow.dll"), "TickrowSetTestClock"));
    g.m_hWnd = CreateMainWindow1024(GetModuleHandleA(nullptr));
    ShowWindow(g.m_hWnd, SW_SHOW);
    g_GameApp.OnCommand(1111, reinterpret_cast<intptr_t>("Bench Realm Bench World"), 0);
    return g_setClock && g.m_hWnd && g_GameApp.CreateCanvases(nullptr) && g_GameApp.m_cd.Create(nullptr);
}

void Tick(DWORD milliseconds)
{
    g_now += milliseconds;
    g_setClock(g.m_TimerAxisHelper.GetInterface(), g_now);
}

void FrameStep(benchmark::State& state)
{
    static const bool ready = SetUpFrameStep();
    if (!ready)
    {
        state.SkipWithError("no frame step: a library is missing");
        return;
    }
    // From the second turn on, every turn one interval later draws a frame.
    g_GameApp.RunFrame();
    Tick(g_GameApp.m_dwInterval);
    g_GameApp.RunFrame();
    long drawn = 0;
    for (auto _ : state)
    {
        ICanvas* front = g.m_pCanvas;
        Tick(g_GameApp.m_dwInterval);
        g_GameApp.RunFrame();
        drawn += g.m_pCanvas != front;
    }
    if (drawn != static_cast<long>(state.iterations()))
        state.SkipWithError("a turn drew no frame");
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(FrameStep)->Unit(benchmark::kMicrosecond);

// The floor: one copy of the frame's pixels.
void FrameStep_Floor(benchmark::State& state)
{
    std::vector<uint16_t> from(static_cast<size_t>(kWidth) * kHeight, 0x1234);
    std::vector<uint16_t> to(from.size());
    for (auto _ : state)
    {
        memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(FrameStep_Floor)->Unit(benchmark::kMicrosecond);
} // namespace
