// The automatic backup policy as pure functions of file names and the time: the names of backup archives, whether
// one is due, and which old ones go.
//
// An archive is named "ladderwise-<id>-YYYY-MM-DD-HHMMSS.zip": the working folder's short id (location.h) and the
// local date and time it was made; a second archive made within the same second is "...-HHMMSS-2.zip", a third
// "-3", and so on, so that no backup ever takes the name of another. Only names of exactly this form with the folder's
// own id are ours; nothing else in a backup folder is ever removed, so folders of several working folders may share one
// backup folder.
//
// Retention keeps
// - daily: every archive of the 7 most recent days that have an archive (normally one a day; a restore adds its
//   safety backup), counted over the days with archives, so that a pause in use never empties the folder;
// - weekly: the newest archive of each of the 4 most recent ISO weeks (Monday to Sunday) that have an archive;
// and removes the folder's other archives, and leftovers "<archive name>.tmp~" of an interrupted write.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backups {

inline constexpr int kDailyBackupsKept = 7;
inline constexpr int kWeeklyBackupsKept = 4;

// When an archive was made: a day number (days since 1899-12-30) and the second of that day.
struct BackupTime {
    std::int64_t day = 0;
    int second = 0;
    int copy = 1; // the how-manieth archive of the folder made within that second
    auto operator<=>(const BackupTime&) const = default;
};

// now: the local date and time as a day number, the time of day as the fraction. Times outside the years 1900
// to 9999 are taken as the nearest end of that range.
BackupTime backup_time(double now);
std::string backup_file_name(std::string_view folder_id, BackupTime time);
// The time in the name when it is one of the folder's archives, nothing otherwise.
std::optional<BackupTime> parse_backup_file_name(std::string_view name, std::string_view folder_id);

// At most one automatic backup a day: due unless one of the names is an archive of the folder made on today's date.
bool backup_due(const std::vector<std::string>& names, std::string_view folder_id, double today);

// The names to remove after a backup, sorted.
std::vector<std::string> backups_to_remove(const std::vector<std::string>& names, std::string_view folder_id);

} // namespace backups
