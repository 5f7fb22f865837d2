#include "cli/backup_messages.h"

#include "backups/error_message.h"

namespace cli {

int tell_backup_failure(Console& console, const backups::Error& error) {
    console.tell(backups::message_of(error));
    return error.kind == backups::ErrorKind::Archive || error.kind == backups::ErrorKind::Unsound ? kRefused
                                                                                                  : kCouldNotRun;
}

} // namespace cli
