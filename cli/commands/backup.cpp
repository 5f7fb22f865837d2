// backup: one archive of the working folder's program files, checked by reading it back, in the automatic
// backups' folder or in the file named.
#include "backups/backup.h"
#include "backups/file_steps.h"
#include "backups/told.h"
#include "cli/backup_place.h"
#include "cli/command.h"
#include "cli/local_time.h"
#include "cli/paths.h"

#include <ostream>

namespace cli {
namespace {

using messages::MessageId;

constexpr OptionSpec kOptions[] = {{"-o", true}};

// Told as the windows tell it; the archive written, as named, also on standard output for a script.
int finish(Context& context, const backups::BackupResult& made, const std::string& named = {}) {
    const int status = context.console.report(backups::outcome_of(made, context.folder_shown, named));
    if (made.ok() && !made.archive.empty()) {
        context.console.out() << (named.empty() ? records::utf8_path(made.archive) : named) << '\n';
    }
    return status;
}

// The archive replaces the file named whole, once written beside it and checked, through the one door of
// whole files: the file is the old one or the new archive.
int backup_to(Context& context, const std::string& named) {
    return finish(context, backups::make_backup_file(context.folder, native_path(named)), named);
}

int run(Context& context, const Arguments& arguments) {
    if (const auto output = arguments.value("-o")) {
        return backup_to(context, *output);
    }
    const auto place = backup_place(context.folder);
    if (!place) {
        context.console.tell({.id = MessageId::NoBackupPlaceGiven});
        return kCouldNotRun;
    }
    return finish(context, backups::make_backup(context.folder, *place, local_now()));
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
