#include "cli/backup_messages.h"

#include "backups/error_message.h"

namespace cli {

int tell_backup_failure(Console& console, const backups::Error& error) {
    console.tell(backups::message_of(error));
    // What the member can set right (another archive, an entry in the way) is a refusal, as the windows' are.
    const bool refused = error.kind == backups::ErrorKind::Archive || error.kind == backups::ErrorKind::Unsound ||
                         error.obstacle != records::Obstacle::None;
    return refused ? kRefused : kCouldNotRun;
}

} // namespace cli
