// The potential profit calculator: a random simulation of a network grown from a starting number of clients.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

inline constexpr std::array<std::int64_t, 7> kCalculatorPrices = {10, 20, 40, 80, 160, 320, 640};
inline constexpr std::int64_t kMostStartingClients = 100;
inline constexpr std::int64_t kFewestStartingClients = -32768;

struct Simulation {
    std::array<std::int64_t, 7> counts{};
    std::array<std::int64_t, 7> amounts{};
    std::int64_t total = 0;
};

// Clients one client brings into the next level for a draw r in [0, 1): 1..6.
inline int new_clients(float r) {
    const int n = 1 + static_cast<int>(6.0 * static_cast<double>(r));
    return n > 6 ? 6 : n;
}

// Uniform single-precision numbers in [0, 1); 24 random bits, so 1.0 can never come out.
class Generator {
public:
    explicit Generator(std::uint64_t seed);
    static Generator from_clock();
    std::uint32_t next_bits() {
        // xoshiro128** by Blackman and Vigna.
        const std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint32_t t = state_[1] << 9;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 11);
        return result;
    }
    float operator()() { return static_cast<float>(next_bits() >> 8) * 0x1p-24f; }

private:
    static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::array<std::uint32_t, 4> state_{};
};

// draw() gives r in [0, 1). Exactly as many draws as the sum of level counts 1..6 (counts below 1 draw nothing).
template <class Draw> Simulation simulate(std::int64_t starting, Draw&& draw) {
    Simulation s;
    s.counts[0] = starting;
    for (std::size_t k = 0; k + 1 < s.counts.size(); ++k) {
        std::int64_t next = 0;
        for (std::int64_t i = 0; i < s.counts[k]; ++i) {
            next += new_clients(draw());
        }
        s.counts[k + 1] = next;
    }
    for (std::size_t k = 0; k < s.counts.size(); ++k) {
        s.amounts[k] = s.counts[k] * kCalculatorPrices[k] - kCalculatorPrices[k];
        s.total += s.amounts[k];
    }
    return s;
}

// Nine lines, CR LF between them: "Level k: <count> clients = <amount>$", an empty line, "Total  : <total>$".
std::string result_text(const Simulation& s);

// The starting quantity from the text the member typed: a decimal number with optional sign and surrounding spaces,
// rounded half to even. Empty text, text that is no number, and values outside -32768..100 give nothing.
std::optional<std::int64_t> parse_quantity(std::string_view text);

} // namespace tools
