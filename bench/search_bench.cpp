// The client search at a full client base (32767 cards with every field in use, as members fill them): building
// the index, filtering on a keystroke and sorting by name, each beside a floor measured in the same run. The floor
// of a filter is one memchr pass over the very bytes the filter searches, for a byte they do not hold (the column
// "to loop" compares with a plain byte loop over them instead); the floor of the sort is sorting the same names as
// plain byte strings; the first sort by a column in an index makes its order of every row, a later one takes the
// rows from it. Filters and floors also run in turns within one benchmark, and the median of those pairs'
// ratios is the reported ratio.
#include "bench/repeated_runs.h"
#include "records/client_base.h"
#include "records/file_system.h"
#include "samples/sample_files.h"
#include "samples/scratch_folder.h"
#include "tools/client_search.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::repeated::median;

constexpr std::int64_t kClients = records::kMaxClients;

std::string base_bytes() {
    return samples::members_client_base_bytes(kClients, 7);
}

struct Fixture {
    samples::ScratchFolder scratch{"search-bench"};
    const records::Folder& folder = scratch.folder();
    tools::ClientIndex index;
    char absent = 0; // a byte the scanned bytes do not hold, so that memchr reads them all

    Fixture() {
        scratch.write(records::kClientBasePath, base_bytes());
        index = tools::ClientIndex::build(records::ClientBase::open(folder));
        std::array<bool, 256> seen{};
        for (const char c : index.search_bytes()) {
            seen[static_cast<unsigned char>(c)] = true;
        }
        absent = static_cast<char>(std::find(seen.begin() + 1, seen.end(), false) - seen.begin());
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

const void* scan_floor_once(const Fixture& f) {
    const auto bytes = f.index.search_bytes();
    return std::memchr(bytes.data(), f.absent, bytes.size());
}

void filter(benchmark::State& state, const char* query) {
    const auto& f = fixture();
    std::size_t kept = 0;
    for (auto _ : state) {
        const auto rows = f.index.filter(query);
        kept = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(kept);
}

// A plain loop over the same bytes, for comparison: what one pass costs without the library's vector code.
void byte_loop_floor(benchmark::State& state) {
    const auto& f = fixture();
    const auto bytes = f.index.search_bytes();
    for (auto _ : state) {
        std::size_t seen = 0;
        for (const char c : bytes) {
            seen += c == f.absent ? 1 : 0;
        }
        benchmark::DoNotOptimize(seen);
    }
}

void scan_floor(benchmark::State& state) {
    const auto& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scan_floor_once(f));
    }
    state.counters["MB"] = static_cast<double>(f.index.search_bytes().size()) / 1e6;
}

// The filter and its floor in turns, so that both see the same state of the machine.
void filter_paired(benchmark::State& state, const char* query) {
    const auto& f = fixture();
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(f.index.filter(query).data());
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scan_floor_once(f));
        const auto t2 = std::chrono::steady_clock::now();
        ratios.push_back(std::chrono::duration<double>(t1 - t0).count() /
                         std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = median(ratios);
}

void sort_by_name(benchmark::State& state) {
    const auto& f = fixture();
    const auto all = f.index.filter("");
    for (auto _ : state) {
        state.PauseTiming();
        auto rows = all;
        state.ResumeTiming();
        f.index.sort(rows, tools::Column::Name);
        benchmark::DoNotOptimize(rows.data());
    }
}

// The first sort by a column in a fresh index: the one that makes the column's order of every row.
void first_sort_by_name(benchmark::State& state) {
    const auto& f = fixture();
    const auto all = f.index.filter("");
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = tools::ClientIndex::build(records::ClientBase::open(f.folder));
        auto rows = all;
        state.ResumeTiming();
        fresh.sort(rows, tools::Column::Name);
        benchmark::DoNotOptimize(rows.data());
    }
}

void sort_floor(benchmark::State& state) {
    const auto& f = fixture();
    std::vector<std::string_view> names;
    for (std::int32_t row = 0; row < f.index.size(); ++row) {
        names.push_back(f.index.text(row, records::Field::Name));
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = names;
        state.ResumeTiming();
        std::stable_sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

void build_index(benchmark::State& state) {
    const auto& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tools::ClientIndex::build(records::ClientBase::open(f.folder)).size());
    }
}

