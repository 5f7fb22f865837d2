// Where the working folder's backups go, for the member's backups, the automatic ones and the safety backup of a
// restore, in the windows and on the command line alike.
#pragma once

#include "records/folder.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace backups {

// Where the windows keep the member's choices of the backups in the user's settings, which the command line reads
// too: the folder chosen, and whether the automatic backup is on.
inline constexpr const char* kSettingsGroup = "backups";
inline constexpr const char* kFolderKey = "folder";
inline constexpr const char* kAutomaticKey = "automatic";

// The folder the member chose for them (its full path, UTF-8; empty: none chosen), else the automatic backups'
// folder of this system and this working folder (location.h); nothing when the environment gives none.
std::optional<std::filesystem::path> backups_place(const records::Folder& folder, std::string_view chosen);

// Where a restore's safety backup goes: where the backups go, else beside the archive restored, so that the folder
// as it was is always kept.
std::filesystem::path safety_place(const std::optional<std::filesystem::path>& place,
                                   const std::filesystem::path& archive);

} // namespace backups
