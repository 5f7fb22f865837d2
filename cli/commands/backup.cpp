// backup: one archive of the working folder's program files, checked by reading it back, in the automatic
// backups' folder or in the file named.
#include "backups/backup.h"
#include "backups/file_steps.h"
#include "cli/backup_messages.h"
#include "cli/backup_place.h"
#include "cli/command.h"
#include "cli/file_output.h"
#include "cli/local_time.h"
#include "cli/paths.h"

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <random>
#include <system_error>

namespace cli {
namespace {

using messages::MessageId;

constexpr OptionSpec kOptions[] = {{"-o", true}};

// Gives the text to the member and hands the status back, so that callers can return it directly
// as the command's result.
int tell_problem(Context& context, const backups::Error& error) {
    const BackupProblem problem = backup_problem(error, BackupStep::Backup, context.console);
    context.console.tell(problem.text);
    return problem.status;
}

// Besides the notice, the path goes to out() on a line of its own, as the command's actual output.
int done(Context& context, const std::string& archive) {
    context.console.tell({.id = MessageId::BackupDone, .path = archive});
    context.console.out() << archive << '\n';
    return kDone;
}

// An empty working folder ends with kRefused and not kDone, so the exit status shows that no
// archive was written.
int nothing_to_back_up(Context& context) {
    context.console.tell({.id = MessageId::BackupNothingToSave, .path = context.folder_shown});
    return kRefused;
}

// The backup goes into a new folder beside the target, which only this run uses, and its archive, once written
// and checked, is renamed over the target: the target is the old file or the new archive whole.
int backup_to(Context& context, const NamedFile& target) {
    std::random_device random;
    std::string folder_name;
    // Makes at most ten attempts, numbered 0 to 9. Only a name already taken (EEXIST) leads to
    // another try with a new tag; any other failure ends the command at once.
    for (int attempt = 0;; ++attempt) {
        char tag[16];
        // Eight hexadecimal digits and the closing zero fit the 16 bytes. A target "b.zip" with
        // the tag 0012ab34 gives the folder "b.zip.0012ab34.tmp~".
        std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
        folder_name = target.name + "." + tag + ".tmp~";
        try {
            records::make_folder(target.folder, folder_name);
            break;
        } catch (const records::FileError& error) {
            if (error.code() != EEXIST || attempt == 9) {
                context.console.tell(named_file_failure(target, error));
                return kCouldNotRun;
            }
        }
    }
    // Each way out from here on must call this, or the temporary folder stays beside the member's
    // file. It goes through best_effort because the outcome to report is already settled by then.
    const auto remove_folder = [&] {
        records::best_effort([&] { records::remove_folder(target.folder, folder_name); });
    };
    const backups::BackupResult made =
        backups::make_backup(context.folder, target.folder.native(folder_name), local_now());
    if (!made.ok()) {
        remove_folder();
        return tell_problem(context, *made.error);
    }
    // A result without an error but with an empty archive path means that there was nothing to
    // save, so the error has to be tested first.
    if (made.archive.empty()) {
        remove_folder();
        return nothing_to_back_up(context);
    }
    // Names inside a records folder are written with a backslash between their parts, so the
    // archive's path is put together by hand relative to target.folder.
    const std::string archive = folder_name + "\\" + made.archive.filename().string();
    try {
        // Source and target lie under the same parent folder, so this is a rename within one file
        // system and not a copy.
        records::rename_file(target.folder, archive, target.name);
    } catch (const records::FileError& error) {
        // The rename did not take place, so the archive still lies in the temporary folder and has
        // to go before the folder does.
        records::best_effort([&] { records::remove_file(target.folder, archive); });
        remove_folder();
        context.console.tell(named_file_failure(target, error));
        return kCouldNotRun;
    }
    remove_folder();
    return done(context, target.shown);
}

int run(Context& context, const Arguments& arguments) {
    if (const auto output = arguments.value("-o")) {
        const auto target = named_file(*output);
        if (!target) {
            // No system call has failed at this point, so the reason is taken from the standard
            // text for EINVAL.
            context.console.tell({.id = MessageId::CannotCreateFile,
                                  .path = *output,
                                  .reason = std::generic_category().message(EINVAL)});
            return kCouldNotRun;
        }
        return backup_to(context, *target);
    }
    const auto place = automatic_backup_place(context.folder);
    if (!place) {
        context.console.tell({.id = MessageId::NoBackupPlaceGiven});
        return kCouldNotRun;
    }
    // Without -o the archive is made directly in the automatic place, with no temporary folder and
    // no rename; its name comes back in made.archive.
    const backups::BackupResult made = backups::make_backup(context.folder, *place, local_now());
    if (!made.ok()) {
        return tell_problem(context, *made.error);
    }
    if (made.archive.empty()) {
        return nothing_to_back_up(context);
    }
    return done(context, backups::utf8(made.archive));
}

} // namespace

// The extern is needed: a const object at namespace scope is otherwise local to its file, and the
// command table could not link to it.
extern const Command kBackup{
    .name = "backup",
    .synopsis = "[-o FILE]",
    .summary = "Writes a backup of the working folder's program files: one ZIP archive, read back and checked.",
    .details = "  -o FILE  write the archive to FILE (replaced whole); without it, a new archive in the folder of\n"
               "           the automatic backups ($XDG_DATA_HOME/Ladderwise/backups/...), named by date and time\n"
               "Prints the archive written.",
    .options = kOptions,
    .run = run,
};

} // namespace cli
