// Where backups go and whether one is made after start, remembered outside the working folder (QSettings: the
// user's configuration, so that restoring a folder never brings back an old choice).
#pragma once

#include "records/folder.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace windows {

// Automatic backups are on unless the member turned them off.
bool automatic_backups();
void set_automatic_backups(bool on);

// The folder the member chose, empty when none.
QString chosen_backups_folder();
void choose_backups_folder(const QString& folder);

// The chosen folder, else the platform's place for this working folder's backups, else nothing (no user data
// folder in the environment).
std::optional<std::filesystem::path> backups_folder(const records::Folder& folder);

} // namespace windows
