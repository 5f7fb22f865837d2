/*
 * Runs a due check, a backup and a clean-up in that order, each able to end the run early. The
 * same folder id goes into the due check and the choice of old archives.
 */
#include "backups/automatic.h"

#include "backups/backup.h"
#include "backups/file_steps.h"
#include "backups/policy.h"

namespace backups {

AutomaticResult automatic_backup(const records::Folder& folder, const std::filesystem::path& backup_folder, double now,
                                 const std::stop_token& stop) {
    AutomaticResult result;
    const records::Folder target(backup_folder);
    const std::string id = folder_id(folder);
    try {
        if (!backup_due(records::present_files(target, "."), id, now)) {
            return result;
        }
    } catch (const records::FileError& error) {
        result.error = Error::file_system(error, records::utf8_path(backup_folder));
        return result;
    }
    BackupResult backup = make_backup(folder, backup_folder, now, stop);
    // No error and an empty archive means a stop or a folder without program files; the result
    // then stays ok with made false.
    if (!backup.ok() || backup.archive.empty()) {
        result.error = std::move(backup.error);
        result.stopped = backup.stopped;
        return result;
    }
    result.made = true;
    result.archive = backup.archive;
    if (stop.stop_requested()) {
        return result;
    }
    // The old archives go only once the new one is verified; a failure to remove one is told, and the rest stay.
    try {
        // Listed afresh, so the new archive counts in the choice.
        for (const std::string& name : backups_to_remove(records::present_files(target, "."), id)) {
            records::remove_file(target, name);
            result.removed.push_back(name);
        }
    } catch (const records::FileError& error) {
        // A failed listing carries the path "."; the message then names the backup folder itself,
        // otherwise the archive in it.
        const bool listing = error.path() == ".";
        result.error =
            Error::file_system(error, records::utf8_path(listing ? backup_folder : backup_folder / error.path()));
    }
    return result;
}

} // namespace backups
