// The floor of the calculator and the projection: bare xoshiro128** draws, written here from the generator's
// published definition and not taken from the program, the state filled from splitmix64 of a seed.
#pragma once

#include <cstdint>

namespace bench {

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

} // namespace bench
