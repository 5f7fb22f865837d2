/*
 * Makes a folder with its missing parents, and reads a file's modification time. ensure_folder
 * first walks up from the wanted folder until it meets an entry that exists, then makes what it
 * noted on the way down again. Its errors are thrown again with the full path, since the calls
 * below it work with a parent and a name.
 */
#include "backups/file_steps.h"

#include <cerrno>
#include <chrono>
#include <system_error>
#include <vector>

namespace backups {

void ensure_folder(const std::filesystem::path& path) {
    std::error_code no_current_folder;
    std::filesystem::path full = std::filesystem::absolute(path, no_current_folder);
    // Resolving "." and ".." in the text first lets each parent_path below be a real step up. If
    // the current folder cannot be read, the path is used as given.
    full = (no_current_folder ? path : full).lexically_normal();
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path at = full; at.has_relative_path(); at = at.parent_path()) {
        if (!at.has_filename()) {
            continue; // a trailing separator
        }
        const records::Folder parent(at.parent_path());
        const std::string name = at.filename().string();
        try {
            if (records::exists_any(parent, name)) {
                break;
            }
        } catch (const records::FileError& error) {
            throw records::FileError(records::utf8_path(at), error.action(), error.code(), error.reason());
        }
        missing.push_back(at);
    }
    // The list runs from the deepest folder to the highest, so it is taken backwards: for "/a/b/c"
    // with only "/a" there, "/a/b" is made before "/a/b/c".
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        const auto place = records::named_place(*it);
        if (!place) {
            throw records::FileError(records::utf8_path(*it), records::FileAction::MakeFolder, EINVAL,
                                     std::generic_category().message(EINVAL));
        }
        try {
            records::make_folder(place->folder, place->name);
        } catch (const records::FileError& error) {
            // Another backup made it in the meantime: what was wanted is there.
            if (error.code() == EEXIST &&
                records::entry_kind(place->folder, place->name) == records::EntryKind::Folder) {
                continue;
            }
            throw records::FileError(records::utf8_path(*it), error.action(), error.code(), error.reason());
        }
    }
}

std::int64_t modification_time(const records::Folder& folder, std::string_view relative) {
    std::error_code failed;
    const auto written = std::filesystem::last_write_time(folder.native(relative), failed);
    if (failed) {
        return 0;
    }
    // The file clock's epoch is left to the implementation, so the time is converted to the system
    // clock before it is counted from 1970.
    const auto since_1970 = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since_1970).count();
}

} // namespace backups
