// check: what "Проверка файлов" of the tools window does: every problem of the working folder's files, each with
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
    if (report.failure.kind == messages::Outcome::Kind::Failed) {
        return console.report(report.failure);
    }
    return report.problems.empty() ? kDone : kRefused;
}

} // namespace

extern const Command kCheck{
    .name = "check",
    .synopsis = "",
    .summary = "Checks the working folder's files as \"Проверка файлов\" does and prints every problem found.",
    .details = "Prints one line per problem, \"<file>: <problem> (<what repair would do>)\", the file with \"\\\"\n"
               "between folders; nothing when the folder is in good health. Writes nothing but the lock file:\n"
               "like the window's check, it keeps writers out while it reads, so it refuses a folder that a\n"
               "Ladderwise window holds (a folder whose lock cannot be made at all is checked unguarded).\n"
               "Exit status: 0 no problem, 1 problems found, 2 the folder could not be checked to the end\n"
               "(missing, held by a window, a file that cannot be read: the message names it and the reason).",
    .options = {},
    .run = run,
};

} // namespace cli
