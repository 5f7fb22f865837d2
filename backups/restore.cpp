#include "backups/restore.h"

#include "backups/program_files.h"
#include "records/file_replacement.h"
#include "records/intent.h"

#include <algorithm>
#include <set>

namespace backups {
namespace {

using records::best_effort;

constexpr const char* kNew = ".new~";
constexpr const char* kOld = ".old~";

struct Placement {
    std::string path; // the program's form
    const std::string* bytes = nullptr;
};

// The folders that hold the program files, each synced once so that what was made, moved or removed in it lasts.
void sync_folders(const records::Folder& folder) {
    records::sync_folder(folder, "");
    for (const char* sub : {"keys", "clients"}) {
        if (records::entry_kind(folder, sub) == records::EntryKind::Folder) {
            records::sync_folder(folder, sub);
        }
    }
}

// Makes the folder's program files exactly the given ones, or leaves it as it was and throws the failure.
//
// Once every new file is staged and every old one aside (and both made to last), an intent record in the working
// folder says so: from then on a start-up after a kill or a power cut finishes the restore (workflow/recovery.h);
// before it, the start-up undoes it by the names alone.
void put_in_place(const records::Folder& folder, const std::vector<Placement>& wanted) {
    const std::vector<std::string> old_files = list_program_files(folder);
    const std::set<std::string> old_set(old_files.begin(), old_files.end());
    std::vector<std::string> made_folders;
    std::size_t staged = 0, aside = 0, placed = 0;
    std::string intent;
    try {
        for (const char* sub : {"keys", "clients"}) {
            const std::string prefix = std::string(sub) + "\\";
            const bool needed = std::any_of(wanted.begin(), wanted.end(),
                                            [&](const Placement& file) { return file.path.rfind(prefix, 0) == 0; });
            if (needed && !records::exists_any(folder, sub)) {
                records::make_folder(folder, sub);
                made_folders.push_back(sub);
            }
        }
        for (; staged < wanted.size(); ++staged) {
            records::write_whole_file(folder, wanted[staged].path + kNew, *wanted[staged].bytes);
        }
        sync_folders(folder);
        for (; aside < old_files.size(); ++aside) {
            records::rename_file(folder, old_files[aside], old_files[aside] + kOld);
        }
        sync_folders(folder);
        records::Intent restoring;
        restoring.fields[records::kOperationField] = records::kRestoreOperation;
        intent = records::write_intent(folder, "", restoring);
        records::sync_folder(folder, "");
        for (; placed < wanted.size(); ++placed) {
            records::rename_file(folder, wanted[placed].path + kNew, wanted[placed].path);
        }
    } catch (const records::FileError&) {
        // Each step undoes exactly what was done: a placed file that had no old one goes, every old file comes
        // back over its new one, the remaining temporary files go, then any folder made here.
        for (std::size_t i = 0; i < placed; ++i) {
            if (!old_set.count(wanted[i].path)) {
                best_effort([&] { records::remove_file(folder, wanted[i].path); });
            }
        }
        for (std::size_t i = 0; i < aside; ++i) {
            best_effort([&] { records::rename_file(folder, old_files[i] + kOld, old_files[i]); });
        }
        for (std::size_t i = placed; i < staged; ++i) {
            best_effort([&] { records::remove_file(folder, wanted[i].path + kNew); });
        }
        for (auto it = made_folders.rbegin(); it != made_folders.rend(); ++it) {
            best_effort([&] { records::remove_folder(folder, *it); });
        }
        // Last, so that a step above that failed is still finished by the next start rather than left half done.
        if (!intent.empty()) {
            best_effort([&] { records::remove_file(folder, intent); });
        }
        throw;
    }
    // Every new file is in place: the restore is done, and the old files are no longer needed. A failure to remove
    // one leaves it to the next start, which the intent record still tells to finish the restore.
    bool all_removed = true;
    for (const std::string& path : old_files) {
        try {
            records::remove_file(folder, path + kOld);
        } catch (const records::FileError&) {
            all_removed = false;
        }
    }
    if (all_removed) {
        best_effort([&] { records::remove_file(folder, intent); });
    }
    best_effort([&] { sync_folders(folder); });
}

} // namespace

RestoreResult restore_backup(const records::Folder& folder, const std::filesystem::path& archive_file,
                             const std::filesystem::path& safety_folder, double now) {
    RestoreResult result;
    const ArchiveContents contents = read_backup_archive(archive_file);
    if (!contents.ok()) {
        result.error = contents.error;
        return result;
    }
    BackupResult safety = make_backup(folder, safety_folder, now);
    if (!safety.ok()) {
        result.error = safety.error;
        return result;
    }
    result.safety_backup = safety.archive;

    std::vector<Placement> wanted;
    for (const archive::Member& member : contents.files) {
        wanted.push_back({program_path_of(member.name), &member.bytes});
    }
    try {
        put_in_place(folder, wanted);
    } catch (const records::FileError& error) {
        result.error = Error::file_system(error, error.path());
        return result;
    }
    for (const Placement& file : wanted) {
        result.files.push_back(file.path);
    }
    std::sort(result.files.begin(), result.files.end());
    return result;
}

} // namespace backups
