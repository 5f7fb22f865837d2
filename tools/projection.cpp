/*
 * Repeats a random simulation many times over several threads and sums up the spread of the
 * results. Workers write the level counts of their runs into one shared table without a lock,
 * since no two of them own the same run, and publish their progress through one atomic counter
 * each. The calling thread reads only the runs those counters cover, so the same summary serves
 * both the progress reports and the final result. A stop request or an exception ends the workers
 * between two runs, and they are joined before the table goes away.
 */
#include "tools/projection.h"

#include "tools/state_map.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace tools {

namespace {

constexpr std::size_t kLevels = 7;

// Level counts 2..7 of every run. 32 bits are enough: from at most kMostStartingClients at level 1 no count passes
// kMostStartingClients * 6^6, and the narrow store keeps a million runs at 24 MB.
static_assert(kMostStartingClients * 6 * 6 * 6 * 6 * 6 * 6 <= std::numeric_limits<std::int32_t>::max());

// The table is sized once and never grows, so workers may fill different runs at the same time.
// Level index 0 is the starting number, equal in every run, and is not stored: run 2, level index
// 3 lies at 2 * 6 + 3 - 1 = 14.
class RunCounts {
public:
    RunCounts(std::int64_t starting, std::int64_t runs)
        : starting_(starting), counts_(static_cast<std::size_t>(runs) * (kLevels - 1)) {}

