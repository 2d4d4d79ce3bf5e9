/*
 * Runs the registered benchmarks and prints each path's time over its floor's. ReportRuns passes
 * every batch to the ordinary console report and keeps one time per name; Finalize, which the
 * library calls after the last batch, pairs those names and prints the table. Pairing waits until
 * then, so a path and its floor may be registered in either order.
 */
#include "bench/BenchRatio.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {
const char kFloorMark[] = "_Floor";

class CRatioReporter final : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.error_occurred)
                continue;
            // Keep the median where there is one, else the last plain run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            std::string name = run.run_name.str();
            // A median is stored under the same name as its plain runs, so a plain run that comes
            // later must not overwrite it.
            if (run.run_type == Run::RT_Iteration && m_bMedian.count(name))
                continue;
            if (run.run_type == Run::RT_Aggregate)
                m_bMedian[name] = true;
            if (m_order.find(name) == m_order.end())
                m_order[name] = m_names.size(), m_names.push_back(name);
            m_times[name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool header = false;
        for (const std::string& name : m_names)
        {
            size_t mark = name.find(kFloorMark);
            if (mark != std::string::npos)
                continue;
            // ClearTable/1000 splits into ClearTable and /1000 and looks up ClearTable_Floor/1000;
            // without that entry, or with a floor time of zero, no ratio is printed.
            size_t slash = name.find('/');
            std::string base = name.substr(0, slash);
            std::string args = slash == std::string::npos ? "" : name.substr(slash);
            auto floor = m_times.find(base + kFloorMark + args);
            if (floor == m_times.end() || floor->second <= 0)
                continue;
            if (!header)
                printf("\n%-48s %s\n", "path", "times its floor"), header = true;
            printf("%-48s %8.2fx\n", name.c_str(), m_times[name] / floor->second);
        }
        fflush(stdout);
    }

  private:
    std::vector<std::string> m_names;
    std::map<std::string, size_t> m_order;
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_bMedian;
};
} // namespace

int RunBenchmarksWithRatios(int argc, char** argv)
{
    // Initialize takes the flags it knows out of argv, so what is left counts as unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv);
}
