// repair: what "Repair" of the check's window does: what the check finds and can be fixed without losing
// anything is fixed, under the folder's lock, each change told; then the check again, and what is left.
#include "health/repair.h"
#include "cli/command.h"
#include "cli/folder_health.h"
#include "cli/local_time.h"
#include "cli/working_folder.h"

namespace cli {
namespace {

using messages::MessageId;
using messages::Outcome;

constexpr OptionSpec kOptions[] = {{"--yes", false}};

int run(Context& context, const Arguments& arguments) {
    Console& console = context.console;
    // As every writer: what an ended run left half done is finished or undone first, by the rules that wrote it,
    // so that the repair never takes an operation's own files for something in the way.
    const Opened opened = open_folder(context, plan_for(context, Use::Write));
    if (!opened.folder) {
        return opened.status;
    }
    const bool all_yes = arguments.has("--yes");
    // Asked for each package the repair would add a base record for, when it comes to it.
    const health::Confirm confirm = [&](const health::Problem& problem) {
        return all_yes ||
               console.confirm({.id = MessageId::AddRecordPrompt, .path = problem.file(), .entry = problem.what.entry});
    };
    const health::RepairReport report = health::repair_folder(context.folder, local_now(), confirm);
    if (!report.before.checked()) {
        return console.report(report.before.failure); // nothing was changed
    }
    for (const messages::Message& action : report.actions) {
        if (action.id == MessageId::NothingToRepair) {
            console.tell(action);
        } else {
            console.print(action);
        }
    }
    if (report.failure.went_wrong()) {
        return console.report(report.failure);
    }
    const health::CheckReport& after = report.after;
    if (after.checked()) {
        console.tell(health::summary(after));
    }
    print_problems(console, after.problems);
    if (!after.checked()) {
        return console.report(after.failure);
    }
    return after.problems.empty() ? kDone : kRefused;
}

} // namespace

extern const Command kRepair{
    .name = "repair",
    .synopsis = catalogue::Phrase::RepairSynopsis,
    .summary = catalogue::Phrase::RepairSummary,
    .details = catalogue::Phrase::RepairDetails,
    .options = kOptions,
    .run = run,
};

} // namespace cli