void read_floor(benchmark::State& state) {
    const auto& f = fixture();
    for (auto _ : state) {
        const auto file = records::File::open(f.folder, records::kClientBasePath, records::OpenMode::ReadOnly);
        std::string bytes(file.size(), '\0');
        benchmark::DoNotOptimize(file.read_at(0, bytes.data(), bytes.size()));
    }
}

struct Row {
    const char* label;
    const char* run;
    const char* floor;
    const char* paired; // empty: the ratio of the two medians
    double target_ratio;
};

const Row kRows[] = {
    {"filter, one letter \"a\"", "filter a", "scan floor", "filter a paired", 3.0},
    {"filter, five letters \"ivano\"", "filter ivano", "scan floor", "filter ivano paired", 3.0},
    {"filter, two words \"olga yan\"", "filter olga yan", "scan floor", "filter olga yan paired", 3.0},
    {"filter, no match \"qzxjw\"", "filter qzxjw", "scan floor", "filter qzxjw paired", 3.0},
    {"filter, two letters \"ex\" in every card", "filter ex", "scan floor", "filter ex paired", 3.0},
    {"filter, \"example\" in every card", "filter example", "scan floor", "filter example paired", 3.0},
    {"sort by name, first in the index", "first sort by name", "sort names as bytes", "", 0.0},
    {"sort by name, all rows again", "sort by name", "sort names as bytes", "", 0.0},
    {"build the index from base.lvk", "build index", "read base", "", 0.0},
};

class Medians : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> us;
    std::map<std::string, double> ratio;
    std::map<std::string, double> rows;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.aggregate_name != "median") {
                continue;
            }
            const auto name = run.run_name.function_name;
            us[name] = run.GetAdjustedRealTime();
            if (const auto r = run.counters.find("ratio"); r != run.counters.end()) {
                ratio[name] = r->second.value;
            }
            if (const auto r = run.counters.find("rows"); r != run.counters.end()) {
                rows[name] = r->second.value;
            }
        }
    }
};

void report(const Medians& m) {
    std::printf("\nClient search at %lld clients (median of 7 repetitions):\n", static_cast<long long>(kClients));
    if (const auto bytes = m.us.find("scan floor"); bytes != m.us.end()) {
        std::printf("(the cards' searched bytes: %.2f MB)\n",
                    static_cast<double>(fixture().index.search_bytes().size()) / 1e6);
    }
    const auto loop = m.us.find("byte loop floor");
    std::printf("%-40s %10s %10s %8s %8s  %s\n", "operation", "median ms", "floor ms", "ratio", "to loop", "target");
    for (const auto& row : kRows) {
        const auto run = m.us.find(row.run);
        const auto floor = m.us.find(row.floor);
        if (run == m.us.end() || floor == m.us.end()) {
            continue;
        }
        const auto paired = m.ratio.find(row.paired);
        const double ratio = paired != m.ratio.end() ? paired->second : run->second / floor->second;
        const double ms = run->second / 1000.0;
        std::string verdict = ms < 16.0 ? "< 16 ms: met" : "< 16 ms: MISSED";
        if (row.target_ratio > 0) {
            verdict += ratio < row.target_ratio ? ", ratio < 3: met" : ", ratio < 3: MISSED";
        }
        if (const auto kept = m.rows.find(row.run); kept != m.rows.end()) {
            verdict += ", rows " + std::to_string(static_cast<long long>(kept->second));
        }
        const bool scan = std::string(row.floor) == "scan floor" && loop != m.us.end();
        const std::string to_loop = scan ? std::to_string(run->second / loop->second).substr(0, 4) : "-";
        std::printf("%-40s %10.3f %10.3f %8.2f %8s  %s\n", row.label, ms, floor->second / 1000.0, ratio,
                    to_loop.c_str(), verdict.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto add = [](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMicrosecond)->UseRealTime();
    };
    add("scan floor", scan_floor);
    add("byte loop floor", byte_loop_floor);
    for (const char* query : {"a", "ivano", "olga yan", "qzxjw", "ex", "example"}) {
        add(std::string("filter ") + query, [query](benchmark::State& s) { filter(s, query); });
        add(std::string("filter ") + query + " paired", [query](benchmark::State& s) { filter_paired(s, query); });
    }
    add("first sort by name", first_sort_by_name);
    add("sort by name", sort_by_name);
    add("sort names as bytes", sort_floor);
    add("build index", build_index);
    add("read base", read_floor);

    Medians medians;
    bench::repeated::run_seven_times(argc, argv, medians);
    report(medians);
    benchmark::Shutdown();
    return 0;
}
