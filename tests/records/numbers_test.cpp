/*
 * Pins the number helpers that file contents depend on: rounding of halves to the even neighbour,
 * day numbers counted from 30 December 1899, and little-endian encodings.
 */
#include "records/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace records;

TEST(Numbers, RoundHalfEven) {
    const std::pair<double, double> cases[] = {{0.5, 0},     {1.5, 2}, {2.5, 2}, {-0.5, 0},  {-1.5, -2}, {100.5, 100},
                                               {100.6, 101}, {4.6, 5}, {4.4, 4}, {-2.5, -2}, {3.0, 3}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(round_half_even(in), out) << in;
    }
    // NaN is unequal to itself, so it needs isnan.
    EXPECT_TRUE(std::isnan(round_half_even(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(round_half_even(-INFINITY), -INFINITY);
}

TEST(Numbers, DayNumbers) {
    EXPECT_EQ(day_number(1899, 12, 30), 0);
    EXPECT_EQ(day_number(1900, 1, 1), 2);
    EXPECT_EQ(day_number(2000, 1, 1), 36526);
    EXPECT_EQ(day_number(2026, 12, 22), 46378);
}

TEST(Numbers, LittleEndianEncodings) {
    char bytes[8];
    write_int16(bytes, -2);
    EXPECT_EQ(std::string(bytes, 2), std::string("\xFE\xFF", 2));
    EXPECT_EQ(read_int16(bytes), -2);
    write_double(bytes, 46378.0);
    // '@' is byte 0x40; the explicit length keeps the leading zero bytes in the string.
    EXPECT_EQ(std::string(bytes, 8), std::string("\0\0\0\0@\xA5\xE6@", 8));
    EXPECT_EQ(read_double(bytes), 46378.0);
}
