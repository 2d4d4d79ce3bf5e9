// Every benchmark pair is a path and its floor in the same program: the path
// "Name/args" and the floor "Name_Floor/args". After the runs each pair prints
// the path's time as a multiple of its floor's (the median when repetitions
// were asked for), so the figure does not depend on the machine.
#pragma once

#include <benchmark/benchmark.h>

int RunBenchmarksWithRatios(int argc, char** argv);
