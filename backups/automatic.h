// The automatic backup: at most one a day into the backup folder (location.h, or one the member chose), then
// the retention rule of policy.h on the folder's own archives there.
#pragma once

#include "backups/error.h"
#include "records/file_system.h"

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace backups {

struct AutomaticResult {
    std::optional<Error> error; // a failed backup, or (with made) a failure to remove an old archive
    bool made = false;          // false: one was made today already, the folder has no program file, or an error
    std::filesystem::path archive;
    std::vector<std::string> removed; // old archives removed by the retention rule
    bool stopped = false;             // a stop was asked for before the backup was verified: no archive
    bool ok() const { return !error; }
};

// now: the local date and time as a day number. stop: as make_backup takes it; old archives are removed only when
// no stop has been asked for.
AutomaticResult automatic_backup(const records::Folder& folder, const std::filesystem::path& backup_folder, double now,
                                 const std::stop_token& stop = {});

} // namespace backups
