// Restoring a working folder from a backup archive. The whole archive is read and checked first (backup.h); an
// archive that fails any check changes nothing. Then the folder is backed up as it is (the safety backup), and
// its program files are made exactly those of the archive: files the archive lacks are removed, which the safety
// backup still holds.
//
// Every new file is first written and flushed under a temporary name "<file>.new~"; only then are the old program
// files moved aside to "<file>.old~" and the new ones renamed into place. A failing call at any step puts every
// old file back and removes every new one, so the folder is as it was; the old files are removed only once all
// new ones are in place, and a failure to remove one then leaves a "<file>.old~" behind, not a wrong folder, which
// the next start removes. After a kill or a power cut the next start's recovery (workflow/recovery.h) undoes a
// restore that had not yet moved every old file aside and finishes one that had.
//
// Whoever holds the working folder's lock calls restore_backup; it takes no lock itself.
#pragma once

#include "backups/backup.h"
#include "backups/error.h"
#include "records/file_system.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backups {

struct RestoreResult {
    std::optional<Error> error;
    // The safety backup of the folder as it was; empty when it held no program file (or on an error before it).
    std::filesystem::path safety_backup;
    std::vector<std::string> files; // the program files now in the folder, in the program's form
    bool ok() const { return !error; }
};

// safety_folder: where the safety backup goes (made when missing); now: the local date and time as a day number.
RestoreResult restore_backup(const records::Folder& folder, const std::filesystem::path& archive_file,
                             const std::filesystem::path& safety_folder, double now);

} // namespace backups
