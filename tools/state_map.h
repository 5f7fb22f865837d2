// Linear maps of the generator's 128-bit state over GF(2), for moving a generator over many jumps at once: every
// step of xoshiro128**, and so its jump, is linear in the state bits. Written here because no packaged library
// offers it for this generator; a map is its 128 columns (the images of the states with one bit set).
#pragma once

#include "tools/simulation.h"

#include <array>
#include <cstdint>

namespace tools {

class StateMap {
public:
    using State = Generator::State;

    static StateMap identity();
    // The map of a linear move of a generator, from the images of the 128 one-bit states.
    template <class Move> static StateMap of(Move&& move) {
        StateMap m;
        for (std::size_t bit = 0; bit < 128; ++bit) {
            State unit{};
            unit[bit / 32] = std::uint32_t{1} << (bit % 32);
            Generator g = Generator::from_state(unit);
            move(g);
            m.columns_[bit] = g.state();
        }
        return m;
    }

    State operator()(const State& state) const;
    // This map applied after first.
    StateMap after(const StateMap& first) const;

    friend bool operator==(const StateMap&, const StateMap&) = default;

private:
    std::array<State, 128> columns_{};
};

// The generator as times calls of jump() leave it, in at most 64 map applications instead of 128 steps per jump.
Generator jumped(Generator generator, std::uint64_t times);

} // namespace tools
