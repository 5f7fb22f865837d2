#include "records/numbers.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>

namespace records {

double round_half_even(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5) {
        return lower;
    }
    if (diff > 0.5) {
        return lower + 1.0;
    }
    // Only an exact half gets here: 2.5 gives 2, 3.5 gives 4, and -2.5, with lower = -3, gives -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double day_number(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    return static_cast<double>((date - kDayZero).count());
}

std::optional<CalendarDate> calendar_date(double day_number) {
    using namespace std::chrono;
    constexpr auto kFirst = sys_days{year{1} / January / 1} - kDayZero;
    constexpr auto kLast = sys_days{year{9999} / December / 31} - kDayZero;
    if (!std::isfinite(day_number)) {
        return std::nullopt;
    }
    const double day = std::floor(day_number);
    if (day < static_cast<double>(kFirst.count()) || day > static_cast<double>(kLast.count())) {
        return std::nullopt;
    }
    const year_month_day date{kDayZero + days{static_cast<days::rep>(day)}};
    return CalendarDate{static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                        static_cast<unsigned>(date.day())};
}

std::int16_t read_int16(const char* source) {
    // Without the unsigned step a byte such as 0xFF could widen to a negative int and overwrite
    // the high half.
    const auto lo = static_cast<unsigned char>(source[0]);
    const auto hi = static_cast<unsigned char>(source[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void write_int16(char* target, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    target[0] = static_cast<char>(bits & 0xFF);
    target[1] = static_cast<char>(bits >> 8);
}

double read_double(const char* source) {
    std::uint64_t bits = 0;
    // Runs from the last byte down, so that source[7] ends in the top eight bits.
    for (int i = 7; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(source[i]);
    }
    return std::bit_cast<double>(bits);
}

void write_double(char* target, double value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        target[i] = static_cast<char>(bits & 0xFF);
        bits >>= 8;
    }
}

} // namespace records
