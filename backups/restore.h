// Restoring a working folder from a backup archive. The whole archive is read and checked first: as an archive
// (backup.h) and as a folder, its files by the rules of a sound one (health/restorable.h); an archive that fails any
// check changes nothing. The plan says, before anything is written, what the restore would add, replace and remove.
// Then the folder is backed up as it is (the safety backup), and its program files are made exactly those of the
// archive, as one operation that a failure, a kill or a power cut leaves as before or as after
// (workflow/restoring.h): files the archive lacks are removed, which the safety backup still holds.
//
// Whoever opened the working folder as a writer (workflow/opening.h) calls restore_backup; it takes no lock itself.
#pragma once

#include "backups/backup.h"
#include "backups/error.h"
#include "messages/message.h"
#include "records/file_system.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backups {

struct RestorePlan {
    std::optional<Error> error; // the archive could not be read, or was refused (Archive, Unsound)
    std::filesystem::path archive;
    ArchiveContents contents;
    // What the restore changes, in the catalogue's terms, the safety backup's folder last: the details of the
    // question asked before it (RestoreQuestion, RestoreChanges).
    std::vector<messages::Message> changes;
    bool ok() const { return !error; }
};

// Reads and checks the archive, and compares it with the folder; nothing is written. safety_folder: where the
// safety backup would go.
RestorePlan plan_restore(const records::Folder& folder, const std::filesystem::path& archive_file,
                         const std::filesystem::path& safety_folder);

struct RestoreResult {
    std::optional<Error> error;
    // The safety backup of the folder as it was; empty when it held no program file (or on an error before it).
    std::filesystem::path safety_backup;
    std::vector<std::string> files; // the program files now in the folder, in the program's form
    bool ok() const { return !error; }
};

// safety_folder: where the safety backup goes (made when missing); now: the local date and time as a day number.
RestoreResult restore_backup(const records::Folder& folder, const RestorePlan& plan,
                             const std::filesystem::path& safety_folder, double now);
// Both at once, the member's word taken as given.
RestoreResult restore_backup(const records::Folder& folder, const std::filesystem::path& archive_file,
                             const std::filesystem::path& safety_folder, double now);

} // namespace backups
