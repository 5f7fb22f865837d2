// Number rules shared by every part of the program: rounding to the nearest whole number and day numbers.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace records {

// Nearest whole number, a half going to the even neighbour. Infinities and NaN come back unchanged.
double round_half_even(double value);

// Day numbers count days from 1899-12-30, day 0, the fraction being the time of day: the stored dates, "today"
// and "now" all are one.
inline constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / std::chrono::December / 30};

// The day number of a calendar date, time of day 0.
double day_number(int year, unsigned month, unsigned day);

struct CalendarDate {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};
// The calendar day of a day number; nothing for a value that is no day of the years 1 to 9999.
std::optional<CalendarDate> calendar_date(double day_number);

// Little-endian helpers for the stored numbers.
std::int16_t read_int16(const char* source);
void write_int16(char* target, std::int16_t value);
double read_double(const char* source);
void write_double(char* target, double value);

} // namespace records
