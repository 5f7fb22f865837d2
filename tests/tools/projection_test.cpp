/*
 * Checks project(), which repeats a random client simulation many times and sums up the runs as
 * means, percentiles and a histogram. The tests rebuild the same runs with simulate() and a
 * Generator and compare exactly, or compare with the expected values of the process within
 * statistical limits. Helpers collect nine quantities per run in one index order, which clients_of
 * follows on the projection's side. The remaining tests cover thread counts, progress reports,
 * stopping early and the accepted ranges.
 */
#include "tools/projection.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace tools;

namespace {

// Per-run quantities of one sample: the seven level counts, all clients, the total dollars.
constexpr std::size_t kQuantities = 9;
using Sample = std::array<std::vector<std::int64_t>, kQuantities>;

// Appends one value to all nine vectors, so position i belongs to the same run in each of them.
// Index 7 is the sum of the level counts and index 8 the dollars.
void add_run(Sample& sample, const Simulation& s) {
    std::int64_t clients = 0;
    for (std::size_t k = 0; k < 7; ++k) {
        sample[k].push_back(s.counts[k]);
        clients += s.counts[k];
    }
    sample[7].push_back(clients);
    sample[8].push_back(s.total);
}

// Maps a Sample index to the matching Spread. Index 8 gives the total dollars, not a client count,
// so the order here must stay that of add_run.
const Spread& clients_of(const Projection& p, std::size_t q) {
    return q < 7 ? p.levels[q].clients : q == 7 ? p.total.clients : p.total.dollars;
}

// The percentile is a value that occurred, with no interpolation: for 301 values the 5th has rank
// ceil(15.05) = 16, which is index 15. The vector is taken by value, so sorting leaves the
// caller's run order alone. It must not be empty; the minimum rank of 1 just keeps a percent of 0
// in range.
std::int64_t nearest_rank(std::vector<std::int64_t> sorted, int percent) {
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

double mean_of(const std::vector<std::int64_t>& v) {
    double sum = 0;
    for (const auto x : v) {
        sum += static_cast<double>(x);
    }
    return sum / static_cast<double>(v.size());
}

// Sample standard deviation with n - 1 in the divisor, so it needs at least two values.
double sd_of(const std::vector<std::int64_t>& v) {
    const double m = mean_of(v);
    double squares = 0;
    for (const auto x : v) {
        squares += (static_cast<double>(x) - m) * (static_cast<double>(x) - m);
    }
    return std::sqrt(squares / static_cast<double>(v.size() - 1));
}

// Expected clients of each level: every client brings 3.5 on average (1 to 6, uniform).
double expected_clients(std::int64_t starting, std::size_t level) {
    return static_cast<double>(starting) * std::pow(3.5, static_cast<double>(level));
}

ProjectionRequest request(std::int64_t starting, std::int64_t runs, std::uint64_t seed, unsigned threads = 0) {
    ProjectionRequest r;
    r.starting = starting;
    r.runs = runs;
    r.seed = seed;
    r.threads = threads;
    return r;
}

} // namespace

TEST(Projection, OneRunIsTheCalculatorRunFromTheSeedsGenerator) {
    // The seeds include both ends of the 64-bit range, and the starting counts include zero and a
    // negative number, which project accepts.
    for (const std::uint64_t seed : {0ULL, 7ULL, 20261222ULL, ~0ULL}) {
        for (const std::int64_t starting : {-5LL, 0LL, 1LL, 4LL, 100LL}) {
            Generator g(seed);
            const Simulation run = simulate(starting, g);
            const Projection p = project(request(starting, 1, seed));
            ASSERT_TRUE(p.complete);
            EXPECT_EQ(p.runs_done, 1);
            std::int64_t clients = 0;
            for (std::size_t k = 0; k < 7; ++k) {
                const auto c = run.counts[k];
                const auto d = run.amounts[k];
                // With a single run the mean and the three percentiles are all that run's value.
                EXPECT_EQ(p.levels[k].clients, (Spread{static_cast<double>(c), c, c, c})) << seed << " " << k;
                EXPECT_EQ(p.levels[k].dollars, (Spread{static_cast<double>(d), d, d, d})) << seed << " " << k;
                clients += c;
            }
            EXPECT_EQ(p.total.clients, (Spread{static_cast<double>(clients), clients, clients, clients}));
            EXPECT_EQ(p.total.dollars, (Spread{static_cast<double>(run.total), run.total, run.total, run.total}));
            // One total makes one bin of width 1 that starts at the total and holds one run.
            EXPECT_EQ(p.histogram, (Histogram{run.total, 1, {1}}));
        }
    }
}

TEST(Projection, SameFiguresWhateverTheNumberOfThreads) {
    // 2001 runs do not divide evenly by 2 or 8, so uneven shares are covered too. The result must
    // depend on the seed and the request, not on which thread made a run.
    const Projection one = project(request(5, 2001, 99, 1));
    ASSERT_TRUE(one.complete);
    for (const unsigned threads : {2u, 3u, 8u, 0u}) {
        EXPECT_TRUE(project(request(5, 2001, 99, threads)) == one) << threads;
    }
    EXPECT_FALSE(project(request(5, 2001, 100, 8)) == one) << "another seed, other runs";
}

TEST(Projection, FiguresAreThoseOfTheRunsOfTheSeedsStreams) {
    // The runs made again one by one, each from the seed's generator jumped run-index times, with the calculator's
    // draw-by-draw mapping, and summed up by a full sort.
    constexpr std::uint64_t kSeed = 31337;
    constexpr int kRuns = 301;
    Sample sample;
    Generator stream(kSeed);
    for (int i = 0; i < kRuns; ++i) {
        // The run draws from a copy, so the number of draws it uses does not move the start of the
        // next run. Run i starts at the seed's generator jumped i times, a rule that lets runs be
        // made in any order or on any thread.
        Generator g = stream;
        add_run(sample, simulate(6, [&] { return g(); }));
        stream.jump();
    }
    const Projection p = project(request(6, kRuns, kSeed, 4));
    for (std::size_t q = 0; q < kQuantities; ++q) {
        const Spread& s = clients_of(p, q);
        EXPECT_DOUBLE_EQ(s.mean, mean_of(sample[q])) << q;
        EXPECT_EQ(s.p5, nearest_rank(sample[q], 5)) << q;
        EXPECT_EQ(s.p50, nearest_rank(sample[q], 50)) << q;
        EXPECT_EQ(s.p95, nearest_rank(sample[q], 95)) << q;
    }
    for (std::size_t k = 0; k < 7; ++k) {
        const std::int64_t price = kCalculatorPrices[k];
        // A level's dollars are (clients - 1) * price. This grows with the clients, so the median
        // client count gives the median dollars directly, and the mean follows in the same way.
        EXPECT_EQ(p.levels[k].dollars.p50, nearest_rank(sample[k], 50) * price - price);
        EXPECT_DOUBLE_EQ(p.levels[k].dollars.mean,
                         mean_of(sample[k]) * static_cast<double>(price) - static_cast<double>(price));
    }
    // The histogram: every total in its bin, the lowest total at the start, at most the bins asked for.
    const auto& totals = sample[8];
    const Histogram& h = p.histogram;
    EXPECT_EQ(h.low, *std::min_element(totals.begin(), totals.end()));
    EXPECT_LE(h.counts.size(), 40u);
    std::vector<std::int64_t> counted(h.counts.size());
    for (const auto t : totals) {
        // Since low is the smallest total, the difference is not negative and integer division
        // gives the bin. A total equal to low + width falls in bin 1, not bin 0.
        const auto bin = static_cast<std::size_t>((t - h.low) / h.width);
        ASSERT_LT(bin, counted.size());
        ++counted[bin];
    }
    EXPECT_EQ(counted, h.counts);
    // The last bin holds at least one run, so the histogram has no empty tail.
    EXPECT_GT(h.counts.back(), 0);
}

TEST(Projection, AgreesWithTheLawOfTheProcess) {
    // The projection's means against the expectation, within four standard errors; its percentiles against a
    // separate sample sorted directly (other seeds): a percentile estimate q of level p must sit where the other
    // sample's distribution function is p within 4 * sqrt(2 p (1 - p) / n), the spread of the difference of two
    // independent estimates.
    constexpr std::int64_t kStarting = 4;
    constexpr int kRuns = 20000;
    Sample other;
    for (int i = 0; i < kRuns; ++i) {
        Generator g(1'000'003ULL + static_cast<std::uint64_t>(i));
        add_run(other, simulate(kStarting, g));
    }
    // The binary searches below need sorted values; the mean and the deviation do not depend on
    // the order beyond rounding.
    for (auto& values : other) {
        std::sort(values.begin(), values.end());
    }
    const Projection p = project(request(kStarting, kRuns, 77));
    double expected_total_clients = 0;
    double expected_total_dollars = 0;
    for (std::size_t k = 0; k < 7; ++k) {
        const double e = expected_clients(kStarting, k);
        expected_total_clients += e;
        // Expectations add up even though the levels of a run depend on each other. For 4 starting
        // clients the seven levels sum to 10292.6875 expected clients.
        expected_total_dollars += (e - 1.0) * static_cast<double>(kCalculatorPrices[k]);
    }
    const std::array<double, kQuantities> expected = {
        expected_clients(kStarting, 0), expected_clients(kStarting, 1), expected_clients(kStarting, 2),
        expected_clients(kStarting, 3), expected_clients(kStarting, 4), expected_clients(kStarting, 5),
        expected_clients(kStarting, 6), expected_total_clients,         expected_total_dollars};
    for (std::size_t q = 0; q < kQuantities; ++q) {
        const Spread& s = clients_of(p, q);
        // A Spread carries no deviation, so the other sample's serves for both means. It is 0 at
        // level 0, where every run has 4 clients, and the added 1e-9 then leaves room for
        // rounding.
        const double standard_error = sd_of(other[q]) / std::sqrt(static_cast<double>(kRuns));
        EXPECT_LE(std::abs(s.mean - expected[q]), 4 * standard_error + 1e-9) << q << ": " << s.mean;
        EXPECT_LE(std::abs(mean_of(other[q]) - expected[q]), 4 * standard_error + 1e-9) << q;
        for (const auto& [percent, estimate] : {std::pair{5, s.p5}, {50, s.p50}, {95, s.p95}}) {
            const double level = percent / 100.0;
            // For the median this is 4 * sqrt(2 * 0.25 / 20000) = 0.02, so the estimate may sit
            // between the 48th and 52nd percentiles of the other sample.
            const double tolerance = 4 * std::sqrt(2 * level * (1 - level) / kRuns);
            const auto& sorted = other[q];
            // The other sample's distribution function at the estimate: from below and at the value.
            const double below =
                static_cast<double>(std::lower_bound(sorted.begin(), sorted.end(), estimate) - sorted.begin()) / kRuns;
            const double at =
                static_cast<double>(std::upper_bound(sorted.begin(), sorted.end(), estimate) - sorted.begin()) / kRuns;
            // Counts repeat, so the distribution function jumps at the estimate, and the level has
            // to fall between its values before and after the jump. At level 0 these are 0 and 1,
            // which holds for all three percentiles.
            EXPECT_LE(below, level + tolerance) << q << " p" << percent << " " << estimate;
            EXPECT_GE(at, level - tolerance) << q << " p" << percent << " " << estimate;
        }
    }
    EXPECT_EQ(p.levels[0].clients, (Spread{4.0, 4, 4, 4}));
}

TEST(Projection, StoppedProjectionReturnsThePartialFigures) {
    // A million runs at 100 clients cannot be over by the first report, after a millisecond.
    std::atomic<bool> stop{false};
    std::vector<Projection> reports;
    const Projection p = project(
        request(100, kMostRuns, 5), &stop,
        [&](const Projection& partial) {
            reports.push_back(partial);
            // Stopping from inside the first report makes the order certain: a report has been
            // made before the stop is seen. The flag is atomic because it is set while project is
            // still working.
            stop = true;
        },
        std::chrono::milliseconds(1));
    ASSERT_GE(reports.size(), 1u);
    EXPECT_FALSE(reports[0].complete);
    EXPECT_EQ(reports[0].runs_asked, kMostRuns);
    EXPECT_FALSE(p.complete);
    // Runs under way may still finish after the report, so the final count can be higher than the
    // reported one.
    EXPECT_GE(p.runs_done, reports[0].runs_done);
    EXPECT_LT(p.runs_done, kMostRuns);
    std::int64_t in_histogram = 0;
    for (const auto c : p.histogram.counts) {
        in_histogram += c;
    }
    // The partial figures have to agree with each other: each counted run is in the histogram
    // once.
    EXPECT_EQ(in_histogram, p.runs_done);
    // Percentiles of no runs say nothing, so they are checked when at least one run was done.
    if (p.runs_done > 0) {
        EXPECT_EQ(p.levels[0].clients.p50, 100);
        // Each of the 100 starting clients brings 1 to 6 others, so level 1 lies between 100 and
        // 600 in any run.
        EXPECT_GE(p.levels[1].clients.p5, 100);
        EXPECT_LE(p.levels[1].clients.p95, 600);
    }
}

TEST(Projection, ReportsGrowingPartialFiguresUntilDone) {
    std::vector<Projection> reports;
    const Projection p = project(
        request(20, 3000, 8, 2), nullptr, [&](const Projection& partial) { reports.push_back(partial); },
        std::chrono::milliseconds(1));
    EXPECT_TRUE(p.complete);
    EXPECT_EQ(p.runs_done, 3000);
    // A fast machine may finish before the first interval ends, so an empty list passes. Reports
    // carry partial figures; the complete ones are what project returns.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_FALSE(reports[i].complete);
        EXPECT_LE(reports[i].runs_done, 3000);
        if (i > 0) {
            EXPECT_GE(reports[i].runs_done, reports[i - 1].runs_done);
        }
    }
    EXPECT_TRUE(p == project(request(20, 3000, 8, 2))) << "reporting changes nothing";
}

