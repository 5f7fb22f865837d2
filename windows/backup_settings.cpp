/*
 * Reads and writes the backup choices in the user's native settings store. Each call opens its own
 * short-lived QSettings, so nothing is cached here and a changed choice is seen by the next read.
 */
#include "windows/backup_settings.h"

#include "backups/place.h"

#include <QSettings>

namespace windows {

namespace {

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Ladderwise", "Ladderwise");
}

// Builds group/name, the one form in which readers and writers must address a value.
QString key(const char* name) {
    return QString::fromUtf8(backups::kSettingsGroup) + "/" + QString::fromUtf8(name);
}

} // namespace

bool automatic_backups() {
    return settings().value(key(backups::kAutomaticKey), true).toBool();
}

void set_automatic_backups(bool on) {
    settings().setValue(key(backups::kAutomaticKey), on);
}

QString chosen_backups_folder() {
    return settings().value(key(backups::kFolderKey)).toString();
}

void choose_backups_folder(const QString& folder) {
    settings().setValue(key(backups::kFolderKey), folder);
}

std::optional<std::filesystem::path> backups_folder(const records::Folder& folder) {
    return backups::backups_place(folder, chosen_backups_folder().toStdString());
}

} // namespace windows
