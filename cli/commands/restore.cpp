// restore: the working folder's program files made those of a backup archive, after the archive has been read
// and checked whole and the member has confirmed; the folder as it was goes into a safety backup first.
#include "backups/restore.h"
#include "backups/error_message.h"
#include "backups/file_steps.h"
#include "backups/place.h"
#include "backups/told.h"
#include "cli/backup_place.h"
#include "cli/command.h"
#include "cli/local_time.h"
#include "cli/paths.h"
#include "cli/working_folder.h"

#include <ostream>

namespace cli {
namespace {

using messages::MessageId;

// Without --yes the restore is put to the member as a question; the switch takes no value.
constexpr OptionSpec kOptions[] = {{"--yes", false}};

int run(Context& context, const Arguments& arguments) {
    Console& console = context.console;
    if (arguments.plain().empty()) {
        return console.wrong({.id = MessageId::MissingFileName}, context.usage);
    }
    const std::string& named = arguments.plain().front();
    const std::filesystem::path archive = native_path(named);
    const Opened opened = open_folder(context, plan_for(context, Use::Write));
    if (!opened.folder) {
        return opened.status;
    }
    const std::filesystem::path safety = backups::safety_place(backup_place(context.folder), archive);
    // A damaged or foreign archive is refused before anyone is asked anything; the member is asked knowing what
    // the restore will change.
    const backups::RestorePlan plan = backups::plan_restore(context.folder, archive, safety);
    if (!plan.ok()) {
        return console.report(backups::outcome_of(*plan.error));
    }
    console.tell({.id = MessageId::RestoreChanges, .path = named, .details = plan.changes});
    if (!arguments.has("--yes") && !console.confirm({.id = MessageId::RestorePrompt, .path = named})) {
        console.tell({.id = MessageId::RestoreCancelled});
        return kRefused;
    }
    const backups::RestoreResult restored = backups::restore_backup(context.folder, plan, safety, local_now());
    const int status = console.report(backups::outcome_of(restored, named));
    if (restored.ok() && !restored.safety_backup.empty()) {
        console.out() << records::utf8_path(restored.safety_backup) << '\n';
    }
    return status;
}

} // namespace

extern const Command kRestore{
    .name = "restore",
    .synopsis = catalogue::Phrase::RestoreSynopsis,
    .summary = catalogue::Phrase::RestoreSummary,
    .details = catalogue::Phrase::RestoreDetails,
    .options = kOptions,
    .most_plain = 1,
    .run = run,
};

} // namespace cli
