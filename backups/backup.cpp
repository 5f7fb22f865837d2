/*
 * Builds, writes and verifies backup archives, and checks existing ones. make_backup lists the
 * program files, has collect load them within the limits, zips them in memory, puts the archive in
 * place and lets verify read it back and compare it with the folder. Both verify and
 * read_backup_archive go through check_backup_archive, so a new archive meets the same rules as
 * one read later. The stop token is asked again after each long step, because collect and verify
 * return no error when a stop cuts them short.
 */
#include "backups/backup.h"

#include "archive/zip_writer.h"
#include "backups/file_steps.h"
#include "backups/location.h"
#include "backups/policy.h"
#include "backups/program_files.h"
#include "records/file_replacement.h"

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

// The archive on disk holds exactly the folder's program files, byte for byte, and passes a restore's checks.
std::optional<Error> verify(const records::Folder& folder, const records::Folder& target, const std::string& name,
                            const std::filesystem::path& archive_path, const std::vector<std::string>& files,
                            const std::stop_token& stop) {
    // Nothing comes back when the archive exceeds the size a restore would read, so a backup too
    // big to restore counts as a mismatch.
    const auto bytes = read_bounded(target, name, kMaxArchiveFileBytes);
    if (!bytes) {
        return mismatch("", utf8(archive_path));
    }
    const ArchiveContents contents = check_backup_archive(*bytes);
    if (!contents.ok()) {
        return mismatch(contents.error->entry, utf8(archive_path));
    }
    // The folder is listed again to notice files added or removed during the backup. The equal
    // counts also make the indexing of contents.files below valid.
    const std::vector<std::string> now = list_program_files(folder);
    if (now != files || contents.files.size() != files.size()) {
        return mismatch("", utf8(archive_path));
    }
    // Members were added in the order of files, so both lists are compared by position. A stop
    // ends the loop without an error, and the caller must ask the token before taking the archive
    // as verified.
    for (std::size_t i = 0; i < files.size() && !stop.stop_requested(); ++i) {
        const archive::Member& member = contents.files[i];
        // The archived size serves as the read limit: if 100 bytes were archived and the file now
        // has 120, nothing is returned; if it has 90, the comparison fails.
        const auto again = read_bounded(folder, files[i], member.bytes.size());
        if (member.name != entry_name_of(files[i]) || !again || *again != member.bytes) {
            return mismatch(member.name, utf8(archive_path));
        }
    }
    return std::nullopt;
}

} // namespace

// The path is made absolute and normalised as text, so "data/./work" and "data/work" give the same
// id. If the current folder cannot be determined, the root is used as given.
std::string folder_id(const records::Folder& folder) {
    std::error_code no_current_folder;
    const std::filesystem::path full = std::filesystem::absolute(folder.root(), no_current_folder);
    return short_folder_id(this_platform(), utf8((no_current_folder ? folder.root() : full).lexically_normal()));
}

BackupResult make_backup(const records::Folder& folder, const std::filesystem::path& target_folder, double now,
                         std::stop_token stop) {
    BackupResult result;
    std::vector<archive::Member> members;
    try {
        result.files = list_program_files(folder);
        if (result.files.empty()) {
            return result;
        }
        if (auto error = collect(folder, result.files, members, stop)) {
            result.error = std::move(error);
            return result;
        }
    } catch (const records::FileError& error) {
        result.error = Error::file_system(error, error.path());
        return result;
    }

    // After a stop in collect, members may lack files; going on would write an incomplete archive.
    if (stop.stop_requested()) {
        result.stopped = true;
        return result;
    }
    std::string bytes;
    try {
        bytes = archive::write_zip(members);
    } catch (const archive::ZipError& error) {
        Error failed;
        failed.kind = ErrorKind::Build;
        failed.reason = error.what();
        result.error = failed;
        return result;
    }
    // The archive bytes now hold everything, so the file contents are released before verify loads
    // them again.
    members.clear();
    if (stop.stop_requested()) {
        result.stopped = true;
        return result;
    }

    const std::string name = backup_file_name(folder_id(folder), backup_time(now));
    const records::Folder target(target_folder);
    const std::filesystem::path archive_path = target_folder / name;
    try {
        ensure_folder(target_folder);
        // This test stands outside the inner try on purpose: the handler there removes the name,
        // which must not happen to an archive that existed before.
        if (records::exists_any(target, name)) {
            throw records::FileError(name, records::FileAction::Create, EEXIST, std::system_category().message(EEXIST));
        }
        try {
            records::replace_file(target, name, bytes);
        } catch (const records::FileError&) {
            // The name was free: an archive in place whose folder could not be synced is not kept either.
            records::best_effort([&] { records::remove_file(target, name); });
            throw;
        }
    } catch (const records::FileError& error) {
        // rfind from position 0 can match only at the start, so this is a prefix test. Such paths
        // are relative to the target folder and are completed; others are passed on as they are.
        const bool in_target = error.path().rfind(name, 0) == 0; // the archive or its temporary file
        result.error = Error::file_system(error, in_target ? utf8(target_folder / error.path()) : error.path());
        return result;
    }

    std::optional<Error> wrong;
    try {
        wrong = verify(folder, target, name, archive_path, result.files, stop);
    } catch (const records::FileError& error) {
        // Errors about the working folder's files keep the program's form of the path; only the
        // archive itself gets its full path.
        const bool in_target = error.path() == name;
        wrong = Error::file_system(error, in_target ? utf8(archive_path) : error.path());
    }
    // An archive not verified to the end is not kept, whether it failed or a stop cut the check short.
    if (wrong || stop.stop_requested()) {
        records::best_effort([&] { records::remove_file(target, name); });
        result.error = std::move(wrong);
        // An error takes precedence: stopped is set only when verify found nothing wrong before
        // the stop.
        result.stopped = !result.error;
        return result;
    }
    // Set only here, so a non-empty archive path always means a verified archive.
    result.archive = archive_path;
    return result;
}

ArchiveContents read_backup_archive(const std::filesystem::path& archive_file) {
    ArchiveContents contents;
    const std::string path = utf8(archive_file);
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
        // The check works on bytes alone and leaves the path empty, so it is filled in here.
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
