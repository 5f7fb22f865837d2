/*
 * Turns the system clock's local time into a day number, with the time of day as its fraction when
 * asked for.
 */
#include "cli/local_time.h"

#include "records/numbers.h"

#include <ctime>

namespace cli {

namespace {
std::tm local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    return parts;
}

double day_of(const std::tm& parts) {
    // tm counts years from 1900 and months from 0: 5 March 2024 arrives as 124, 2, 5.
    return records::day_number(parts.tm_year + 1900, static_cast<unsigned>(parts.tm_mon + 1),
                               static_cast<unsigned>(parts.tm_mday));
}
} // namespace

double local_today() {
    return day_of(local_time());
}

double local_now() {
    // One reading serves both date and time, so midnight cannot fall between them. 18:00:00 adds
    // 64800 / 86400 = 0.75.
    const std::tm parts = local_time();
    return day_of(parts) + (parts.tm_hour * 3600.0 + parts.tm_min * 60.0 + parts.tm_sec) / 86400.0;
}

} // namespace cli
