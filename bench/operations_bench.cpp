// The program's operations at the formats' limits, each beside its physical floor measured in the same run.
#include "bench/fixtures.h"
#include "bench/report.h"

#include "catalogue/catalogue.h"
#include "records/client_base.h"
#include "records/level_file.h"
#include "tools/balance.h"
#include "tools/client_queries.h"
#include "tools/simulation.h"
#include "workflow/ordering.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr long long kFullBase = records::kMaxClients;

void read_floor(benchmark::State& state, long long clients) {
    const auto& w = workspace(0, clients, 0);
    for (auto _ : state) {
        const auto file = records::File::open(w.folder(), records::kClientBasePath, records::OpenMode::ReadWriteCreate);
        std::string bytes(file.size(), '\0');
        benchmark::DoNotOptimize(file.read_at(0, bytes.data(), bytes.size()));
    }
}

void duplicate_scan(benchmark::State& state, long long clients) {
    const auto& w = workspace(0, clients, 0);
    for (auto _ : state) {
        const auto base = records::ClientBase::open(w.folder());
        benchmark::DoNotOptimize(workflow::name_taken(base, records::StoredText("nobody of that name")));
    }
}

void list_all(benchmark::State& state, long long clients) {
    const auto& w = workspace(0, clients, 0);
    const auto base = records::ClientBase::open(w.folder());
    for (auto _ : state) {
        benchmark::DoNotOptimize(tools::list_names(base, tools::kAllLevels).value);
    }
}

void detail(benchmark::State& state, long long clients) {
    const auto& w = workspace(0, clients, 0);
    const auto base = records::ClientBase::open(w.folder());
    const records::StoredText name("client0" + std::string(13, ' '));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tools::find_details(base, name).value);
    }
}

void registration(benchmark::State& state) {
    const auto& w = workspace(1, kFullBase - 1, 999);
    workflow::Session session;
    session.working_level = 1;
    const auto base_path = w.folder().native(records::kClientBasePath);
    const auto length = std::filesystem::file_size(base_path);
    long long n = 0;
    for (auto _ : state) {
        const auto outcome =
            workflow::register_client(w.folder(), session, {records::StoredText("fresh" + std::to_string(n++))});
        if (!outcome.succeeded()) {
            const auto text = outcome.message ? catalogue::text(*outcome.message, catalogue::Language::Russian) : "";
            state.SkipWithError(text.c_str());
            break;
        }
        state.PauseTiming();
        std::filesystem::remove(w.folder().native(records::package_path(1, 1000)));
        std::filesystem::resize_file(base_path, length);
        state.ResumeTiming();
    }
}

// An order that replaces the order file of the order before it; the level file's stamp is put back between runs.
void order(benchmark::State& state) {
    const auto& w = workspace(1, 0, 0);
    const std::string fresh = w.read("keys/key1.lvk");
    for (auto _ : state) {
        const auto outcome = workflow::order_next_level(w.folder(), 1, 46378);
        if (!outcome.succeeded()) {
            const auto text = outcome.message ? catalogue::text(*outcome.message, catalogue::Language::Russian) : "";
            state.SkipWithError(text.c_str());
            break;
        }
        state.PauseTiming();
        w.write("keys/key1.lvk", fresh);
        state.ResumeTiming();
    }
}

// What a folder sync costs where a name has just changed, as after each new package and each order file.
void folder_sync(benchmark::State& state) {
    const auto& w = workspace(1, 0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string name = records::File::create_temporary(w.folder(), "", ".tmp").path();
        state.ResumeTiming();
        records::sync_folder(w.folder(), "");
        state.PauseTiming();
        records::remove_file(w.folder(), name);
        state.ResumeTiming();
    }
}

void balance(benchmark::State& state) {
    const auto& w = workspace(7, 0, 999);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tools::compute_balance(w.folder()));
    }
}

void presence_floor(benchmark::State& state) {
    const auto& w = workspace(7, 0, 999);
    std::vector<std::string> names;
    for (int n = 1; n <= 7; ++n) {
        names.push_back(records::level_file_path(n));
        for (int m = 1; m <= 1000; ++m) {
            names.push_back(records::package_path(n, m));
        }
    }
    for (auto _ : state) {
        int present = 0;
        for (const auto& name : names) {
            present += records::is_present(w.folder(), name) ? 1 : 0;
        }
        benchmark::DoNotOptimize(present);
    }
}

void startup(benchmark::State& state) {
    const auto& w = workspace(7, 0, 0);
    for (auto _ : state) {
        workflow::Session session;
        benchmark::DoNotOptimize(workflow::create_folders(w.folder()));
        benchmark::DoNotOptimize(workflow::startup_scan(w.folder(), session));
        benchmark::DoNotOptimize(workflow::refresh(w.folder(), session));
    }
}

