// What the frame benchmarks share: the timer axis's test clock, the timed
// frame steps, and the floor of a frame (one copy of its canvas's pixels).
#pragma once

#include "outside/Pictrel/ICanvas.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/TickrowTestClock.h"
#include "shell/Globals.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

// The timer axis's test clock, going on from a given time.
class CBenchClock
{
  public:
    bool Bind(DWORD now)
    {
        m_set = reinterpret_cast<PFN_TickrowSetTestClock>(
            GetProcAddress(GetModuleHandleA("Tickrow.dll"), "TickrowSetTestClock"));
        m_now = now;
        if (m_set)
            Advance(0);
        return m_set != nullptr;
    }
    void Advance(DWORD milliseconds)
    {
        m_now += milliseconds;
        m_set(g.m_TimerAxisHelper.GetInterface(), m_now);
    }

  private:
    PFN_TickrowSetTestClock m_set = nullptr;
    DWORD m_now = 0;
};

// Timed turns of the frame step one interval apart, each of which must draw a
// frame (the canvases change places).
inline void TimeFrameSteps(benchmark::State& state, CBenchClock& clock, int width, int height)
{
    // From the second turn on, every turn one interval later draws a frame.
    g_GameApp.RunFrame();
    clock.Advance(g_GameApp.m_dwInterval);
    g_GameApp.RunFrame();
    long drawn = 0;
    for (auto _ : state)
    {
        ICanvas* front = g.m_pCanvas;
        clock.Advance(g_GameApp.m_dwInterval);
        g_GameApp.RunFrame();
        drawn += g.m_pCanvas != front;
    }
    if (drawn != static_cast<long>(state.iterations()))
        state.SkipWithError("a turn drew no frame");
    state.SetItemsProcessed(state.iterations() * width * height);
}

// The floor of a frame: one copy of a canvas's RGB565 pixels.
inline void CopyPixelsFloor(benchmark::State& state, int width, int height)
{
    std::vector<uint16_t> from(static_cast<size_t>(width) * static_cast<size_t>(height), 0x1234);
    std::vector<uint16_t> to(from.size());
    for (auto _ : state)
    {
        memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}
