#include "windows/import_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace windows {

namespace {

constexpr const char* kLastFolder = "import/folder";

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Ladderwise", "Ladderwise");
}

} // namespace

QString import_folder(const records::Folder& working_folder) {
    QString last = settings().value(kLastFolder).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    return QDir(QString::fromStdU16String(working_folder.root().u16string())).absolutePath();
}

void remember_import_folder(const QString& file) {
    settings().setValue(kLastFolder, QFileInfo(file).absolutePath());
}

} // namespace windows
