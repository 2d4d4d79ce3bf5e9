// The per-frame check of the timer axis with one timer due, among 1 to 100k
// timers held: the floor is the same turn's fixed work (setting the clock and
// one call of the sink), so a check that is flat in the timers held shows the
// same ratio at every size.
#include "bench/BenchRatio.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/ITimerSink.h"
#include "outside/Tickrow/TickrowTestClock.h"

namespace {
class CountingSink final : public ITimerSink
{
  public:
    void OnTimer(DWORD) override { ++m_count; }
    uint64_t m_count = 0;
};

struct Library
{
    PFN_CreateAxis createAxis = nullptr;
    PFN_TickrowSetTestClock setClock = nullptr;
};

const Library& Tickrow()
{
    static Library library = [] {
        Library l;
        HMODULE module = LoadLibraryA("Tickrow.dll");
        if (module)
        {
            l.createAxis = reinterpret_cast<PFN_CreateAxis>(GetProcAddress(module, "CreateAxis"));
            l.setClock =
                reinterpret_cast<PFN_TickrowSetTestClock>(GetProcAddress(module, "TickrowSetTestClock"));
        }
        return l;
    }();
    return library;
}

// n timers of interval n ms, set one millisecond apart: from then on exactly one
// of them is due in each millisecond.
ITimerAxis* StaggeredAxis(CountingSink& sink, DWORD n, DWORD& clock)
{
    ITimerAxis* axis = Tickrow().createAxis(1);
    for (DWORD i = 0; i < n; ++i)
    {
        Tickrow().setClock(axis, clock++);
        axis->SetTimer(i, &sink, n, "bench");
    }
    return axis;
}

void NothingDue(benchmark::State& state)
{
    if (!Tickrow().createAxis || !Tickrow().setClock)
        return state.SkipWithError("Tickrow.dll or its exports are missing");
    CountingSink sink;
    DWORD clock = 0;
    ITimerAxis* axis = StaggeredAxis(sink, static_cast<DWORD>(state.range(0)), clock);
    Tickrow().setClock(axis, clock - 1); // the last timer was just set; the first is due at clock
    for (auto _ : state)
        axis->OnCheck();
    benchmark::DoNotOptimize(sink.m_count);
    axis->Release();
}

void OneDuePerCheck(benchmark::State& state)
{
    if (!Tickrow().createAxis || !Tickrow().setClock)
        return state.SkipWithError("Tickrow.dll or its exports are missing");
    CountingSink sink;
    DWORD clock = 0;
    ITimerAxis* axis = StaggeredAxis(sink, static_cast<DWORD>(state.range(0)), clock);
    for (auto _ : state)
    {
        Tickrow().setClock(axis, clock++);
        axis->OnCheck();
    }
    if (sink.m_count != state.iterations())
        state.SkipWithError("not one timer per check");
    axis->Release();
}

// The fixed work of a turn: the clock is set and one sink is called.
void OneDuePerCheck_Floor(benchmark::State& state)
{
    if (!Tickrow().createAxis || !Tickrow().setClock)
        return state.SkipWithError("Tickrow.dll or its exports are missing");
    CountingSink sink;
    ITimerSink* volatile called = &sink;
    ITimerAxis* axis = Tickrow().createAxis(1);
    DWORD clock = 0;
    for (auto _ : state)
    {
        Tickrow().setClock(axis, clock++);
        called->OnTimer(clock);
    }
    benchmark::DoNotOptimize(sink.m_count);
    axis->Release();
}
} // namespace

BENCHMARK(NothingDue)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(OneDuePerCheck)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(OneDuePerCheck_Floor)->Arg(1)->Arg(1000)->Arg(100000);
