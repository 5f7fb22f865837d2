#include "cli/backup_place.h"

#include "backups/place.h"
#include "cli/user_settings.h"

namespace cli {

std::optional<std::filesystem::path> backup_place(const records::Folder& folder) {
    return backups::backups_place(folder, kept_setting(backups::kSettingsGroup, backups::kFolderKey).value_or(""));
}

} // namespace cli
