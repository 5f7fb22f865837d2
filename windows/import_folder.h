// Where the import's file dialog starts: the folder the member last took a contact file from, kept in the user's
// settings beside the language's (never in the working folder), else the working folder itself.
#pragma once

#include "records/folder.h"

#include <QString>

namespace windows {

QString import_folder(const records::Folder& working_folder);
// Keeps the folder of the file chosen for the next import.
void remember_import_folder(const QString& file);

} // namespace windows
