// Number rules shared by every part of the program: rounding to the nearest whole number and day numbers.
#pragma once

#include <cstdint>

namespace records {

// Nearest whole number, a half going to the even neighbour. Infinities and NaN come back unchanged.
double round_half_even(double value);

// Days since 1899-12-30 for a calendar date, time of day 0.
double day_number(int year, unsigned month, unsigned day);

// Little-endian helpers for the stored numbers.
std::int16_t read_int16(const char* source);
void write_int16(char* target, std::int16_t value);
double read_double(const char* source);
void write_double(char* target, double value);

} // namespace records
