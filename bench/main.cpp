// Runs every row's benchmark once, each a series of paired passes, and prints one table: the operation, the page
// cache's state, the medians of the operation and of its floor, the median ratio, the targets, met or missed, and
// what the floor does. Started with --first-scan or --first-read, it is instead a fresh process of the first-scan
// rows.
#include "bench/rows.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {
// Declared outside the unnamed namespace below, which would give it internal linkage and leave the
// call in main without a definition.
int first_pass_child(bool scan);
}

namespace {

// One row's results. has_floor tells a row without a floor from one whose floor is 0.
struct Figures {
    double value = 0;
    double floor = 0;
    double ratio = 0;
    bool has_floor = false;
    std::string error;
    std::vector<std::pair<std::string, double>> parts; // in their order
};

// Keeps the library's console output and also stores each run's counters under its function name,
// which print_table looks up by row label. A later run of the same name replaces the earlier one.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Figures> figures;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            Figures f;
            if (run.error_occurred) {
                f.error = run.error_message;
            }
            // Leaves out untouched when the counter is absent, so the zero from Figures stands.
            const auto counter = [&](const char* name, double& out) {
                const auto it = run.counters.find(name);
                if (it == run.counters.end()) {
                    return false;
                }
                out = it->second.value;
                return true;
            };
            counter("value", f.value);
            f.has_floor = counter("floor", f.floor);
            counter("ratio", f.ratio);
            for (const auto& [name, value] : run.counters) {
                if (name.rfind("part ", 0) == 0) {
                    // The counters are a map sorted by name, so the two digits keep the parts in
                    // order; cutting 8 characters turns "part 03 listing" into "listing". A
                    // shorter name would make substr throw.
                    f.parts.emplace_back(name.substr(8), value.value); // "part NN "
                }
            }
            figures[run.run_name.function_name] = f;
        }
    }
};

// The decimals shrink as the value grows: 9.5 gives "9.500", 42.5 "42.50" and 150 "150.0", each
// followed by the unit. Text beyond 31 characters is cut.
std::string number(double value, const std::string& unit) {
    char text[32];
    std::snprintf(text, sizeof text, value < 10 ? "%.3f %s" : value < 100 ? "%.2f %s" : "%.1f %s", value, unit.c_str());
    return text;
}

void print_table(const Collector& collector, bool growth) {
    std::printf("%-50s %-5s %12s %12s %7s  %-22s %-6s  %s\n", "operation", "cache", "median", "floor", "ratio",
                "target", "result", "the floor does");
    for (const auto& row : bench::rows()) {
        if (row.growth != growth) {
            continue;
        }
        const auto it = collector.figures.find(row.label);
        // A row that did not run, for instance because a filter left it out, is passed over
        // silently.
        if (it == collector.figures.end()) {
            continue;
        }
        const Figures& f = it->second;
        if (!f.error.empty()) {
            std::printf("%-50s %-5s not measured: %s\n", row.label.c_str(), row.cache.c_str(), f.error.c_str());
            continue;
        }
        std::string target;
        bool met = true;
        if (row.ratio_target > 0) {
            char text[32];
            std::snprintf(text, sizeof text, "ratio <= %.2f", row.ratio_target);
            target = text;
            // A ratio target needs a floor: without one the row counts as missed, however fast it
            // was.
            met = met && f.has_floor && f.ratio <= row.ratio_target;
        }
        if (row.value_target > 0) {
            // With both targets set, both must hold: 1.3 and 16 print as "ratio <= 1.30, <= 16.00"
            // and the unit.
            target += (target.empty() ? "" : ", ") + ("<= " + number(row.value_target, row.unit));
            met = met && f.value <= row.value_target;
        }
        char ratio[16] = "-";
        if (f.has_floor) {
            std::snprintf(ratio, sizeof ratio, "%.2f", f.ratio);
        }
        // The strings made by number() live until printf returns, so their c_str() pointers are
        // valid throughout the call.
        std::printf("%-50s %-5s %12s %12s %7s  %-22s %-6s  %s\n", row.label.c_str(), row.cache.c_str(),
                    number(f.value, row.unit).c_str(), f.has_floor ? number(f.floor, row.unit).c_str() : "-", ratio,
                    target.empty() ? "-" : target.c_str(),
                    target.empty() ? "-"
                    : met          ? "met"
                                   : "MISSED",
                    row.floor_does.c_str());
        if (!f.parts.empty()) {
            std::string line;
            for (const auto& [name, value] : f.parts) {
                line += (line.empty() ? "" : ", ") + name + " " + number(value, row.unit);
            }
            std::printf("    where it goes (medians): %s\n", line.c_str());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Tested before anything is registered or printed, so a child process runs its one pass and no
    // table mixes with its output.
    if (argc > 1 && (std::strcmp(argv[1], "--first-scan") == 0 || std::strcmp(argv[1], "--first-read") == 0)) {
        return bench::first_pass_child(std::strcmp(argv[1], "--first-scan") == 0);
    }
    bench::register_operations();
    bench::register_imports();
    bench::register_draws();
    bench::register_windows();
    // On Linux this path leads to the running executable, whatever name it was started by.
    bench::register_processes("/proc/self/exe");
    int count = argc;
    // Takes the library's own flags out of argv and lowers count; it must come before the run, or
    // those flags have no effect.
    benchmark::Initialize(&count, argv);
    Collector collector;
    // The library calls ReportRuns as results come in, so figures is complete once this returns
    // and the tables can be printed.
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\nOperations at the formats' limits; every figure a median of paired passes, operation and floor in "
                "turns, the order swapped each pair; ratio: median of the per-pair ratios:\n");
    print_table(collector, false);
    std::printf("\nHow the cost grows with the client base (a flat ratio to the read floor means linear growth):\n");
    print_table(collector, true);
    benchmark::Shutdown();
    // A missed target shows in the table only; the exit status does not depend on it.
    return 0;
}
