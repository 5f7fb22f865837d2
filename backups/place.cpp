/*
 * Picks the folder for backups: the member's choice if there is one, else the automatic folder for
 * this system, else none, in which case a safety backup goes beside the archive.
 */
#include "backups/place.h"

#include "backups/location.h"

#include <string>

namespace backups {

namespace {

std::filesystem::path from_utf8(std::string_view utf8) {
    // A char8_t string makes the path read the bytes as UTF-8; a plain char string would be read
    // in the system's own encoding on Windows.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

} // namespace

std::optional<std::filesystem::path> backups_place(const records::Folder& folder, std::string_view chosen) {
    if (!chosen.empty()) {
        return from_utf8(chosen);
    }
    const auto place =
        automatic_backup_folder(this_platform(), process_environment(), records::utf8_path(folder.full_path()));
    if (!place) {
        return std::nullopt;
    }
    return from_utf8(*place);
}

std::filesystem::path safety_place(const std::optional<std::filesystem::path>& place,
                                   const std::filesystem::path& archive) {
    return place ? *place : archive.parent_path();
}

} // namespace backups