// The same seed for the run and its floor, so both make the same number of draws.
constexpr std::uint64_t kSeed = 20261222;

long long draws_at_100() {
    long long draws = 0;
    tools::Generator generator(kSeed);
    tools::simulate(100, [&] {
        ++draws;
        return generator();
    });
    return draws;
}

void calculator(benchmark::State& state) {
    for (auto _ : state) {
        tools::Generator generator(kSeed);
        benchmark::DoNotOptimize(tools::simulate(100, generator));
    }
    state.counters["draws/s"] =
        benchmark::Counter(static_cast<double>(draws_at_100()) * state.iterations(), benchmark::Counter::kIsRate);
}

void draw_floor(benchmark::State& state) {
    const long long draws = draws_at_100();
    for (auto _ : state) {
        tools::Generator generator(kSeed);
        long long sum = 0;
        for (long long i = 0; i < draws; ++i) {
            sum += tools::new_clients(generator());
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The run and its floor in turns within one benchmark, so that both see the same state of the machine; the
// median of the per-pair ratios goes into the report.
void calculator_against_draws(benchmark::State& state) {
    const long long draws = draws_at_100();
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        tools::Generator run_generator(kSeed);
        benchmark::DoNotOptimize(tools::simulate(100, run_generator));
        const auto t1 = std::chrono::steady_clock::now();
        tools::Generator floor_generator(kSeed);
        long long sum = 0;
        for (long long i = 0; i < draws; ++i) {
            sum += tools::new_clients(floor_generator());
        }
        benchmark::DoNotOptimize(sum);
        const auto t2 = std::chrono::steady_clock::now();
        ratios.push_back(std::chrono::duration<double>(t1 - t0).count() /
                         std::chrono::duration<double>(t2 - t1).count());
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}

} // namespace

void register_operations() {
    const auto add = [](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMicrosecond)->UseRealTime();
    };
    for (const long long clients : {1024LL, 8192LL, kFullBase}) {
        const auto size = std::to_string(clients);
        add("read base " + size, [clients](benchmark::State& s) { read_floor(s, clients); });
        add("duplicate scan " + size, [clients](benchmark::State& s) { duplicate_scan(s, clients); });
        add("list all levels " + size, [clients](benchmark::State& s) { list_all(s, clients); });
    }
    add("detail lookup " + std::to_string(kFullBase), [](benchmark::State& s) { detail(s, kFullBase); });
    add("registration 32766+999", registration);
    add("order replacing", order);
    add("folder sync", folder_sync);
    add("presence lookups 7x1000", presence_floor);
    add("balance 7x999", balance);
    add("start-up scan + refresh, 7 levels", startup);
    add("bare draws", draw_floor);
    add("calculator run at 100", calculator);
    add("calculator paired with draws", calculator_against_draws);
}

const std::vector<Row>& table_rows() {
    const std::string full = std::to_string(kFullBase);
    static const std::vector<Row> rows = {
        {"registration, 32766 records, 999 packages", "registration 32766+999", "", 0},
        {"order, replacing the order file before it", "order replacing", "", 0},
        {"one folder sync after a new name", "folder sync", "", 0},
        {"duplicate scan, " + full + " records", "duplicate scan " + full, "read base " + full, 2.0},
        {"all-levels list, " + full + " records", "list all levels " + full, "read base " + full, 2.0},
        {"detail lookup, " + full + " records", "detail lookup " + full, "read base " + full, 2.0},
        {"balance, 999 packages at 7 levels", "balance 7x999", "presence lookups 7x1000", 2.0},
        {"start-up scan + refresh, 7 levels", "start-up scan + refresh, 7 levels", "", 0},
        {"calculator run, 100 clients", "calculator run at 100", "bare draws", 1.5, "calculator paired with draws"},
    };
    return rows;
}

const std::vector<Row>& growth_rows() {
    static const std::vector<Row> rows = {
        {"duplicate scan, 1024", "duplicate scan 1024", "read base 1024", 0},
        {"duplicate scan, 8192", "duplicate scan 8192", "read base 8192", 0},
        {"duplicate scan, 32767", "duplicate scan 32767", "read base 32767", 0},
        {"all-levels list, 1024", "list all levels 1024", "read base 1024", 0},
        {"all-levels list, 8192", "list all levels 8192", "read base 8192", 0},
        {"all-levels list, 32767", "list all levels 32767", "read base 32767", 0},
    };
    return rows;
}

} // namespace bench
