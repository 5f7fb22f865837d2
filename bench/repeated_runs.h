// What the two client search reports share: every benchmark run seven times, only the aggregates reported, and
// the median of a benchmark's own pairs taken as the middle value (the upper one of an even count).
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>
#include <vector>

namespace bench::repeated {

inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Runs the registered benchmarks with the command line's options, seven repetitions each, into reporter.
inline void run_seven_times(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=7";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

} // namespace bench::repeated
