// The automatic backup policy: archive names and times, one backup a day, and what the retention rule keeps.
#include "backups/policy.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace backups;

namespace {

constexpr const char* kId = "0123abcd";

std::string own(const std::string& stamp) {
    return std::string("ladderwise-") + kId + "-" + stamp + ".zip";
}

// "YYYY-MM-DD-080000" for count days from the given date on.
std::vector<std::string> days(std::chrono::year_month_day first, int count, const char* time = "080000") {
    std::vector<std::string> stamps;
    for (int i = 0; i < count; ++i) {
        const std::chrono::year_month_day day{std::chrono::sys_days(first) + std::chrono::days(i)};
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u-", static_cast<int>(day.year()),
                      static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
        stamps.push_back(text + std::string(time));
    }
    return stamps;
}

using std::chrono::March;
using std::chrono::year;

} // namespace

struct NameCase {
    double now;
    const char* name;
};

const NameCase kNames[] = {
    {45352.0, "ladderwise-0123abcd-2024-03-01-000000.zip"},
    {45352.0 + 8.5 / 24, "ladderwise-0123abcd-2024-03-01-083000.zip"},
    {45352.0 + 86399.0 / 86400, "ladderwise-0123abcd-2024-03-01-235959.zip"},
    {45352.0 + 0.9999999, "ladderwise-0123abcd-2024-03-01-235959.zip"}, // never the next day's 00:00:00
    {45351.5, "ladderwise-0123abcd-2024-02-29-120000.zip"},
    {45656.25, "ladderwise-0123abcd-2024-12-30-060000.zip"},
    {2.0, "ladderwise-0123abcd-1900-01-01-000000.zip"},
    {-5.0, "ladderwise-0123abcd-1900-01-01-000000.zip"},
    {std::numeric_limits<double>::quiet_NaN(), "ladderwise-0123abcd-1900-01-01-000000.zip"},
    {1e12, "ladderwise-0123abcd-9999-12-31-235959.zip"},
};

class BackupNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(BackupNames, CarryTheFolderIdAndTheLocalTimeAndReadBack) {
    const NameCase& c = GetParam();
    const BackupTime time = backup_time(c.now);
    EXPECT_EQ(backup_file_name(kId, time), c.name);
    EXPECT_EQ(parse_backup_file_name(c.name, kId), time);
}

INSTANTIATE_TEST_SUITE_P(Table, BackupNames, ::testing::ValuesIn(kNames));

TEST(BackupNames, OnlyExactNamesWithTheFolderIdAreOurs) {
    for (const char* name : {
             "ladderwise-0123abce-2024-03-01-083000.zip",      // another folder's
             "Ladderwise-0123abcd-2024-03-01-083000.zip",      // case differs
             "ladderwise-0123abcd-2024-02-30-083000.zip",      // no such date
             "ladderwise-0123abcd-2024-03-01-240000.zip",      // no such time
             "ladderwise-0123abcd-2024-03-01-086000.zip",      // no such minute
             "ladderwise-0123abcd-2024-3-01-083000.zip",       // short field
             "ladderwise-0123abcd-2024-03-01-083000.zip.tmp~", // a leftover, not an archive
             "ladderwise-0123abcd-2024-03-01-083000.ZIP",
             "ladderwise-0123abcd-2024-03-01-083000.zip.zip",
             "xladderwise-0123abcd-2024-03-01-083000.zip",
             "ladderwise-0123abcd-2024_03_01-083000.zip",
             "ladderwise-0123abcd-+024-03-01-083000.zip",
             "",
         }) {
        EXPECT_FALSE(parse_backup_file_name(name, kId)) << name;
    }
}

struct DueCase {
    const char* what;
    std::vector<std::string> names;
    bool due;
};

class BackupDue : public ::testing::TestWithParam<DueCase> {};