    void store(std::int64_t run, const Simulation& s) {
        std::int32_t* at = counts_.data() + static_cast<std::size_t>(run) * (kLevels - 1);
        for (std::size_t k = 1; k < kLevels; ++k) {
            at[k - 1] = static_cast<std::int32_t>(s.counts[k]);
        }
    }
    std::int64_t count(std::int64_t run, std::size_t level) const {
        return level == 0 ? starting_ : counts_[static_cast<std::size_t>(run) * (kLevels - 1) + level - 1];
    }

private:
    std::int64_t starting_;
    std::vector<std::int32_t> counts_;
};

// The runs a worker has finished: first .. first + done - 1.
struct Covered {
    std::int64_t first = 0;
    std::int64_t done = 0;
};

struct Ranked {
    std::int64_t sum = 0;
    Spread spread;
};

// The rank is percent * n / 100 rounded up, then made an index from 0. For n = 10, 5 percent gives
// rank 1 and index 0, 50 percent index 4, 95 percent index 9. The max keeps a rank of 0 from
// wrapping below zero.
std::size_t nearest_rank_index(int percent, std::size_t n) {
    const std::size_t rank = (static_cast<std::size_t>(percent) * n + 99) / 100;
    return std::max<std::size_t>(rank, 1) - 1;
}

// Reorders values; exact integer sum, mean from it.
Ranked rank(std::vector<std::int64_t>& values) {
    Ranked r;
    const std::size_t n = values.size();
    if (n == 0) {
        return r;
    }
    for (const std::int64_t v : values) {
        r.sum += v;
    }
    r.spread.mean = static_cast<double>(r.sum) / static_cast<double>(n);
    const auto at = [&](std::size_t i) { return values.begin() + static_cast<std::ptrdiff_t>(i); };
    const std::size_t i5 = nearest_rank_index(5, n);
    const std::size_t i50 = nearest_rank_index(50, n);
    const std::size_t i95 = nearest_rank_index(95, n);
    // The median goes first because it splits the values: nothing before i50 is larger and nothing
    // after it smaller. The 5th percentile is then sought only on the left and the 95th only on
    // the right. For very few values the indexes coincide (all are 0 for n = 1) and the value is
    // already in place.
    std::nth_element(values.begin(), at(i50), values.end());
    r.spread.p50 = values[i50];
    std::nth_element(values.begin(), at(i5), at(i50));
    r.spread.p5 = values[i5];
    if (i95 > i50) {
        std::nth_element(at(i50 + 1), at(i95), values.end());
    }
    r.spread.p95 = values[i95];
    return r;
}

// Dollars are clients * price - price, which keeps the order of the runs: the same ranks, priced.
Spread priced(const Ranked& clients, std::int64_t price, std::int64_t n) {
    Spread s;
    s.mean = static_cast<double>(clients.sum * price - n * price) / static_cast<double>(n);
    s.p5 = clients.spread.p5 * price - price;
    s.p50 = clients.spread.p50 * price - price;
    s.p95 = clients.spread.p95 * price - price;
    return s;
}

// Both ends count in the span, and the width is rounded up, so there may be fewer bins than asked
// for. Totals from 0 to 9 with 6 bins give span 10, width 2 and 5 bins, the total 9 falling in the
// last. Equal totals give one bin of width 1. bins must be at least 1, which check ensures.
Histogram histogram_of(const std::vector<std::int64_t>& totals, int bins) {
    Histogram h;
    if (totals.empty()) {
        return h;
    }
    const auto [low, high] = std::minmax_element(totals.begin(), totals.end());
    const std::int64_t span = *high - *low + 1;
    h.low = *low;
    h.width = (span + bins - 1) / bins;
    h.counts.assign(static_cast<std::size_t>((span + h.width - 1) / h.width), 0);
    for (const std::int64_t t : totals) {
        ++h.counts[static_cast<std::size_t>((t - h.low) / h.width)];
    }
    return h;
}

// Works on any set of finished runs, so a partial result has the same form as a full one. With no
// run finished only the run numbers are filled in. One buffer is refilled for each quantity,
// because rank leaves it reordered.
Projection summarise(const RunCounts& runs, const std::vector<Covered>& covered, const ProjectionRequest& request) {
    Projection p;
    p.runs_asked = request.runs;
    for (const auto& c : covered) {
        p.runs_done += c.done;
    }
    if (p.runs_done == 0) {
        return p;
    }
    const auto n = static_cast<std::size_t>(p.runs_done);
    std::vector<std::int64_t> values;
    values.reserve(n);
    const auto each_run = [&](auto&& value_of) {
        values.clear();
        for (const auto& c : covered) {
            for (std::int64_t run = c.first; run < c.first + c.done; ++run) {
                values.push_back(value_of(run));
            }
        }
    };
    for (std::size_t k = 0; k < kLevels; ++k) {
        each_run([&](std::int64_t run) { return runs.count(run, k); });
        const Ranked clients = rank(values);
        p.levels[k] = {clients.spread, priced(clients, kCalculatorPrices[k], p.runs_done)};
    }
    // The totals are formed run by run and then ranked: adding up the percentiles of the levels
    // would not give the percentile of the sum.
    each_run([&](std::int64_t run) {
        std::int64_t sum = 0;
        for (std::size_t k = 0; k < kLevels; ++k) {
            sum += runs.count(run, k);
        }
        return sum;
    });
    p.total.clients = rank(values).spread;
    each_run([&](std::int64_t run) {
        Simulation s;
        for (std::size_t k = 0; k < kLevels; ++k) {
            s.counts[k] = runs.count(run, k);
        }
        price(s);
        return s.total;
    });
    p.histogram = histogram_of(values, request.histogram_bins);
    p.total.dollars = rank(values).spread;
    return p;
}

// Has to pass before a ProjectionRun is made: the table's size comes from runs, its 32-bit counts
// rely on the limit on starting clients, and the histogram divides by the bins.
void check(const ProjectionRequest& r) {
    if (r.starting < kFewestStartingClients || r.starting > kMostStartingClients) {
        throw std::invalid_argument("starting clients out of range: " + std::to_string(r.starting));
    }
    if (r.runs < kFewestRuns || r.runs > kMostRuns) {
        throw std::invalid_argument("runs out of range: " + std::to_string(r.runs));
    }
    if (r.histogram_bins < 1) {
        throw std::invalid_argument("histogram bins out of range: " + std::to_string(r.histogram_bins));
    }
}

} // namespace

// The number of jumps is the run's own number, not the worker's, so the split over threads does
// not choose a run's random numbers. A negative run is refused because the cast would turn it into
// an enormous jump count.
Generator run_generator(std::uint64_t seed, std::int64_t run) {
    if (run < 0) {
        throw std::invalid_argument("negative run: " + std::to_string(run));
    }
    return jumped(Generator(seed), static_cast<std::uint64_t>(run));
}

namespace {

// One projection over its worker threads: worker w takes the contiguous runs [first_[w], first_[w + 1]), each from
// its own jumped generator, and reports how many it has done; the calling thread waits, summing up the runs done so
// far every so often.
class ProjectionRun {
public:
    ProjectionRun(const ProjectionRequest& request, const std::atomic<bool>* stop)
        : request_(request), stop_(stop), runs_(request.starting, request.runs), threads_(thread_count(request)),
          first_(threads_ + 1), done_(threads_) {
        for (std::size_t w = 0; w <= threads_; ++w) {
            // Rounding down spreads the remainder: 10 runs over 4 threads start at 0, 2, 5 and 7
            // and end at 10. There are never more threads than runs, so each worker gets at least
            // one.
            first_[w] = request.runs * static_cast<std::int64_t>(w) / static_cast<std::int64_t>(threads_);
        }
        for (auto& d : done_) {
            d.store(0);
        }
    }

