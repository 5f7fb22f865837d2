// What the member is told when a backup or a restore ends, the same in the windows and on the command line: its
// failure (error_message.h), or what it did, each as an Outcome whose kind ends a command.
#pragma once

#include "backups/backup.h"
#include "backups/restore.h"
#include "messages/outcome.h"

#include <string>

namespace backups {

// The failure; Refused when the folder holds no program file to back up (shown_folder: the folder as the member
// named it); else Done with the archive written, as shown_archive names it (its full path when empty).
messages::Outcome outcome_of(const BackupResult& result, const std::string& shown_folder,
                             const std::string& shown_archive = {});

// The failure; else Done, from the archive as the member named it, with the safety backup where one was made.
messages::Outcome outcome_of(const RestoreResult& result, const std::string& shown_archive);

} // namespace backups
