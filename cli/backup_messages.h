// The member's words for what went wrong in a backup or a restore, and the exit status it ends with. The failures
// of the file system come from the catalogue already; the few texts of archives refused, archives that did not
// read back and archives that could not be built are kept here, in this one file and in the console's language,
// until the catalogue has identifiers for them.
#pragma once

#include "backups/error.h"
#include "cli/console.h"

#include <string>

namespace cli {

struct BackupProblem {
    std::string text;
    int status = kCouldNotRun; // kRefused for an archive refused, kCouldNotRun for the rest
};

enum class BackupStep { Backup, Restore };

BackupProblem backup_problem(const backups::Error& error, BackupStep step, const Console& console);

} // namespace cli
