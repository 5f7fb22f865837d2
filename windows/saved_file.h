// Files the member saves outside the working folder (exports, PDF, pictures), through the core's one door of
// whole files (records/file_replacement.h): the target is always the old file or the new one whole, after a
// failure, a kill or a power cut, and keeps its permission bits.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace records {
class Folder;
}

namespace windows {

// The message naming the file and the system's reason when the file could not be written (the target then stays as
// it was and no temporary file is left); nothing when it is in place.
// working: the working folder, when the window knows it, none of whose own files is replaced.
std::optional<QString> save_whole_file(const QString& path, const QByteArray& bytes,
                                       const records::Folder* working = nullptr);

} // namespace windows
