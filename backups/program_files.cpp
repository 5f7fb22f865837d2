/*
 * Decides which files of a working folder belong in a backup and how large each may be. Names have
 * two forms, with "\" in the program and "/" in an archive: list_program_files gives the first,
 * program_file_limit expects the second, and two functions convert between them. The listing and
 * the limits rest on the same name tests, so a new kind of file must be added to both.
 */
#include "backups/program_files.h"

#include "records/file_names.h"

#include <algorithm>

namespace backups {
namespace {

// text is prefix + middle + suffix; gives the middle.
std::optional<std::string_view> between(std::string_view text, std::string_view prefix, std::string_view suffix) {
    // The length test keeps prefix and suffix from overlapping and the subtraction below from
    // wrapping. The result is a view into text and lives no longer than it does.
    if (text.size() < prefix.size() + suffix.size() || text.substr(0, prefix.size()) != prefix ||
        text.substr(text.size() - suffix.size()) != suffix) {
        return std::nullopt;
    }
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

using records::is_level_file_name;
using records::is_order_file_name;
using records::is_package_name;

template <class Test>
void add_present(const records::Folder& folder, std::string_view sub, std::string_view prefix, Test test,
                 std::vector<std::string>& found) {
    for (const std::string& name : records::present_files(folder, sub)) {
        if (test(name)) {
            found.push_back(std::string(prefix) + name);
        }
    }
}

} // namespace

// Both a name test and a size limit: a value means the name is a program file. The part after
// "keys/" or "clients/" must pass the name test as a whole.
std::optional<std::uint64_t> program_file_limit(std::string_view entry_name) {
    if (entry_name == "base.lvk") {
        return kMaxBackedUpBaseBytes;
    }
    if (is_order_file_name(entry_name)) {
        return kMaxOrderFileBytes;
    }
    if (const auto name = between(entry_name, "keys/", ""); name && is_level_file_name(*name)) {
        return kMaxLevelFileBytes;
    }
    if (const auto name = between(entry_name, "clients/", ""); name && is_package_name(*name)) {
        return kMaxLevelFileBytes;
    }
    return std::nullopt;
}

std::string entry_name_of(std::string_view program_path) {
    std::string name(program_path);
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::string program_path_of(std::string_view entry_name) {
    std::string path(entry_name);
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The reader is handed program_file_limit itself, so an entry's name and its size are judged by
// one function.
archive::Limits backup_archive_limits() {
    archive::Limits limits;
    limits.max_entries = kMaxArchiveEntries;
    limits.max_total = kMaxArchiveTotalBytes;
    limits.file_limit = program_file_limit;
    limits.folders = {"keys/", "clients/"};
    return limits;
}

std::vector<std::string> list_program_files(const records::Folder& folder) {
    std::vector<std::string> found;
    // "." and not "": the working folder's own entries are named relative to it.
    add_present(
        folder, ".", "", [](std::string_view name) { return name == "base.lvk" || is_order_file_name(name); }, found);
    add_present(folder, "keys", "keys\\", is_level_file_name, found);
    add_present(folder, "clients", "clients\\", is_package_name, found);
    // Sorts by the full name with its folder, so the result does not depend on the order in which
    // the three listings were made: "base.lvk" comes before "clients\" files, and those before
    // "keys\" files.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace backups
