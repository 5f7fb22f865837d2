/*
 * Compares a backup archive with a working folder and then makes the folder's program files match
 * it. plan_restore reads and checks the archive, returns at the first failure, and otherwise turns
 * the differences into messages. restore_backup turns down a failed plan, makes the safety backup,
 * and only then hands the archive's files to the replacement. Both get a file's path from its
 * member name through program_path_of, so messages and replacement speak of the same paths. The
 * bytes stay in the plan's contents and are passed on by pointer.
 */
#include "backups/restore.h"

#include "backups/program_files.h"
#include "health/names.h"
#include "health/restorable.h"
#include "records/client_base.h"
#include "records/file_replacement.h"
#include "workflow/folder_guard.h"
#include "workflow/restoring.h"

#include <algorithm>
#include <map>

namespace backups {
namespace {

using messages::Message;
using messages::MessageId;

enum class Kind { Level, Package, Base, OrderFile };

// The base is known by its full path, the other kinds by file name alone. Level is what remains
// when no other test matches, so an unrecognised path is told as a level.
Kind kind_of(const std::string& path) {
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as
    // the name.
    const std::string name = path.substr(path.rfind('\\') + 1);
    if (path == records::kClientBasePath) {
        return Kind::Base;
    }
    if (records::order_file_level(name)) {
        return Kind::OrderFile;
    }
    return records::package_of(name) ? Kind::Package : Kind::Level;
}

// "3, 4" for keys\key3.lvk and keys\key4.lvk; the names themselves for order files.
std::string listed(const std::vector<std::string>& paths, Kind kind) {
    std::string text;
    for (const std::string& path : paths) {
        const std::string name = path.substr(path.rfind('\\') + 1);
        // A level name without a readable number would be listed as 0.
        text += (text.empty() ? "" : ", ") +
                (kind == Kind::Level ? std::to_string(records::level_file_level(name).value_or(0)) : name);
    }
    return text;
}

// Whole records only: the division drops a partial record at the end, so with 176-byte records 400
// bytes count as 2.
std::int64_t records_in(std::uint64_t bytes) {
    return static_cast<std::int64_t>(bytes / records::kClientRecord);
}

// What the restore adds, replaces (the bytes differ) and removes, kind by kind.
std::vector<Message> changes_of(const records::Folder& folder, const ArchiveContents& contents) {
    // Points into contents, which must outlive the map. Should two members give the same path, the
    // later one counts.
    std::map<std::string, const std::string*> wanted;
    for (const archive::Member& member : contents.files) {
        wanted[program_path_of(member.name)] = &member.bytes;
    }
    std::map<Kind, std::vector<std::string>> added, replaced, removed;
    std::uint64_t base_now = 0;
    for (const std::string& path : list_program_files(folder)) {
        const auto it = wanted.find(path);
        // A file that read_bounded gives no bytes for cannot be compared and is told as replaced
        // below.
        const auto now = read_bounded(folder, path, program_file_limit(entry_name_of(path)).value_or(0));
        if (path == records::kClientBasePath) {
            base_now = records::File::open(folder, path, records::OpenMode::ReadOnly).size();
        }
        if (it == wanted.end()) {
            removed[kind_of(path)].push_back(path);
        } else if (!now || *now != *it->second) {
            replaced[kind_of(path)].push_back(path);
        }
        // Taking out each path found in the folder leaves in wanted just those the archive alone
        // has, which the next loop counts as added.
        if (it != wanted.end()) {
            wanted.erase(it);
        }
    }
    for (const auto& [path, bytes] : wanted) {
        added[kind_of(path)].push_back(path);
    }
    std::vector<Message> changes;
    // operator[] inserts an empty list for a kind not seen, which is why the maps come in as
    // non-const references.
    const auto levels = [&](MessageId id, std::map<Kind, std::vector<std::string>>& of, Kind kind) {
        if (!of[kind].empty()) {
            changes.push_back({.id = id, .entry = listed(of[kind], kind)});
        }
    };
    // Packages are told by their number, not by name as levels and order files are.
    const auto count = [&](MessageId id, std::map<Kind, std::vector<std::string>>& of) {
        if (!of[Kind::Package].empty()) {
            changes.push_back({.id = id, .number = static_cast<std::int64_t>(of[Kind::Package].size())});
        }
    };
    levels(MessageId::RestoreAddsLevels, added, Kind::Level);
    levels(MessageId::RestoreReplacesLevels, replaced, Kind::Level);
    levels(MessageId::RestoreRemovesLevels, removed, Kind::Level);
    count(MessageId::RestoreAddsPackages, added);
    count(MessageId::RestoreReplacesPackages, replaced);
    count(MessageId::RestoreRemovesPackages, removed);
    // Looks in contents, because the loop over the folder has already erased a replaced base from
    // wanted. The 0 is not reached from the calls below: an added or replaced base has its member.
    const auto archived_base = [&] {
        for (const archive::Member& member : contents.files) {
            if (program_path_of(member.name) == records::kClientBasePath) {
                return records_in(member.bytes.size());
            }
        }
        return std::int64_t{0};
    };
    // The base is a single path, so at most one of the three cases holds. A replacement carries
    // both counts: 10 records now and 12 in the archive give number 10 and entry "12".
    if (!added[Kind::Base].empty()) {
        changes.push_back({.id = MessageId::RestoreAddsBase, .number = archived_base()});
    } else if (!replaced[Kind::Base].empty()) {
        changes.push_back({.id = MessageId::RestoreReplacesBase,
                           .number = records_in(base_now),
                           .entry = std::to_string(archived_base())});
    } else if (!removed[Kind::Base].empty()) {
        changes.push_back({.id = MessageId::RestoreRemovesBase, .number = records_in(base_now)});
    }
    levels(MessageId::RestoreAddsOrderFiles, added, Kind::OrderFile);
    levels(MessageId::RestoreReplacesOrderFiles, replaced, Kind::OrderFile);
    levels(MessageId::RestoreRemovesOrderFiles, removed, Kind::OrderFile);
    // Tested before plan_restore appends its own messages, which would otherwise hide that no file
    // differs.
    if (changes.empty()) {
        changes.push_back({.id = MessageId::RestoreChangesNothing});
    }
    return changes;
}

// The archive's files by the rules of a sound folder: an error when any is damaged; what the check will find of
// them as a set, in found.
std::optional<Error> unsound(const ArchiveContents& contents, const std::string& archive,
                             std::vector<messages::Message>& found) {
    std::vector<health::ArchivedFile> files;
    for (const archive::Member& member : contents.files) {
        files.push_back({program_path_of(member.name), &member.bytes});
    }
    const health::RestorableReport report = health::check_restorable(files);
    // Filled even when the archive turns out damaged; plan_restore then returns without using it.
    for (const health::Problem& problem : report.found) {
        found.push_back(problem.what);
    }
    if (report.damaged.empty()) {
        return std::nullopt;
    }
    Error error;
    error.kind = ErrorKind::Unsound;
    error.path = archive;
    for (const health::Problem& problem : report.damaged) {
        error.found.push_back(problem.what);
    }
    return error;
}

} // namespace

RestorePlan plan_restore(const records::Folder& folder, const std::filesystem::path& archive_file,
                         const std::filesystem::path& safety_folder) {
    const workflow::FolderWork work; // what the restore will change is read from a folder no one is changing
    RestorePlan plan;
    plan.archive = archive_file;
    plan.contents = read_backup_archive(archive_file);
    if (!plan.contents.ok()) {
        plan.error = plan.contents.error;
        return plan;
    }
    std::vector<messages::Message> found;
    // Comes before the folder is read, so a damaged archive is refused without any comparison.
    if (auto error = unsound(plan.contents, records::utf8_path(archive_file), found)) {
        plan.error = std::move(error);
        return plan;
    }
    try {
        // When reading the folder throws, the assignment does not happen: changes stays empty and
        // the plan carries the error instead.
        plan.changes = changes_of(folder, plan.contents);
    } catch (const records::FileError& error) {
        plan.error = Error::file_system(error, error.path());
        return plan;
    }
    if (!found.empty()) {
        plan.changes.push_back({.id = MessageId::RestoreWillFind, .details = std::move(found)});
    }
    // Added even when nothing would change, since restore_backup makes the safety backup without
    // looking at changes.
    plan.changes.push_back({.id = MessageId::RestoreSafetyBackup, .path = records::utf8_path(safety_folder)});
    return plan;
}

RestoreResult restore_backup(const records::Folder& folder, const RestorePlan& plan,
                             const std::filesystem::path& safety_folder, double now) {
    const workflow::FolderWork work; // the safety backup and the replacement are one piece of work
    RestoreResult result;
    // A failed plan ends here, before the safety backup, and its error becomes the restore's own.
    if (!plan.ok()) {
        result.error = plan.error;
        return result;
    }
    // Must succeed before any program file is replaced: it keeps the files that the archive lacks
    // and the replacement removes.
    BackupResult safety = make_backup(folder, safety_folder, now);
    if (!safety.ok()) {
        result.error = safety.error;
        return result;
    }
    // Set before the replacement, so a result that carries an error from it still says where the
    // safety backup is.
    result.safety_backup = safety.archive;

    // Holds pointers into plan.contents, so the plan must stay alive and unchanged until the
    // replacement returns.
    std::vector<workflow::NewProgramFile> wanted;
    for (const archive::Member& member : plan.contents.files) {
        wanted.push_back({program_path_of(member.name), &member.bytes});
    }
    try {
        // The folder is listed anew and not taken from the plan, so a program file that appeared
        // after the planning is in the list too.
        workflow::replace_program_files(folder, list_program_files(folder), wanted);
    } catch (const records::FileError& error) {
        result.error = Error::file_system(error, error.path());
        return result;
    }
    // Taken from the archive's members; the folder is not read again.
    for (const workflow::NewProgramFile& file : wanted) {
        result.files.push_back(file.path);
    }
    std::sort(result.files.begin(), result.files.end());
    return result;
}

RestoreResult restore_backup(const records::Folder& folder, const std::filesystem::path& archive_file,
                             const std::filesystem::path& safety_folder, double now) {
    // The temporary plan lives until the outer call returns, which keeps the pointers to its bytes
    // valid. plan_restore's FolderWork has ended by the time the other overload makes its own.
    return restore_backup(folder, plan_restore(folder, archive_file, safety_folder), safety_folder, now);
}

} // namespace backups
