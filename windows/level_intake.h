// Bringing a received level file into the working folder from the window: "Добавить файл уровня" and a file
// dropped on the main window. The level comes from the file's name or is asked; replacing a held level file or
// moving what stands in its place is asked too; the result is told in a message.
#pragma once

#include "records/folder.h"

#include <QString>

class QWidget;

namespace windows {

// now: the local date and time as a day number. True when the level file is now in keys.
bool take_level_file(QWidget* parent, const records::Folder& folder, const QString& file, double now);

} // namespace windows
