#include "backups/backup.h"

#include "archive/zip_writer.h"
#include "backups/file_steps.h"
#include "backups/location.h"
#include "backups/policy.h"
#include "backups/program_files.h"
#include "records/file_replacement.h"
#include "records/intent.h"
#include "workflow/folder_guard.h"

#include <cerrno>
#include <system_error>

namespace backups {
namespace {

Error too_large(std::string entry, std::string path, std::string detail) {
    Error error;
    error.kind = ErrorKind::Archive;
    error.problem = archive::Problem::TooLarge;
    error.entry = std::move(entry);
    error.path = std::move(path);
    error.reason = std::move(detail);
    return error;
}

Error mismatch(std::string entry, std::string path) {
    Error error;
    error.kind = ErrorKind::Mismatch;
    error.entry = std::move(entry);
    error.path = std::move(path);
    return error;
}

// The program files as members of an archive, or the reason they cannot be one; nothing when a stop came first
// (members then stays short).
std::optional<Error> collect(const records::Folder& folder, const std::vector<std::string>& files,
                             std::vector<archive::Member>& members, const std::stop_token& stop) {
    if (files.size() > kMaxArchiveEntries) {
        return too_large("", "", std::to_string(files.size()) + " files");
    }
    std::uint64_t total = 0;
    for (const std::string& path : files) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        const std::string name = entry_name_of(path);
        // A name without a limit of its own gets 0, so a file of that name with any content is
        // refused as too large.
        const std::uint64_t limit = program_file_limit(name).value_or(0);
        auto bytes = read_bounded(folder, path, limit);
        if (!bytes) {
            return too_large(name, path, "more than " + std::to_string(limit) + " bytes");
        }
        // The sum is checked after each read, so loading ends at the first file that passes the
        // total; a sum exactly at the limit is accepted.
        total += bytes->size();
        if (total > kMaxArchiveTotalBytes) {
            return too_large(name, path, std::to_string(total) + " bytes in all");
        }
        members.push_back({name, std::move(*bytes), modification_time(folder, path)});
    }
    return std::nullopt;
}

// The staged archive, read back from the disk, holds exactly the folder's program files, byte for byte, and
// passes a restore's checks of the archive.
std::optional<Error> verify(const records::Folder& folder, const records::Folder& target, const std::string& staged,
                            const std::string& shown, const std::vector<std::string>& files,
                            const std::stop_token& stop) {
    const auto bytes = read_bounded(target, staged, kMaxArchiveFileBytes);
    if (!bytes) {
        return mismatch("", shown);
    }
    const ArchiveContents contents = check_backup_archive(*bytes);
    if (!contents.ok()) {
        return mismatch(contents.error->entry, shown);
    }
    const std::vector<std::string> now = list_program_files(folder);
    if (now != files || contents.files.size() != files.size()) {
        return mismatch("", shown);
    }
    for (std::size_t i = 0; i < files.size() && !stop.stop_requested(); ++i) {
        const archive::Member& member = contents.files[i];
        const auto again = read_bounded(folder, files[i], member.bytes.size());
        if (member.name != entry_name_of(files[i]) || !again || *again != member.bytes) {
            return mismatch(member.name, shown);
        }
    }
    return std::nullopt;
}

// The folder's program files as an archive in memory: result.files and the bytes, or result's error or stop.
std::optional<std::string> build(const records::Folder& folder, BackupResult& result, const std::stop_token& stop) {
    std::vector<archive::Member> members;
    try {
        result.files = list_program_files(folder);
        if (result.files.empty()) {
            return std::nullopt;
        }
        if (auto error = collect(folder, result.files, members, stop)) {
            result.error = std::move(error);
            return std::nullopt;
        }
    } catch (const records::FileError& error) {
        result.error = Error::file_system(error, error.path());
        return std::nullopt;
    }
    if (stop.stop_requested()) {
        result.stopped = true;
        return std::nullopt;
    }
    std::string bytes;
    try {
        bytes = archive::write_zip(members);
    } catch (const archive::ZipError& error) {
        Error failed;
        failed.kind = ErrorKind::Build;
        failed.reason = error.what();
        result.error = failed;
        return std::nullopt;
    }
    if (stop.stop_requested()) {
        result.stopped = true;
        return std::nullopt;
    }
    return bytes;
}

// Where the archive goes, and how its name is found.
struct Target {
    records::Folder folder;
    std::filesystem::path folder_path; // for messages
    std::string name;                  // the file the member named; or the first name tried in a backups folder
    std::string folder_id;             // a backups folder: the archive takes the first free copy of its second
    BackupTime time{};
};

// The archive written through the one door of whole files, verified as staged, then placed: over the file the
// member named, or under the first free name in a backups folder. Every failure names the archive, never the
// temporary file; nothing is left behind but what the next write there removes.
void write_archive(const records::Folder& folder, Target& target, const std::string& bytes, BackupResult& result,
                   const std::stop_token& stop) {
    const bool into_folder = !target.folder_id.empty();
    const auto shown = [&] { return records::utf8_path(target.folder_path / target.name); };
    std::optional<records::StagedFile> staged;
    try {
        if (into_folder) {
            ensure_folder(target.folder_path); // a failure names the folder it could not make
        }
    } catch (const records::FileError& error) {
        result.error = Error::file_system(error, error.path());
        return;
    }
    try {
        if (into_folder) {
            // What killed backups left there: the backups folder is the program's own.
            records::remove_abandoned_temporaries_in(target.folder, "");
        } else {
            records::remove_abandoned_temporaries(target.folder, target.name);
        }
        staged.emplace(target.folder, target.name, bytes, records::Leftovers::NextWrite);
    } catch (const records::FileError& error) {
        // The door's own steps are the archive's: the member knows no temporary file.
        result.error = Error::file_system(error, shown());
        return;
    }
    std::optional<Error> wrong;
    try {
        wrong = verify(folder, target.folder, staged->temporary(), shown(), result.files, stop);
    } catch (const records::FileError& error) {
        const bool of_target = error.path() == staged->temporary();
        wrong = Error::file_system(error, of_target ? shown() : error.path());
    }
    // An archive not verified to the end is not kept, whether it failed or a stop cut the check short.
    if (wrong || stop.stop_requested()) {
        result.error = std::move(wrong);
        result.stopped = !result.error;
        return; // the staged file goes with staged
    }
    try {
        if (into_folder) {
            while (!staged->place_if_free(target.name)) {
                ++target.time.copy;
                target.name = backup_file_name(target.folder_id, target.time);
            }
        } else {
            staged->place();
        }
        records::sync_folder(target.folder, "");
    } catch (const records::FileError& error) {
        // A new name whose folder could not be synced is not kept: the archive may not outlast a power cut.
        if (into_folder && staged->placed()) {
            records::best_effort([&] { records::remove_file(target.folder, target.name); });
        }
        result.error = Error::file_system(error, shown());
        result.error->action =
            error.action() == records::FileAction::SyncFolder ? records::FileAction::Flush : error.action();
        return;
    }
    result.archive = target.folder_path / target.name;
}

} // namespace

