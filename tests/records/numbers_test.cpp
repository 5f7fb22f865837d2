/*
 * Checks rounding, day numbers, byte encodings and calendar dates against fixed values. The tests
 * share no state, so their order does not matter. The date test builds several of its inputs with
 * day_number, so a change there can surface in both date tests.
 */
#include "records/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace records;

TEST(Numbers, RoundHalfEven) {
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2; other values go to the
    // nearest whole number, as 100.6 to 101.
    const std::pair<double, double> cases[] = {{0.5, 0},     {1.5, 2}, {2.5, 2}, {-0.5, 0},  {-1.5, -2}, {100.5, 100},
                                               {100.6, 101}, {4.6, 5}, {4.4, 4}, {-2.5, -2}, {3.0, 3}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(round_half_even(in), out) << in;
    }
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
    // 46378.0 is 0x40E6A54000000000, stored lowest byte first; @ is 0x40. The length is given
    // because the text begins with zero bytes, at which a plain literal would end.
    EXPECT_EQ(std::string(bytes, 8), std::string("\0\0\0\0@\xA5\xE6@", 8));
    EXPECT_EQ(read_double(bytes), 46378.0);
}

TEST(Numbers, CalendarDatesOfDayNumbers) {
    const double today = day_number(2026, 12, 22);
    struct Case {
        double day;
        std::optional<CalendarDate> date;
    };
    // Both ends of the range, years 1 and 9999, are tried with the day just beyond, which gives no
    // date. A fraction of a day is dropped.
    const Case cases[] = {
        {0, CalendarDate{1899, 12, 30}},
        {2, CalendarDate{1900, 1, 1}},
        {-1, CalendarDate{1899, 12, 29}},
        {25569, CalendarDate{1970, 1, 1}},
        {today, CalendarDate{2026, 12, 22}},
        {today + 0.75, CalendarDate{2026, 12, 22}},
        {day_number(2024, 2, 29), CalendarDate{2024, 2, 29}},
        {day_number(9999, 12, 31), CalendarDate{9999, 12, 31}},
        {day_number(9999, 12, 31) + 1, std::nullopt},
        {day_number(1, 1, 1), CalendarDate{1, 1, 1}},
        {day_number(1, 1, 1) - 1, std::nullopt},
        {std::nan(""), std::nullopt},
        {1e300, std::nullopt},
        {-HUGE_VAL, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calendar_date(c.day), c.date) << c.day;
    }
}
