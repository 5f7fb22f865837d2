// Projection statistics: many independent runs of exactly the calculator's process (its generator, its mapping
// from a draw to new clients, its prices), summed up per level and for the total, spread over the machine's cores.
//
// Streams: run i draws from Generator(seed) jumped i times (Generator::jump, 2^64 draws apart, so no two runs can
// share a draw). Run 0 therefore is exactly the calculator run simulate(starting, g) for Generator g(seed), and the
// figures for a seed are the same whatever the number of threads.
#pragma once

#include "tools/simulation.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace tools {

inline constexpr std::int64_t kFewestRuns = 1;
inline constexpr std::int64_t kMostRuns = 1'000'000;

struct ProjectionRequest {
    std::int64_t starting = 4;  // clients of level 1, kFewestStartingClients..kMostStartingClients
    std::int64_t runs = 10'000; // kFewestRuns..kMostRuns
    std::uint64_t seed = 0;     // any value; clock_seed() gives the calculator's kind of seed
    unsigned threads = 0;       // workers; 0 for std::thread::hardware_concurrency()
    int histogram_bins = 40;    // bins of the total's distribution, at least 1
};

// One quantity over the runs: its mean and its 5th, 50th and 95th percentiles by nearest rank (the value at rank
// ceil(p / 100 * n) of the n values in ascending order).
struct Spread {
    double mean = 0.0;
    std::int64_t p5 = 0;
    std::int64_t p50 = 0;
    std::int64_t p95 = 0;
    friend bool operator==(const Spread&, const Spread&) = default;
};

struct LevelSpread {
    Spread clients;
    Spread dollars; // the level amount as the calculator computes it: clients * price - price
    friend bool operator==(const LevelSpread&, const LevelSpread&) = default;
};

// The runs by their total dollars: counts[i] runs have a total in [low + i * width, low + (i + 1) * width).
struct Histogram {
    std::int64_t low = 0;
    std::int64_t width = 1;
    std::vector<std::int64_t> counts;
    friend bool operator==(const Histogram&, const Histogram&) = default;
};

struct Projection {
    std::int64_t runs_asked = 0;
    std::int64_t runs_done = 0; // how many runs the figures cover
    bool complete = false;      // false: a partial result, from a projection still going or stopped
    std::array<LevelSpread, 7> levels{};
    LevelSpread total; // the clients of all seven levels, and the calculator's total
    Histogram histogram;
    friend bool operator==(const Projection&, const Projection&) = default;
};

using ProgressReport = std::function<void(const Projection& partial)>;

// Runs the projection on request.threads worker threads and waits for them. stop, when given, is checked before
// every run: once set, the workers end after the run they are in and the figures of the runs done come back with
// complete false. progress, when given, is called on the calling thread with the figures so far, at most every
// `every` (less often when summing up takes long, so that it never costs the workers much). Throws
// std::invalid_argument for a starting count, a number of runs or of bins out of range.
Projection project(const ProjectionRequest& request, const std::atomic<bool>* stop = nullptr,
                   const ProgressReport& progress = {},
                   std::chrono::milliseconds every = std::chrono::milliseconds(200));

// The generator run `run` of a projection with this seed draws from.
Generator run_generator(std::uint64_t seed, std::int64_t run);

} // namespace tools
