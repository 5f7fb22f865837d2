#include "cli/backup_place.h"

#include "backups/file_steps.h"
#include "backups/location.h"
#include "cli/paths.h"

#include <system_error>

namespace cli {

std::optional<std::filesystem::path> automatic_backup_place(const records::Folder& folder) {
    const std::string path = records::utf8_path(folder.full_path());
    const auto place = backups::automatic_backup_folder(backups::this_platform(), backups::process_environment(), path);
    if (!place) {
        return std::nullopt;
    }
    return native_path(*place);
}

} // namespace cli
