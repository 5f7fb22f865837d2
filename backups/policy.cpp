/*
 * Names backup archives by folder id and time, reads those names back, and decides from names
 * alone whether a backup is due and which archives go. backup_file_name and parse_backup_file_name
 * must stay exact counterparts, since the due test and the retention see only what the parser
 * accepts. Days are day numbers throughout and become calendar dates only for names and weeks.
 */
#include "backups/policy.h"

#include "records/numbers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

namespace backups {
namespace {

namespace chr = std::chrono;

// The system clock's days count from 1970-01-01.
constexpr std::int64_t kDay1970 = (chr::sys_days{} - records::kDayZero).count();
constexpr std::int64_t kFirstDay = 2;      // 1900-01-01
constexpr std::int64_t kLastDay = 2958465; // 9999-12-31
constexpr std::string_view kPrefix = "ladderwise-";
constexpr std::string_view kSuffix = ".zip";
constexpr std::string_view kLeftover = ".tmp~";

chr::year_month_day date_of(std::int64_t day) {
    return chr::year_month_day(chr::sys_days(chr::days(day - kDay1970)));
}

// The ISO weekday runs from Monday 1 to Sunday 7. Day 8, Sunday 1900-01-07, gives 8 - 6 = 2, which
// is Monday 1900-01-01, so all days of a week share one number.
std::int64_t monday_of(std::int64_t day) {
    const unsigned weekday = chr::weekday(chr::sys_days(chr::days(day - kDay1970))).iso_encoding(); // Monday 1
    return day - static_cast<std::int64_t>(weekday - 1);
}

// The caller must make sure that at + count lies within text and that count is small enough for an
// int; the calls here read at most six digits. On false, value holds only the digits read so far.
bool digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

BackupTime backup_time(double now) {
    // The finite test comes first because NaN would pass both range comparisons and reach the
    // conversion to an integer. Either infinity is taken as the first day too.
    if (!std::isfinite(now) || now < static_cast<double>(kFirstDay)) {
        return {kFirstDay, 0};
    }
    if (now >= static_cast<double>(kLastDay + 1)) {
        return {kLastDay, 86399};
    }
    const double day = std::floor(now);
    // Rounding can reach the next midnight: a fraction of 0.999999 is 86399.91 seconds and rounds
    // to 86400. The cap at 86399 keeps it on its own day.
    const long long second = std::llround((now - day) * 86400.0);
    return {static_cast<std::int64_t>(day), static_cast<int>(std::min(second, 86399LL))};
}

// Day 2, second 3661 and copy 2 with the id "0123abcd" give
// "ladderwise-0123abcd-1900-01-01-010101-2.zip". The first copy carries no number.
std::string backup_file_name(std::string_view folder_id, BackupTime time) {
    const auto date = date_of(time.day);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "-%04d-%02u-%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.second / 3600,
                  time.second / 60 % 60, time.second % 60);
    const std::string copy = time.copy > 1 ? "-" + std::to_string(time.copy) : std::string();
    return std::string(kPrefix) + std::string(folder_id) + stamp + copy + std::string(kSuffix);
}

std::optional<BackupTime> parse_backup_file_name(std::string_view name, std::string_view folder_id) {
    // "-YYYY-MM-DD-HHMMSS" after the id
    constexpr std::size_t kStamp = 18;
    const std::size_t head = kPrefix.size() + folder_id.size();
    // The length is tested first, so that the fixed positions read below all lie inside the name
    // and the length of the tail cannot wrap below zero.
    if (name.size() < head + kStamp + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
        name.substr(kPrefix.size(), folder_id.size()) != folder_id || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    // Nothing, or "-<copy>" from 2 on in decimal without leading zeros, between the stamp and ".zip".
    const std::string_view tail = name.substr(head + kStamp, name.size() - head - kStamp - kSuffix.size());
    int copy = 1;
    if (!tail.empty()) {
        // At most seven characters means at most six digits, which fit an int. "-1" and "-02" are
        // refused, so each copy has just one spelling and a parsed name is the one
        // backup_file_name would write.
        if (tail.size() < 2 || tail.size() > 7 || tail[0] != '-' || tail[1] == '0' ||
            !digits(tail, 1, tail.size() - 1, copy) || copy < 2) {
            return std::nullopt;
        }
    }
    const std::string_view stamp = name.substr(head, kStamp);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (stamp[0] != '-' || stamp[5] != '-' || stamp[8] != '-' || stamp[11] != '-' || !digits(stamp, 1, 4, year) ||
        !digits(stamp, 6, 2, month) || !digits(stamp, 9, 2, day) || !digits(stamp, 12, 2, hour) ||
        !digits(stamp, 14, 2, minute) || !digits(stamp, 16, 2, second) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const chr::year_month_day date{chr::year(year), chr::month(static_cast<unsigned>(month)),
                                   chr::day(static_cast<unsigned>(day))};
    // Must come before the conversion below, which would carry a date such as 30 February over
    // into March instead of failing.
    if (!date.ok() || year < 1900) {
        return std::nullopt;
    }
    const std::int64_t number = chr::sys_days(date).time_since_epoch().count() + kDay1970;
    return BackupTime{number, hour * 3600 + minute * 60 + second, copy};
}

bool backup_due(const std::vector<std::string>& names, std::string_view folder_id, double today) {
    const std::int64_t day = backup_time(today).day;
    // Compares days only, so any archive of the folder from today counts, whatever its second or
    // copy. With no names at all a backup is due.
    return std::none_of(names.begin(), names.end(), [&](const std::string& name) {
        const auto time = parse_backup_file_name(name, folder_id);
        return time && time->day == day;
    });
}

// Sorts the folder's archives newest first and lets each be kept by the daily rule, the weekly
// rule or both. With one archive a day for 40 days up to a Sunday, the daily rule keeps that
// Monday to Sunday, the weekly rule keeps that Sunday and the three before it, and 10 remain.
// Names that do not parse are passed over.
std::vector<std::string> backups_to_remove(const std::vector<std::string>& names, std::string_view folder_id) {
    std::vector<std::pair<BackupTime, std::string>> archives;
    std::vector<std::string> removed;
    for (const std::string& name : names) {
        if (const auto time = parse_backup_file_name(name, folder_id)) {
            // A leftover is listed whatever its age, but only if the name without ".tmp~" is
            // itself an archive name of this folder.
            archives.emplace_back(*time, name);
        } else if (name.size() > kLeftover.size() && name.substr(name.size() - kLeftover.size()) == kLeftover &&
                   parse_backup_file_name(std::string_view(name).substr(0, name.size() - kLeftover.size()),
                                          folder_id)) {
            removed.push_back(name);
        }
    }
    // Compares day, then second, then copy, in the order of the fields of BackupTime; reordering
    // those fields would change which archives are kept.
    std::sort(archives.begin(), archives.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::set<std::int64_t> days, weeks;
    for (const auto& [time, name] : archives) {
        bool keep = false;
        // A day already counted keeps all its archives, even when the set is full; only an eighth
        // different day is turned away.
        if (days.count(time.day) || static_cast<int>(days.size()) < kDailyBackupsKept) {
            days.insert(time.day);
            keep = true;
        }
        // Newest first: the first archive of a week seen is that week's newest.
        const std::int64_t week = monday_of(time.day);
        // Tested even when the daily rule has kept the archive, so the weeks are counted from the
        // newest archive on and not from where the daily ones end.
        if (!weeks.count(week) && static_cast<int>(weeks.size()) < kWeeklyBackupsKept) {
            weeks.insert(week);
            keep = true;
        }
        if (!keep) {
            removed.push_back(name);
        }
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

} // namespace backups
