// check: what "Check files" of the tools window does: every problem of the working folder's files, each with
// what a repair would do about it. Nothing is written but the lock file.
#include "health/check.h"
#include "cli/command.h"
#include "cli/folder_health.h"
#include "cli/local_time.h"
#include "cli/working_folder.h"

namespace cli {
namespace {

using messages::MessageId;

int run(Context& context, const Arguments&) {
    Console& console = context.console;
    // The window checks under its folder guard, so that a check never sees one of its writes half made; between
    // processes the lock does that. A folder whose lock cannot be taken at all (a read-only one) is checked
    // unguarded, as the window works in it unguarded, and the member is told. A check writes nothing, so what an
    // ended run left half done is reported as what the next start will finish, not finished here.
    const Opened opened = open_folder(context, plan_for(context, Use::Check));
    if (!opened.folder) {
        return opened.status;
    }
    const health::CheckReport report = health::check_folder(context.folder, local_today());
    // What was found before a failure is still so; the failure then says that it is not all.
    print_problems(console, report.problems);
    if (report.failure.went_wrong()) {
        return console.report(report.failure);
    }
    return report.problems.empty() ? kDone : kRefused;
}

} // namespace

extern const Command kCheck{
    .name = "check",
    .summary = catalogue::Phrase::CheckSummary,
    .details = catalogue::Phrase::CheckDetails,
    .options = {},
    .run = run,
};

} // namespace cli