std::string folder_id(const records::Folder& folder) {
    return short_folder_id(this_platform(), records::utf8_path(folder.full_path()));
}

BackupResult make_backup(const records::Folder& folder, const std::filesystem::path& target_folder, double now,
                         const std::stop_token& stop) {
    const workflow::FolderWork work; // a backup never holds a folder half way through a change
    BackupResult result;
    const auto bytes = build(folder, result, stop);
    if (!bytes) {
        return result;
    }
    Target target{records::Folder(target_folder), target_folder, "", folder_id(folder), backup_time(now)};
    target.name = backup_file_name(target.folder_id, target.time);
    write_archive(folder, target, *bytes, result, stop);
    return result;
}

BackupResult make_backup_file(const records::Folder& folder, const std::filesystem::path& target_file,
                              const std::stop_token& stop) {
    const workflow::FolderWork work; // a backup never holds a folder half way through a change
    BackupResult result;
    if (records::belongs_to(folder, target_file)) {
        // Told as the door tells it: nothing named from outside replaces a file of the working folder.
        result.error =
            Error::file_system(records::FileError::refused(records::utf8_path(target_file), records::FileAction::Write,
                                                           records::Obstacle::NotAFile),
                               records::utf8_path(target_file));
        result.error->working_file = true;
        return result;
    }
    const auto place = records::named_place(target_file);
    if (!place) {
        records::FileError invalid(records::utf8_path(target_file), records::FileAction::Create, EINVAL,
                                   std::generic_category().message(EINVAL));
        result.error = Error::file_system(invalid, invalid.path());
        return result;
    }
    const auto bytes = build(folder, result, stop);
    if (!bytes) {
        return result;
    }
    Target target{place->folder, target_file.parent_path(), place->name, "", {}};
    write_archive(folder, target, *bytes, result, stop);
    if (result.ok() && !result.stopped) {
        result.archive = target_file;
    }
    return result;
}

ArchiveContents read_backup_archive(const std::filesystem::path& archive_file) {
    ArchiveContents contents;
    const std::string path = records::utf8_path(archive_file);
    std::optional<std::string> bytes;
    try {
        bytes = read_bounded(records::Folder(archive_file.parent_path()), archive_file.filename().string(),
                             kMaxArchiveFileBytes);
    } catch (const records::FileError& error) {
        contents.error = Error::file_system(error, path);
        return contents;
    }
    if (!bytes) {
        contents.error = too_large("", path, "more than " + std::to_string(kMaxArchiveFileBytes) + " bytes");
        return contents;
    }
    contents = check_backup_archive(*bytes);
    if (contents.error) {
        contents.error->path = path;
    }
    return contents;
}

ArchiveContents check_backup_archive(std::string_view bytes) {
    ArchiveContents contents;
    archive::ReadResult read = archive::read_zip(bytes, backup_archive_limits());
    if (!read.ok()) {
        contents.error = Error::refused(*read.refusal, "");
    } else if (read.files.empty()) {
        // An archive holding only accepted folder entries, such as "keys/", reads without a
        // refusal but yields no files, and is refused here.
        contents.error = Error::refused({archive::Problem::Empty, "", ""}, "");
    } else {
        contents.files = std::move(read.files);
    }
    return contents;
}

} // namespace backups
