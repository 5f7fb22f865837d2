/*
 * Checks that jumping a Generator ahead equals drawing from it that many times, by comparing whole
 * states or the maps that carry one state to another. The jump is first proved against single
 * draws, and the other tests then build on it, up to the numbered generators that run_generator()
 * derives from a seed.
 */
#include "tools/projection.h"
#include "tools/state_map.h"

#include <gtest/gtest.h>

using namespace tools;

namespace {
Generator jumped_one_by_one(Generator g, int times) {
    for (int i = 0; i < times; ++i) {
        g.jump();
    }
    return g;
}
} // namespace

TEST(GeneratorJumps, JumpIsTwoToTheSixtyFourDraws) {
    // The jump polynomial checked against the step itself: one draw's map squared 64 times.
    StateMap power = StateMap::of([](Generator& g) { g.next_bits(); });
    // After pass i the map stands for 2^(i+1) draws, so 64 passes reach 2^64 without drawing them.
    for (int i = 0; i < 64; ++i) {
        power = power.after(power);
    }
    EXPECT_TRUE(power == StateMap::of([](Generator& g) { g.jump(); }));
}

TEST(GeneratorJumps, ManyJumpsAtOnceEqualJumpsOneByOne) {
    const Generator start(20261222);
    for (const int times : {0, 1, 2, 3, 5, 64, 1000}) {
        EXPECT_TRUE(jumped(start, static_cast<std::uint64_t>(times)) == jumped_one_by_one(start, times)) << times;
    }
    EXPECT_TRUE(jumped(jumped(start, 123456), 999999) == jumped(start, 123456 + 999999));
    // The largest 64-bit count, split so that the sum does not wrap.
    EXPECT_TRUE(jumped(start, ~0ULL) == jumped(jumped(start, ~0ULL - 7), 7));
}

TEST(GeneratorJumps, RunStreamsStartAtTheSeedsGenerator) {
    EXPECT_TRUE(run_generator(42, 0) == Generator(42));
    EXPECT_TRUE(run_generator(42, 3) == jumped_one_by_one(Generator(42), 3));
    EXPECT_FALSE(run_generator(42, 1) == Generator(42));
    EXPECT_THROW(run_generator(42, -1), std::invalid_argument);
}
