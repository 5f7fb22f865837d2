// How a backup's or a restore's failure ends a command: told as the windows tell it (backups::outcome_of), with
// the exit status of its kind.
#pragma once

#include "backups/error.h"
#include "cli/console.h"

namespace cli {

// kRefused for an archive refused (the member can choose another) or an entry in the way, kCouldNotRun for the rest.
int tell_backup_failure(Console& console, const backups::Error& error);

} // namespace cli
