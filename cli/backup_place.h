// Where backup and restore put the working folder's backups when no file is named: the automatic backups' folder
// of this system and this working folder.
#pragma once

#include "records/folder.h"

#include <filesystem>
#include <optional>

namespace cli {

// Nothing when the environment names no base folder for it (no HOME, no LOCALAPPDATA).
std::optional<std::filesystem::path> automatic_backup_place(const records::Folder& folder);

} // namespace cli
