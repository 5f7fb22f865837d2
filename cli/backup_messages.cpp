#include "cli/backup_messages.h"

#include "backups/error_message.h"

namespace cli {

int tell_backup_failure(Console& console, const backups::Error& error) {
    return console.report(backups::outcome_of(error));
}

} // namespace cli
