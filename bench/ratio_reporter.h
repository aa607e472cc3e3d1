#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Prints the usual console table and then, for each benchmark named
// "<case>/ours" with a "<case>/raw" sibling, the ratio of their real times,
// so the figure compares runs made on the same machine at the same moment.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                realTimes_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, ours] : realTimes_) {
            const auto slash = name.find("/ours");
            if (slash == std::string::npos)
                continue;
            const std::string raw = name.substr(0, slash) + "/raw" + name.substr(slash + 5);
            if (auto found = realTimes_.find(raw); found != realTimes_.end())
                std::printf("ratio %s: %.2fx raw libpq\n", name.substr(0, slash).c_str(), ours / found->second);
        }
    }

protected:
    // Real time of each benchmark run, by name.
    std::map<std::string, double> realTimes_;
};

// main() of a benchmark program: runs every benchmark with the ratio reporter.
inline int runBenchmarksWithRatios(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
