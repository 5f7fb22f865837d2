#include "tools/state_map.h"

#include <vector>

namespace tools {

StateMap StateMap::identity() {
    return of([](Generator&) {});
}

StateMap::State StateMap::operator()(const State& state) const {
    State out{};
    for (std::size_t bit = 0; bit < 128; ++bit) {
        // All ones when the bit is set: no branch on the state's bits.
        const std::uint32_t mask = 0u - ((state[bit / 32] >> (bit % 32)) & 1u);
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] ^= columns_[bit][i] & mask;
        }
    }
    return out;
}

StateMap StateMap::after(const StateMap& first) const {
    StateMap m;
    for (std::size_t bit = 0; bit < 128; ++bit) {
        m.columns_[bit] = (*this)(first.columns_[bit]);
    }
    return m;
}

namespace {
// Jump maps for 2^0 .. 2^63 jumps, made once by squaring (128 KiB: on the heap, not on a thread's stack).
const std::vector<StateMap>& jump_powers() {
    static const std::vector<StateMap> powers = [] {
        std::vector<StateMap> p(64);
        p[0] = StateMap::of([](Generator& g) { g.jump(); });
        for (std::size_t b = 1; b < p.size(); ++b) {
            p[b] = p[b - 1].after(p[b - 1]);
        }
        return p;
    }();
    return powers;
}
} // namespace

Generator jumped(Generator generator, std::uint64_t times) {
    if (times == 0) {
        return generator;
    }
    const auto& powers = jump_powers();
    Generator::State state = generator.state();
    for (std::size_t b = 0; b < 64; ++b) {
        if (times & (std::uint64_t{1} << b)) {
            state = powers[b](state);
        }
    }
    return Generator::from_state(state);
}

} // namespace tools
