// How a backup's or a restore's failure ends a command: told in the catalogue's words, as the windows tell it
// (backups::message_of), with the exit status it ends with.
#pragma once

#include "backups/error.h"
#include "cli/console.h"

namespace cli {

// kRefused for an archive refused (the member can choose another) or an entry in the way, kCouldNotRun for the rest.
int tell_backup_failure(Console& console, const backups::Error& error);

} // namespace cli
