/*
 * Makes the working folder's path absolute and normal, then asks for the backup folder that
 * belongs to it.
 */
#include "cli/backup_place.h"

#include "backups/file_steps.h"
#include "backups/location.h"
#include "cli/paths.h"

#include <system_error>

namespace cli {

std::optional<std::filesystem::path> automatic_backup_place(const records::Folder& folder) {
    std::error_code no_current_folder;
    const std::filesystem::path full = std::filesystem::absolute(folder.root(), no_current_folder);
    // If no absolute path can be had, the root is used as given. Normalizing makes "a/./b" and
    // "a/b" one text.
    const std::string path = backups::utf8((no_current_folder ? folder.root() : full).lexically_normal());
    const auto place = backups::automatic_backup_folder(backups::this_platform(), backups::process_environment(), path);
    if (!place) {
        return std::nullopt;
    }
    return native_path(*place);
}

} // namespace cli
