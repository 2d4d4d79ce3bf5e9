/*
 * Puts a scripted source in place of the real random one, so that a test fixes each draw
 * beforehand. ScriptRandom clears g_Random and installs three functions that take draws and ticks
 * from it and log seeds and draw counts in it. Values must therefore be queued after ScriptRandom.
 * TearDown undoes both, since the source is shared by the whole program.
 */
#include "tests/config/Config4Fixture.h"

namespace config4 {
SScriptedRandom g_Random;

namespace {
int NextScripted()
{
    // Counted before the queue is checked, so a draw that falls back to 0 counts too.
    ++g_Random.drawn;
    if (g_Random.draws.empty())
        return 0;
    const int value = g_Random.draws.front();
    g_Random.draws.pop_front();
    return value;
}

void SeedScripted(unsigned seed)
{
    g_Random.seeds.push_back(seed);
}

DWORD TickScripted()
{
    return g_Random.tickCount;
}

const SRANDOM_SOURCE s_Scripted = {NextScripted, SeedScripted, TickScripted};
} // namespace

std::vector<std::string> Cells(const std::vector<int>& numbers)
{
    std::vector<std::string> cells;
    for (int number : numbers)
        cells.push_back(std::to_string(number));
    return cells;
}

std::string NumberRow(const std::vector<int>& numbers)
{
    return Row(Cells(numbers));
}

void ConfigTest::TearDown()
{
    SetRandomSource(nullptr);
    g_Random = SScriptedRandom();
    configtest::ConfigTest::TearDown();
}

void ConfigTest::ScriptRandom()
{
    g_Random = SScriptedRandom();
    SetRandomSource(&s_Scripted);
}
} // namespace config4