TEST(Projection, StopSetBeforeTheStartMakesNoRun) {
    std::atomic<bool> stop{true};
    // The flag is seen before any run starts, and the result still states how many runs were asked
    // for.
    const Projection p = project(request(0, kMostRuns, 1), &stop);
    EXPECT_FALSE(p.complete);
    EXPECT_EQ(p.runs_done, 0);
    EXPECT_EQ(p.runs_asked, kMostRuns);
    EXPECT_TRUE(p.histogram.counts.empty());
}

TEST(Projection, RequestsOutOfRangeAreRefused) {
    EXPECT_THROW(project(request(4, 0, 1)), std::invalid_argument);
    // One step past each limit is refused; kMostRuns itself is accepted by the stopping tests
    // above, and the lowest starting count at the end of this test.
    EXPECT_THROW(project(request(4, kMostRuns + 1, 1)), std::invalid_argument);
    EXPECT_THROW(project(request(kMostStartingClients + 1, 10, 1)), std::invalid_argument);
    EXPECT_THROW(project(request(kFewestStartingClients - 1, 10, 1)), std::invalid_argument);
    auto no_bins = request(4, 10, 1);
    no_bins.histogram_bins = 0;
    EXPECT_THROW(project(no_bins), std::invalid_argument);
    const Projection fewest = project(request(kFewestStartingClients, 3, 1));
    // A negative start brings no further clients, so all three runs are equal. Level 0 earns its
    // count times its price of 10, and each of the seven levels then subtracts its price once,
    // 1270 in all.
    EXPECT_EQ(fewest.total.dollars.p50, kFewestStartingClients * 10 - 1270);
}
