// The projection and the calculator run against their floor: bare xoshiro128** draws, written here from the
// generator's published definition and not taken from the program, as many as the operation made. Each benchmark
// times the operation and its floor in turns and reports the median of the per-pair ratios, since a shared
// machine's speed drifts between two separate benchmarks.
#include "tools/projection.h"
#include "tools/simulation.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

constexpr std::uint64_t kSeed = 20261222;
constexpr std::int64_t kStarting = 100;
constexpr std::int64_t kRuns = 10'000;

// xoshiro128** as its authors give it, the state filled from splitmix64 of a seed.
class BareDraws {
public:
    explicit BareDraws(std::uint64_t seed) {
        for (int i = 0; i < 4; i += 2) {
            std::uint64_t z = (seed += 0x9E3779B97F4A7C15ULL);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            z ^= z >> 31;
            s_[i] = static_cast<std::uint32_t>(z);
            s_[i + 1] = static_cast<std::uint32_t>(z >> 32);
        }
    }
    std::uint32_t next() {
        const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint32_t t = s_[1] << 9;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 11);
        return result;
    }
    // n draws, summed so that none can be left out; four a turn, as tight as the loop can be.
    std::uint64_t sum(std::int64_t n) {
        std::uint64_t sum = 0;
        std::int64_t i = 0;
        for (; i + 4 <= n; i += 4) {
            sum += next();
            sum += next();
            sum += next();
            sum += next();
        }
        for (; i < n; ++i) {
            sum += next();
        }
        return sum;
    }

private:
    static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::uint32_t s_[4];
};

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

// Draws a projection made: one per client of levels 1..6 of every run.
std::int64_t draws_of(const tools::Projection& p) {
    double per_run = 0;
    for (std::size_t k = 0; k + 1 < p.levels.size(); ++k) {
        per_run += p.levels[k].clients.mean;
    }
    return std::llround(per_run * static_cast<double>(p.runs_done));
}

// The draws split over the threads as evenly as the projection splits its runs.
void bare_draws_on_threads(std::int64_t draws, unsigned threads) {
    std::vector<std::thread> workers;
    std::vector<std::uint64_t> sums(threads);
    for (unsigned t = 0; t < threads; ++t) {
        const std::int64_t n = draws * (t + 1) / threads - draws * t / threads;
        workers.emplace_back([&sums, t, n] { sums[t] = BareDraws(kSeed + t).sum(n); });
    }
    for (auto& w : workers) {
        w.join();
    }
    benchmark::DoNotOptimize(sums.data());
}

void projection_against_draws(benchmark::State& state) {
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    tools::ProjectionRequest request;
    request.starting = kStarting;
    request.runs = kRuns;
    request.seed = kSeed;
    request.threads = threads;
    const std::int64_t draws = draws_of(tools::project(request));
    std::vector<double> ratios;
    std::vector<double> floors;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(tools::project(request));
        const auto t1 = Clock::now();
        bare_draws_on_threads(draws, threads);
        const auto t2 = Clock::now();
        ratios.push_back(seconds(t0, t1) / seconds(t1, t2));
        floors.push_back(seconds(t1, t2) * 1000.0);
    }
    state.counters["ratio"] = median(ratios);
    state.counters["floor_ms"] = median(floors);
    state.counters["threads"] = threads;
    state.counters["draws"] = static_cast<double>(draws);
}

void calculator_against_draws(benchmark::State& state) {
    tools::Generator counting(kSeed);
    const auto run = tools::simulate(kStarting, counting);
    std::int64_t draws = 0;
    for (std::size_t k = 0; k + 1 < run.counts.size(); ++k) {
        draws += run.counts[k];
    }
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        tools::Generator g(kSeed);
        benchmark::DoNotOptimize(tools::simulate(kStarting, g));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(BareDraws(kSeed).sum(draws));
        const auto t2 = Clock::now();
        ratios.push_back(seconds(t0, t1) / seconds(t1, t2));
    }
    state.counters["ratio"] = median(ratios);
    state.counters["draws"] = static_cast<double>(draws);
}

} // namespace

BENCHMARK(projection_against_draws)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(calculator_against_draws)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
