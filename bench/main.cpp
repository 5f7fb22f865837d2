// Runs every benchmark with repetitions and prints one table of medians, floors and ratios.
#include "bench/report.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

class MedianCollector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> median_us;
    std::map<std::string, std::string> counters;
    std::map<std::string, double> paired_ratio;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.aggregate_name == "median") {
                median_us[run.run_name.function_name] = run.GetAdjustedRealTime();
                if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) {
                    paired_ratio[run.run_name.function_name] = ratio->second.value;
                    continue;
                }
                for (const auto& [name, counter] : run.counters) {
                    char text[64];
                    std::snprintf(text, sizeof text, "%s %.3g", name.c_str(), counter.value);
                    counters[run.run_name.function_name] = text;
                }
            }
        }
    }
};

void print(const std::vector<bench::Row>& rows, const MedianCollector& c, bool targets) {
    std::printf("%-44s %12s %12s %8s %s\n", "operation", "median ms", "floor ms", "ratio", targets ? "target" : "");
    for (const auto& row : rows) {
        const auto it = c.median_us.find(row.benchmark);
        if (it == c.median_us.end()) {
            continue;
        }
        const double ms = it->second / 1000.0;
        std::string verdict = targets ? (ms < 16.0 ? "< 16 ms: met" : "< 16 ms: MISSED") : "";
        const auto floor = c.median_us.find(row.floor);
        if (floor != c.median_us.end()) {
            const auto paired = c.paired_ratio.find(row.paired);
            const double ratio = paired != c.paired_ratio.end() ? paired->second : it->second / floor->second;
            std::printf("%-44s %12.3f %12.3f %8.2f", row.label.c_str(), ms, floor->second / 1000.0, ratio);
            if (targets && row.target_ratio > 0) {
                char extra[64];
                std::snprintf(extra, sizeof extra, ", ratio < %.1f: %s", row.target_ratio,
                              ratio < row.target_ratio ? "met" : "MISSED");
                verdict += extra;
            }
        } else {
            std::printf("%-44s %12.3f %12s %8s", row.label.c_str(), ms, "-", "-");
        }
        const auto counter = c.counters.find(row.benchmark);
        std::printf(" %s%s\n", verdict.c_str(), counter != c.counters.end() ? (", " + counter->second).c_str() : "");
    }
}

} // namespace

int main(int argc, char** argv) {
    bench::register_operations();
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=7";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\nOperations at the formats' limits (median of 7 repetitions):\n");
    print(bench::table_rows(), collector, true);
    std::printf("\nHow the cost grows with the client base (the ratio to the read floor should stay flat):\n");
    print(bench::growth_rows(), collector, false);
    benchmark::Shutdown();
    return 0;
}
