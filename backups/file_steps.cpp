/*
 * Makes missing folder chains and turns paths and file times into plain values. Folders are
 * checked and made through the records calls, whose failures are thrown on with the full path put
 * in; an unreadable file time is an ordinary result, not a failure.
 */
#include "backups/file_steps.h"

#include <chrono>
#include <vector>

namespace backups {

void ensure_folder(const std::filesystem::path& path) {
    std::error_code no_current_folder;
    std::filesystem::path full = std::filesystem::absolute(path, no_current_folder);
    // Without "." and ".." each step of the walk upwards is a real folder name. If the absolute
    // path cannot be found, the path is used as given.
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
            throw records::FileError(utf8(at), error.action(), error.code(), error.reason());
        }
        missing.push_back(at);
    }
    // The walk went upwards, so the outermost folder is last: with only /a present, /a/b/c gives
    // /a/b/c, then /a/b, and /a/b must be made first.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        try {
            records::make_folder(records::Folder(it->parent_path()), it->filename().string());
        } catch (const records::FileError& error) {
            throw records::FileError(utf8(*it), error.action(), error.code(), error.reason());
        }
    }
}

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::int64_t modification_time(const records::Folder& folder, std::string_view relative) {
    std::error_code failed;
    const auto written = std::filesystem::last_write_time(folder.native(relative), failed);
    if (failed) {
        return 0;
    }
    // The file clock's epoch is left open by the standard, so its raw count would mean nothing
    // here.
    const auto since_1970 = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since_1970).count();
}

} // namespace backups
