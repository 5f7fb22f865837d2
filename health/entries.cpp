// Listed with std::filesystem, which tells an entry's kind without following links; the file layer's own listing
// then says which of the names count as present, so both agree on hidden and system files.
#include "health/entries.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

namespace health {
namespace {

namespace fs = std::filesystem;

// Link can come out only because survey_entries passes the status of the entry itself, taken
// without following it. Devices, sockets and a status that could not be read all end as Other.
EntryKind kind_of(const fs::file_status& status) {
    switch (status.type()) {
    case fs::file_type::regular:
        return EntryKind::File;
    case fs::file_type::directory:
        return EntryKind::Folder;
    case fs::file_type::symlink:
        return EntryKind::Link;
    default:
        return EntryKind::Other;
    }
}

std::string name_of(const fs::path& path) {
#ifdef _WIN32
    // On Windows the path is held in wide characters, and string() would convert it to the narrow
    // code page. Taking the UTF-8 form and copying its bytes keeps characters which that page
    // lacks.
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
#else
    return path.filename().string();
#endif
}

[[noreturn]] void fail(std::string_view relative, const std::error_code& error) {
    throw records::FileError(std::string(relative), records::FileAction::Lookup, error.value(), error.message());
}

bool missing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

} // namespace

// "keys" and "key1.lvk" give "keys\key1.lvk", while "." and "key1.lvk" give plain "key1.lvk", with
// no ".\" in front.
std::string joined(std::string_view folder, std::string_view name) {
    return folder == "." || folder.empty() ? std::string(name) : std::string(folder) + "\\" + std::string(name);
}

std::vector<Entry> survey_entries(const records::Folder& folder, std::string_view relative_folder) {
    records::fault::check(relative_folder, records::FileAction::Lookup);
    std::vector<Entry> entries;
    std::error_code error;
    fs::directory_iterator it(folder.native(relative_folder), error);
    if (error) {
        if (missing(error)) {
            return entries;
        }
        fail(relative_folder, error);
    }
    // A failed increment also turns the iterator into the end iterator, so the loop stops just as
    // it does after the last entry. Only the test of error after the loop tells a broken listing
    // from a complete one.
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        // Kept apart from error, so one entry whose kind cannot be read is listed as Other and
        // does not fail the whole survey.
        std::error_code unknown;
        const fs::file_status status = it->symlink_status(unknown);
        entries.push_back({records::listing_form(name_of(it->path())), unknown ? EntryKind::Other : kind_of(status)});
    }
    if (error) {
        fail(relative_folder, error);
    }
    const std::vector<std::string> present_names = records::present_files(folder, relative_folder);
    const std::set<std::string> present(present_names.begin(), present_names.end());
    for (Entry& entry : entries) {
        entry.present = present.count(entry.name) != 0;
    }
    // The directory iterator promises no order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

} // namespace health
