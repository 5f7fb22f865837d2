// Backing up a working folder: one ZIP archive of its program files (program_files.h) with their relative names
// and modification times, built in memory, written under a temporary name in the target folder, flushed, renamed
// into place, then read back, checked as a restore would check it and compared file by file with the folder.
// Only then is the backup done.
#pragma once

#include "archive/member.h"
#include "backups/error.h"
#include "records/file_system.h"

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace backups {

struct BackupResult {
    std::optional<Error> error;
    std::filesystem::path archive;  // the archive written; empty when the folder holds no program file
    std::vector<std::string> files; // the program files it holds, in the program's form, sorted
    bool stopped = false;           // a stop was asked for: no error, no archive
    bool ok() const { return !error; }
};

// The working folder's short id (location.h) from its full path.
std::string folder_id(const records::Folder& folder);

// Writes the archive backup_file_name(folder_id(folder), backup_time(now)) into target_folder, made when
// missing; now is the local date and time as a day number. An archive of that name already there is kept, and
// the new one takes the next free copy of that second. A folder without program files is not backed up: no
// archive, no error. Any failure leaves no archive behind. A stop asked for through stop is seen between files and
// between the steps; the backup then ends with stopped and leaves no archive behind either, unless it had already been
// verified.
BackupResult make_backup(const records::Folder& folder, const std::filesystem::path& target_folder, double now,
                         const std::stop_token& stop = {});

// The same archive written to the file the member named, replacing it whole through the one door of whole files
// (records/file_replacement.h): verified as staged before it takes the file's place, so that the file is the old
// one or the new verified archive. A target that is not an ordinary file (a link, a device, a pipe) is refused.
BackupResult make_backup_file(const records::Folder& folder, const std::filesystem::path& target_file,
                              const std::stop_token& stop = {});

struct ArchiveContents {
    std::optional<Error> error;
    std::vector<archive::Member> files; // in the archive's order; empty on an error
    bool ok() const { return !error; }
};

// Reads a backup archive whole and checks it: every entry a program file or one of the folders keys/ and
// clients/, safe names, no links, no duplicates, sizes within the formats' limits, CRC-32 of every file, at least
// one file. Nothing is written.
ArchiveContents read_backup_archive(const std::filesystem::path& archive_file);
// The same checks on archive bytes in memory; an error's path is left empty.
ArchiveContents check_backup_archive(std::string_view bytes);

} // namespace backups
