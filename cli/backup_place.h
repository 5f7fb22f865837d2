// Where backup and restore put the working folder's backups when no file is named: the folder the member chose in
// the tools window, else the automatic backups' folder of this system and this working folder, as the windows
// decide it (backups/place.h).
#pragma once

#include "records/folder.h"

#include <filesystem>
#include <optional>

namespace cli {

// Nothing when no folder is chosen and the environment names no base folder (no HOME, no LOCALAPPDATA).
std::optional<std::filesystem::path> backup_place(const records::Folder& folder);

} // namespace cli
