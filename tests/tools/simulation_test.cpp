#include "tools/simulation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace tools;

namespace {
// Hands out r values that give exactly the wanted new-client numbers, and counts the draws.
struct Scripted {
    float value;
    int draws = 0;
    float operator()() {
        ++draws;
        return value;
    }
};
float giving(int n) {
    // The middle of the n-th sixth of the unit interval, away from rounding at its edges:
    // giving(2) is 1.5 / 6 = 0.25, between 1/6 and 2/6.
    return (static_cast<float>(n) - 0.5f) / 6.0f;
}
} // namespace

TEST(Simulation, ResultTextOfARunWithKnownDraws) {
    Scripted two{giving(2)};
    // A level's amount is count × price − price, with prices doubling from 10: level 1 gives 4 ×
    // 10 − 10 = 30, level 2 gives 8 × 20 − 20 = 140.
    EXPECT_EQ(result_text(simulate(4, two)), "Level 1: 4 clients = 30$\r\nLevel 2: 8 clients = 140$\r\n"
                                             "Level 3: 16 clients = 600$\r\nLevel 4: 32 clients = 2480$\r\n"
                                             "Level 5: 64 clients = 10080$\r\nLevel 6: 128 clients = 40640$\r\n"
                                             "Level 7: 256 clients = 163200$\r\n\r\nTotal  : 217170$");
}

TEST(Simulation, ZeroAndNegativeStarts) {
    Scripted never{0.0f};
    const auto zero = simulate(0, never);
    EXPECT_EQ(never.draws, 0);
    EXPECT_EQ(zero.amounts, (std::array<std::int64_t, 7>{-10, -20, -40, -80, -160, -320, -640}));
    EXPECT_EQ(zero.total, -1270);
    EXPECT_NE(result_text(zero).find("Level 1: 0 clients = -10$"), std::string::npos);
    const auto negative = simulate(-5, never);
    // Level 1 takes the negative count as it is, -5 × 10 − 10 = -60; the other levels stay as for
    // zero, so the total is -1270 − 50.
    EXPECT_EQ(negative.amounts[0], -60);
    EXPECT_EQ(negative.total, -1320);
    EXPECT_EQ(never.draws, 0);
}

TEST(Simulation, ExtremeDrawsAndTheirCount) {
    Scripted six{giving(6)};
    const auto most = simulate(100, six);
    EXPECT_EQ(most.counts, (std::array<std::int64_t, 7>{100, 600, 3600, 21600, 129600, 777600, 4665600}));
    // One draw for each client of levels 1 to 6; the clients of level 7 bring in nobody and cost
    // no draw.
    EXPECT_EQ(six.draws, 100 + 600 + 3600 + 21600 + 129600 + 777600);
    EXPECT_EQ(most.amounts[6], 4665600LL * 640 - 640) << "beyond 32 bits, shown exactly";
    EXPECT_NE(result_text(most).find("Level 7: 4665600 clients = 2985983360$"), std::string::npos);
    Scripted one{giving(1)};
    EXPECT_EQ(simulate(3, one).counts, (std::array<std::int64_t, 7>{3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(one.draws, 18);
}

TEST(Simulation, DrawJustBelowOneGivesSix) {
    EXPECT_EQ(new_clients(std::nextafter(1.0f, 0.0f)), 6);
    EXPECT_EQ(new_clients(0.0f), 1);
    EXPECT_EQ(new_clients(1.0f / 6.0f), 2);
}

TEST(Simulation, IntegerMappingAgreesWithTheFloatOneForEveryDraw) {
    // Every value of the 24 bits, turned into r exactly as the generator does.
    for (std::uint32_t d = 0; d < (1u << 24); ++d) {
        // Exact for each d: a float holds 24 significant bits, and multiplying by a power of two
        // changes only the exponent.
        const float r = static_cast<float>(d) * 0x1p-24f;
        if (new_clients_of_draw(d) != new_clients(r)) {
            FAIL() << "draw " << d << ": " << new_clients_of_draw(d) << " against " << new_clients(r);
        }
    }
    EXPECT_EQ(new_clients_of_draw(0), 1);
    EXPECT_EQ(new_clients_of_draw((1u << 24) - 1), 6);
}

TEST(Simulation, GeneratorRunEqualsTheDrawByDrawRun) {
    for (const std::uint64_t seed : {0ULL, 1ULL, 20261222ULL, ~0ULL}) {
        for (const std::int64_t starting : {-5LL, 0LL, 1LL, 4LL, 100LL}) {
            Generator integer(seed);
            Generator by_float(seed);
            const auto a = simulate(starting, integer);
            // The lambda hides the Generator's type, so simulate() sees just a callable giving
            // floats and must take the draw-by-draw way; passing the Generator itself lets it work
            // on the integer draws.
            const auto b = simulate(starting, [&] { return by_float(); });
            EXPECT_EQ(a.counts, b.counts) << seed << " " << starting;
            EXPECT_EQ(a.amounts, b.amounts);
            EXPECT_EQ(a.total, b.total);
            EXPECT_TRUE(integer == by_float) << "the same number of draws";
        }
    }
}

TEST(Simulation, KnownRunForASeed) {
    // The calculator's figures for one seed, fixed: a change of the generator, its seeding or the mapping shows here.
    Generator g(20261222);
    EXPECT_EQ(simulate(100, g).counts, (std::array<std::int64_t, 7>{100, 346, 1216, 4214, 14759, 51750, 181374}));
}

TEST(Simulation, GeneratorStaysInTheUnitInterval) {
    Generator g(12345);
    std::array<int, 6> seen{};
    for (int i = 0; i < 60000; ++i) {
        const float r = g();
        // Must stop the test on failure: r picks the index into the six counters two lines below.
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++seen[static_cast<std::size_t>(new_clients(r) - 1)];
    }
    for (const int n : seen) {
        // The count of one outcome has a standard deviation of about 91 (the root of 60000 × 1/6 ×
        // 5/6), so 500 leaves ample room, and the fixed seed repeats the same counts on each run.
        EXPECT_NEAR(n, 10000, 500); // each outcome about one sixth of the time
    }
}

TEST(Simulation, EachLevelWithinOneToSixTimesTheLevelAbove) {
    Generator g(7);
    const auto s = simulate(50, g);
    for (std::size_t k = 0; k + 1 < 7; ++k) {
        EXPECT_GE(s.counts[k + 1], s.counts[k]);
        EXPECT_LE(s.counts[k + 1], 6 * s.counts[k]);
    }
}

TEST(Simulation, QuantityParsing) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // Fractions round to the nearest integer with halves going to the even one (100.5 gives 100,
    // 1.5 gives 2, .5 gives 0), and the limit of 100 applies after rounding: 100.6 becomes 101 and
    // is refused.
    const Case cases[] = {
        {"100", 100},
        {"101", std::nullopt},
        {"100.5", 100},
        {"100.6", std::nullopt},
        {"4.6", 5},
        {" 7 ", 7},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"-40000", std::nullopt},
        {"-5", -5},
        {"+3", 3},
        {"-32768", -32768},
        {"0", 0},
        {".5", 0},
        {"1.5", 2},
        {"7a", std::nullopt},
        {"1e2", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999999999999", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_quantity(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Simulation, SeedParsing) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {" 42 ", 42},
        {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt}, // one past 64 bits
        {"007", 7},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"4 2", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_seed(c.text), c.value) << '"' << c.text << '"';
    }
}