    Projection run(const ProgressReport& progress, std::chrono::milliseconds every) {
        std::vector<std::thread> workers;
        workers.reserve(threads_);
        try {
            for (std::size_t w = 0; w < threads_; ++w) {
                workers.emplace_back([this, w] { work(w); });
            }
            wait(progress, every, workers.size());
        } catch (...) {
            // Reached when a thread cannot be started or the progress callback throws. The workers
            // use this object, and destroying an unjoined std::thread ends the program, so they
            // are told to stop and joined before the exception goes on.
            abandon_ = true;
            join(workers);
            throw;
        }
        join(workers);
        Projection result = summarise(runs_, covered(), request_);
        result.complete = result.runs_done == request_.runs;
        return result;
    }

private:
    static std::size_t thread_count(const ProjectionRequest& request) {
        // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        return static_cast<std::size_t>(
            std::min<std::int64_t>(request.threads == 0 ? cores : request.threads, request.runs));
    }

    // Relaxed loads are enough, as the flags only ask for an end; the results are published
    // through done_.
    bool stopping() const {
        return abandon_.load(std::memory_order_relaxed) || (stop_ && stop_->load(std::memory_order_relaxed));
    }

    void work(std::size_t w) {
        const std::int64_t count = first_[w + 1] - first_[w];
        Generator stream = run_generator(request_.seed, first_[w]);
        for (std::int64_t i = 0; i < count && !stopping(); ++i) {
            // The simulation draws from a copy, so stream stays at the start of this run and one
            // jump takes it to the next, however many numbers the run used.
            Generator g = stream;
            runs_.store(first_[w] + i, simulate(request_.starting, g));
            // The counts are stored before the release, and covered() loads with acquire, so a
            // reader that sees i + 1 also sees the counts of those runs.
            done_[w].store(i + 1, std::memory_order_release);
            if (i + 1 < count) {
                stream.jump();
            }
        }
        {
            // Counting under the mutex keeps the waiting thread from missing the change between
            // its test and its sleep.
            const std::lock_guard lock(mutex_);
            ++finished_;
        }
        finished_one_.notify_all();
    }

    std::vector<Covered> covered() const {
        std::vector<Covered> c(threads_);
        for (std::size_t w = 0; w < threads_; ++w) {
            c[w] = {first_[w], done_[w].load(std::memory_order_acquire)};
        }
        return c;
    }

    // Until every worker has finished, a progress report every so often when one is asked for.
    void wait(const ProgressReport& progress, std::chrono::milliseconds every, std::size_t workers) {
        // The lock is released while a report is made, so workers can count themselves finished
        // meanwhile; the condition is tested again before the next sleep. A report that took 50 ms
        // puts the next one at least 500 ms after its end.
        std::unique_lock lock(mutex_);
        const auto all_finished = [&] { return finished_ == workers; };
        if (!progress) {
            finished_one_.wait(lock, all_finished);
            return;
        }
        auto next_report = std::chrono::steady_clock::now() + every;
        while (!finished_one_.wait_until(lock, next_report, all_finished)) {
            lock.unlock();
            const auto start = std::chrono::steady_clock::now();
            progress(summarise(runs_, covered(), request_));
            const auto end = std::chrono::steady_clock::now();
            // Summing up a million runs takes a while: it must never take more than a tenth of the time.
            next_report = end + std::max<std::chrono::steady_clock::duration>(every, 10 * (end - start));
            lock.lock();
        }
    }

    static void join(std::vector<std::thread>& workers) {
        for (auto& t : workers) {
            t.join();
        }
    }

    const ProjectionRequest& request_;
    const std::atomic<bool>* stop_;
    RunCounts runs_;
    // Must stay declared before first_ and done_, which are sized from it: members are initialised
    // in order of declaration.
    std::size_t threads_;
    std::vector<std::int64_t> first_;
    std::vector<std::atomic<std::int64_t>> done_;
    std::atomic<bool> abandon_{false};
    std::mutex mutex_;
    std::condition_variable finished_one_;
    std::size_t finished_ = 0;
};

} // namespace

// progress is called on the calling thread, and what it throws reaches the caller once the workers
// are joined. A stop gives the runs done so far, with complete false unless all had finished.
Projection project(const ProjectionRequest& request, const std::atomic<bool>* stop, const ProgressReport& progress,
                   std::chrono::milliseconds every) {
    check(request);
    return ProjectionRun(request, stop).run(progress, every);
}

} // namespace tools
