// backup: one archive of the working folder's program files, checked by reading it back, in the automatic
// backups' folder or in the file named.
#include "backups/backup.h"
#include "backups/file_steps.h"
#include "cli/backup_messages.h"
#include "cli/backup_place.h"
#include "cli/command.h"
#include "cli/local_time.h"
#include "cli/paths.h"

#include <ostream>

namespace cli {
namespace {

using messages::MessageId;

constexpr OptionSpec kOptions[] = {{"-o", true}};

int tell_problem(Context& context, const backups::Error& error) {
    return tell_backup_failure(context.console, error);
}

int done(Context& context, const std::string& archive) {
    context.console.tell({.id = MessageId::BackupDone, .path = archive});
    context.console.out() << archive << '\n';
    return kDone;
}

int nothing_to_back_up(Context& context) {
    context.console.tell({.id = MessageId::BackupNothingToSave, .path = context.folder_shown});
    return kRefused;
}

// The archive replaces the file named whole, once written beside it and checked, through the one door of
// whole files: the file is the old one or the new archive.
int backup_to(Context& context, const std::string& named) {
    const backups::BackupResult made = backups::make_backup_file(context.folder, native_path(named));
    if (!made.ok()) {
        return tell_problem(context, *made.error);
    }
    if (made.archive.empty()) {
        return nothing_to_back_up(context);
    }
    return done(context, named);
}

int run(Context& context, const Arguments& arguments) {
    if (const auto output = arguments.value("-o")) {
        return backup_to(context, *output);
    }
    const auto place = automatic_backup_place(context.folder);
    if (!place) {
        context.console.tell({.id = MessageId::NoBackupPlaceGiven});
        return kCouldNotRun;
    }
    const backups::BackupResult made = backups::make_backup(context.folder, *place, local_now());
    if (!made.ok()) {
        return tell_problem(context, *made.error);
    }
    if (made.archive.empty()) {
        return nothing_to_back_up(context);
    }
    return done(context, records::utf8_path(made.archive));
}

} // namespace

extern const Command kBackup{
    .name = "backup",
    .synopsis = catalogue::Phrase::BackupSynopsis,
    .summary = catalogue::Phrase::BackupSummary,
    .details = catalogue::Phrase::BackupDetails,
    .options = kOptions,
    .run = run,
};

} // namespace cli
