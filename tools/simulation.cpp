#include "tools/simulation.h"

#include "records/numbers.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace tools {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

Generator::Generator(std::uint64_t seed) {
    for (std::size_t i = 0; i < state_.size(); i += 2) {
        const std::uint64_t word = splitmix(seed);
        state_[i] = static_cast<std::uint32_t>(word);
        state_[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
}

std::uint64_t clock_seed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

Generator Generator::from_clock() {
    return Generator(clock_seed());
}

Generator Generator::from_state(const State& state) {
    Generator g;
    g.state_ = state;
    return g;
}

void Generator::jump() {
    // The authors' jump polynomial for xoshiro128**: the sum over GF(2) of the states at its set bits.
    static constexpr std::array<std::uint32_t, 4> kJump = {0x8764000b, 0xf542d2d3, 0x6fa035c3, 0x77f2db5b};
    State sum{};
    for (const std::uint32_t word : kJump) {
        for (int b = 0; b < 32; ++b) {
            if (word & (std::uint32_t{1} << b)) {
                for (std::size_t i = 0; i < sum.size(); ++i) {
                    sum[i] ^= state_[i];
                }
            }
            next_bits();
        }
    }
    state_ = sum;
}

void price(Simulation& s) {
    s.total = 0;
    for (std::size_t k = 0; k < s.counts.size(); ++k) {
        s.amounts[k] = s.counts[k] * kCalculatorPrices[k] - kCalculatorPrices[k];
        s.total += s.amounts[k];
    }
}

namespace {
// Clients beyond the first one that every draw brings: 0..5, unsigned so that summing it widens for free.
std::uint64_t more_clients(Generator& g) {
    return static_cast<std::uint32_t>(new_clients_of_draw(g.next_draw()) - 1);
}
} // namespace

Simulation simulate(std::int64_t starting, Generator& generator) {
    Generator g = generator; // a local copy, so that the state can stay in registers through the loop
    Simulation s;
    s.counts[0] = starting;
    for (std::size_t k = 0; k + 1 < s.counts.size(); ++k) {
        const std::int64_t n = s.counts[k];
        if (n < 1) {
            break; // every deeper count stays 0
        }
        // Four draws a turn: the loop's own count and test would otherwise cost as much as the mapping.
        std::uint64_t more = 0;
        std::int64_t i = 0;
        for (; i + 4 <= n; i += 4) {
            more += more_clients(g);
            more += more_clients(g);
            more += more_clients(g);
            more += more_clients(g);
        }
        for (; i < n; ++i) {
            more += more_clients(g);
        }
        s.counts[k + 1] = n + static_cast<std::int64_t>(more);
    }
    generator = g;
    price(s);
    return s;
}

std::string result_text(const Simulation& s) {
    std::string text;
    for (std::size_t k = 0; k < s.counts.size(); ++k) {
        text += "Level " + std::to_string(k + 1) + ": " + std::to_string(s.counts[k]) +
                " clients = " + std::to_string(s.amounts[k]) + "$\r\n";
    }
    text += "\r\nTotal  : " + std::to_string(s.total) + "$";
    return text;
}

std::optional<std::uint64_t> parse_seed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> parse_quantity(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Plain decimal notation only: digits with at most one point, at least one digit.
    bool seen_digit = false;
    bool seen_point = false;
    for (const char c : digits) {
        if (c >= '0' && c <= '9') {
            seen_digit = true;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seen_digit) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or so close to zero that it underflows.
        const auto whole = digits.substr(0, digits.find('.'));
        value = whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : HUGE_VAL;
    } else if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const double rounded = records::round_half_even(negative ? -value : value);
    if (rounded > static_cast<double>(kMostStartingClients) || rounded < static_cast<double>(kFewestStartingClients)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

} // namespace tools
