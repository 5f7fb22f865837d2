/*
 * Reads and writes the two backup choices through a short-lived settings object per call, and
 * works out the folder from them. A stored folder wins; otherwise the platform's place is derived
 * from the working folder's full path.
 */
#include "windows/backup_settings.h"

#include "backups/location.h"

#include <QSettings>

namespace windows {

namespace {

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Ladderwise", "Ladderwise");
}

constexpr const char* kAutomatic = "backups/automatic";
constexpr const char* kFolder = "backups/folder";

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

bool automatic_backups() {
    return settings().value(kAutomatic, true).toBool();
}

void set_automatic_backups(bool on) {
    settings().setValue(kAutomatic, on);
}

QString chosen_backups_folder() {
    return settings().value(kFolder).toString();
}

void choose_backups_folder(const QString& folder) {
    settings().setValue(kFolder, folder);
}

std::optional<std::filesystem::path> backups_folder(const records::Folder& folder) {
    // An empty stored value counts as no choice.
    if (const QString chosen = chosen_backups_folder(); !chosen.isEmpty()) {
        return std::filesystem::path(chosen.toStdU16String());
    }
    // With an error code absolute() does not throw; on failure the root is used as given.
    std::error_code no_current_folder;
    const std::filesystem::path full = std::filesystem::absolute(folder.root(), no_current_folder);
    // Normalised so that /a/x/../b and /a/b lead to the same place.
    const auto place =
        backups::automatic_backup_folder(backups::this_platform(), backups::process_environment(),
                                         utf8((no_current_folder ? folder.root() : full).lexically_normal()));
    if (!place) {
        return std::nullopt;
    }
    // Built from char8_t so the bytes are read as UTF-8 on every platform.
    return std::filesystem::path(std::u8string(place->begin(), place->end()));
}

} // namespace windows
