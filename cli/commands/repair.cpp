// repair: what "Исправить" of the check's window does: what the check finds and can be fixed without losing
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
    if (report.failure.kind == Outcome::Kind::Failed) {
        return console.report(report.failure);
    }
    const health::CheckReport& after = report.after;
    if (after.checked()) {
        console.tell({.id = after.problems.empty() ? MessageId::CheckClean : MessageId::CheckFound,
                      .number = static_cast<std::int64_t>(after.problems.size())});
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
    .synopsis = "[--yes]",
    .summary = "Repairs what check finds and can be repaired without losing anything, as \"Исправить\" does.",
    .details = "  --yes  add the base records for packages that no record names without asking (otherwise each\n"
               "         is asked on standard input, \"да\" or \"yes\" to add it)\n"
               "Takes the folder's lock. Nothing is deleted: what is moved out of the way goes into recovered.\n"
               "Prints each change made, and each fix left undone with its reason, one per line; then checks\n"
               "again and prints what is left as check does.\n"
               "Exit status: 0 the folder is in good health afterwards, 1 problems are left (they need the\n"
               "member's decision, or a record was not confirmed), 2 the repair could not run or stopped at a\n"
               "failure of the file system (each file as before or after its step).",
    .options = kOptions,
    .run = run,
};

} // namespace cli
