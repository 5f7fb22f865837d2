// The calculator's run and the projection's 10,000 runs against bare generator draws, as many as they made.
#include "bench/bare_draws.h"
#include "bench/paired.h"
#include "bench/rows.h"

#include "tools/projection.h"
#include "tools/simulation.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace bench {

namespace {

constexpr std::uint64_t kSeed = 20261222;
constexpr std::int64_t kStarting = 100;
constexpr std::int64_t kRuns = 10'000;

// Draws a projection made: one per client of levels 1..6 of every run.
std::int64_t draws_of(const tools::Projection& p) {
    double per_run = 0;
    // The last level is left out because its clients draw nothing. Testing k + 1 < size, not k <
    // size - 1, keeps an empty list from wrapping the unsigned size.
    for (std::size_t k = 0; k + 1 < p.levels.size(); ++k) {
        per_run += p.levels[k].clients.mean;
    }
    // The means are fractions of whole totals, so multiplying by the runs can land just beside the
    // integer; rounding recovers it where truncating could lose one draw.
    return std::llround(per_run * static_cast<double>(p.runs_done));
}

// The draws split over the threads as evenly as the projection splits its runs.
void bare_draws_on_threads(std::int64_t draws, unsigned threads) {
    std::vector<std::thread> workers;
    std::vector<std::uint64_t> sums(threads);
    for (unsigned t = 0; t < threads; ++t) {
        // Differences of running totals lose no draw to the division: 10 draws on 3 threads give
        // 3, 3 and 4. threads must not be zero.
        const std::int64_t n = draws * (t + 1) / threads - draws * t / threads;
        // sums has its full size before the first thread starts, and each thread writes only its
        // own element, so no lock is needed. t and n are copied because the loop goes on changing
        // them.
        workers.emplace_back([&sums, t, n] { sums[t] = BareDraws(kSeed + t).sum(n); });
    }
    for (auto& w : workers) {
        w.join();
    }
    benchmark::DoNotOptimize(sums.data());
}

void projection(benchmark::State& state) {
    tools::ProjectionRequest request;
    request.starting = kStarting;
    request.runs = kRuns;
    request.seed = kSeed;
    // hardware_concurrency() may return 0 when the count is unknown; at least 1 also keeps the
    // split in bare_draws_on_threads from dividing by zero.
    request.threads = std::max(1u, std::thread::hardware_concurrency());
    const std::int64_t draws = draws_of(tools::project(request));
    run_paired(state, timed([&] { benchmark::DoNotOptimize(tools::project(request)); }),
               timed([&] { bare_draws_on_threads(draws, request.threads); }));
    state.counters["threads"] = request.threads;
}

void calculator(benchmark::State& state) {
    // This untimed run only counts the draws. Each timed pass starts a new generator from the same
    // seed, so the count fits every pass.
    tools::Generator counting(kSeed);
    const auto run = tools::simulate(kStarting, counting);
    std::int64_t draws = 0;
    for (std::size_t k = 0; k + 1 < run.counts.size(); ++k) {
        draws += run.counts[k];
    }
    run_paired(state, timed([&] {
                   tools::Generator g(kSeed);
                   benchmark::DoNotOptimize(tools::simulate(kStarting, g));
               }),
               timed([&] { benchmark::DoNotOptimize(BareDraws(kSeed).sum(draws)); }));
}

} // namespace

void register_draws() {
    add_row({.label = "calculator run, 100 clients",
             .floor_does = "bare xoshiro128** loop, as many draws",
             .ratio_target = 1.3},
            calculator, 3000);
    add_row({.label = "projection, 10,000 runs of 100 clients",
             .floor_does = "bare xoshiro128** loops on as many threads, as many draws",
             .ratio_target = 1.3},
            projection, 25);
}

} // namespace bench
