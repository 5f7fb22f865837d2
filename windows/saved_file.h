// Files the member saves outside the working folder (exports, PDF): written whole to a temporary file beside the
// target, flushed to the disk and renamed into place, so the target is always the old file or the new one whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace windows {

// The message naming the file and the system's reason when the file could not be written (the target then stays as
// it was and no temporary file is left); nothing when it is in place.
std::optional<QString> save_whole_file(const QString& path, const QByteArray& bytes);

} // namespace windows