TEST_P(BackupDue, AtMostOneADay) {
    EXPECT_EQ(backup_due(GetParam().names, kId, 45352.0 + 20.0 / 24), GetParam().due); // 2024-03-01 20:00
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackupDue,
    ::testing::Values(DueCase{"none yet", {}, true},
                      DueCase{"one this morning", {own("2024-03-01-080000"), "notes.txt"}, false},
                      DueCase{"one at midnight", {own("2024-03-01-000000")}, false},
                      DueCase{"yesterday's", {own("2024-02-29-235959")}, true},
                      DueCase{"today's of another folder", {"ladderwise-99999999-2024-03-01-080000.zip"}, true},
                      DueCase{"today's leftover of a write", {own("2024-03-01-080000") + ".tmp~"}, true},
                      DueCase{"one dated tomorrow", {own("2024-03-02-080000")}, true}),
    [](const ::testing::TestParamInfo<DueCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

struct RetentionCase {
    const char* what;
    std::vector<std::string> names;   // stamps of own archives, or whole names when they contain ".zip"/"~"
    std::vector<std::string> removed; // the same way
};

std::vector<std::string> names_of(const std::vector<std::string>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item.find('.') == std::string::npos ? own(item) : item);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<RetentionCase> retention_cases() {
    std::vector<RetentionCase> cases;
    cases.push_back({"fewer than seven days: all kept", days(year(2024) / March / 1, 6), {}});

    // Thirty days from Monday 2024-03-04 to Tuesday 2024-04-02: the last seven days (from Wednesday 03-27), and
    // the newest of each of the four newest weeks: 04-02, Sunday 03-31, Sunday 03-24, Sunday 03-17.
    const auto month = days(year(2024) / March / 4, 30);
    std::vector<std::string> removed;
    for (int i = 0; i < 30; ++i) {
        if (i < 23 && i != 13 && i != 20) {
            removed.push_back(month[i]);
        }
    }
    cases.push_back({"thirty days in a row", month, removed});

    auto twice = days(year(2024) / March / 1, 9);
    for (const auto& morning : days(year(2024) / March / 1, 9, "080000")) {
        twice.push_back(morning.substr(0, 11) + "173000"); // a restore's safety backup in the afternoon
    }
    // The seven newest days (03-03 to 03-09) keep both; the newest of the two oldest days' week is 03-03's.
    cases.push_back(
        {"two a day", twice, {"2024-03-01-080000", "2024-03-01-173000", "2024-03-02-080000", "2024-03-02-173000"}});

    // Months apart: the seven newest days with archives stay, although all are more than seven days old.
    cases.push_back(
        {"a long pause",
         {"2023-01-10-080000", "2023-03-10-080000", "2023-05-10-080000", "2023-07-10-080000", "2023-09-10-080000",
          "2023-11-10-080000", "2024-01-10-080000", "2024-03-10-080000", "2024-05-10-080000"},
         {"2023-01-10-080000", "2023-03-10-080000"}});

    // ISO week 1 of 2025 runs from Monday 2024-12-30 to Sunday 2025-01-05: one week across the new year.
    auto new_year = days(year(2025) / std::chrono::January / 20, 7);
    for (const char* stamp : {"2024-12-29-080000", "2024-12-30-080000", "2025-01-02-080000", "2025-01-05-080000"}) {
        new_year.push_back(stamp);
    }
    cases.push_back(
        {"a week across the new year", new_year, {"2024-12-30-080000", "2025-01-02-080000"}}); // 12-29: week 52

    // Eight days: the oldest of the folder's archives goes (its week's newest is 03-03); other names, however
    // old, stay; leftovers of the folder's own writes go.
    auto mixed = days(year(2024) / March / 1, 8);
    for (const char* name :
         {"ladderwise-99999999-2020-01-01-080000.zip", "notes.txt", "2020-01-01.zip",
          "ladderwise-0123abcd-2020-02-30-080000.zip", "ladderwise-0123abcd-2020-01-01-080000.zip.tmp~",
          "ladderwise-99999999-2020-01-01-080000.zip.tmp~", "ladderwise-0123abcd.zip"}) {
        mixed.push_back(name);
    }
    cases.push_back(
        {"other files stay", mixed, {"2024-03-01-080000", "ladderwise-0123abcd-2020-01-01-080000.zip.tmp~"}});
    return cases;
}

void PrintTo(const RetentionCase& c, std::ostream* out) {
    *out << c.what;
}

class Retention : public ::testing::TestWithParam<RetentionCase> {};

TEST_P(Retention, KeepsSevenDailyAndFourWeeklyAndNothingElseOfOurs) {
    EXPECT_EQ(backups_to_remove(names_of(GetParam().names), kId), names_of(GetParam().removed));
}

INSTANTIATE_TEST_SUITE_P(Table, Retention, ::testing::ValuesIn(retention_cases()));
