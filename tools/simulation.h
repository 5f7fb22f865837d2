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

// The same number in integers for a draw of 24 bits d (0 <= d < 2^24), which the generator turns into
// r = d * 2^-24: r is exact in a float and 6 * r exact in a double, so the whole part of 6 * r is (6 * d) >> 24.
constexpr int new_clients_of_draw(std::uint32_t draw) {
    return 1 + static_cast<int>((draw * 6u) >> 24);
}

// A seed from the clock, as every calculator run takes one.
std::uint64_t clock_seed();

// Uniform single-precision numbers in [0, 1); 24 random bits, so 1.0 can never come out.
class Generator {
public:
    using State = std::array<std::uint32_t, 4>;
    // The four state words from two splitmix64 outputs of the seed, low word first.
    explicit Generator(std::uint64_t seed);
    static Generator from_clock();
    static Generator from_state(const State& state);
    const State& state() const { return state_; }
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
    // The 24 bits a draw is made of: the high ones, the better ones of xoshiro128**.
    std::uint32_t next_draw() { return next_bits() >> 8; }
    float operator()() { return static_cast<float>(next_draw()) * 0x1p-24f; }
    // The state 2^64 draws on, by the generator authors' jump polynomial: 2^64 streams that never overlap.
    void jump();
    friend bool operator==(const Generator&, const Generator&) = default;

private:
    Generator() = default;
    static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::array<std::uint32_t, 4> state_{};
};

// Fills in the level amounts and the total from the counts.
void price(Simulation& s);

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
    price(s);
    return s;
}

// The same run with the program's generator, mapping each draw in integers (new_clients_of_draw): the same
// draws and the same counts as the template above gives for it, at the cost of little more than the draws.
Simulation simulate(std::int64_t starting, Generator& generator);

// Nine lines, CR LF between them: "Level k: <count> clients = <amount>$", an empty line, "Total  : <total>$".
std::string result_text(const Simulation& s);

// The starting quantity from the text the member typed: a decimal number with optional sign and surrounding spaces,
// rounded half to even. Empty text, text that is no number, and values outside -32768..100 give nothing.
std::optional<std::int64_t> parse_quantity(std::string_view text);

// A seed as the member gives it: a decimal number of 64 bits, with surrounding spaces or none; nothing for anything
// else, a sign included.
std::optional<std::uint64_t> parse_seed(std::string_view text);

} // namespace tools
