// The backup actions of the tools window: a backup now, a restore from an archive the member picks, and the
// choice of the backups folder. Each asks what it must, holds the folder guard while it works and tells the
// result in a message.
#pragma once

#include "records/folder.h"

class QWidget;

namespace windows {

// now: the local date and time as a day number.
void back_up_now(QWidget* parent, const records::Folder& folder, double now);
// True when the folder's program files were replaced.
bool restore_from_backup(QWidget* parent, const records::Folder& folder, double now);
void pick_backups_folder(QWidget* parent, const records::Folder& folder);

} // namespace windows
