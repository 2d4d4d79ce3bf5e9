// The war-soul, weapon-soul, sale and guardian suites: the shared fixture,
// plus a scripted random source.
#pragma once

#include "config/RandomSource.h"
#include "tests/config/ConfigFixture.h"

#include <deque>
#include <string>
#include <vector>

namespace config4 {
using configtest::Row;
using configtest::Rows;

// Draws the queued values in order (then 0), and records every reseed.
struct SScriptedRandom
{
    std::deque<int> draws;
    std::vector<unsigned> seeds;
    DWORD tickCount = 0;
    int drawn = 0;
};
// The one the scripted source reads (the random source is program-wide).
extern SScriptedRandom g_Random;

// Cells from numbers.
std::vector<std::string> Cells(const std::vector<int>& numbers);
std::string NumberRow(const std::vector<int>& numbers);

class ConfigTest : public configtest::ConfigTest
{
  protected:
    void TearDown() override;

    // The guardian draws take their values from g_Random until the test ends.
    void ScriptRandom();
};
} // namespace config4
