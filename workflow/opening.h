// Opening a working folder: the one sequence that the window's start, every command of the command line that
// writes or checks, and the repair run before they touch a folder. In this order: the folder's lock (who holds it
// told when another process does), the folders keys and clients where they are missing, the recovery of whatever
// an ended run left half done (records/intent.h, recovery.h), the check of the client base's length, and the scan
// for the held levels. What differs between the callers is said by the plan, never by a sequence of their own.
#pragma once

#include "workflow/session.h"
#include "workflow/startup.h"

#include "messages/outcome.h"
#include "records/folder_lock.h"

#include <optional>
#include <string>
#include <vector>

namespace workflow {

struct OpeningPlan {
    std::string holder = records::kWindowHolder; // who takes the lock: the window, or a command by its name
    std::string shown{};       // the folder as the member named it, for messages; its full path when empty
    bool take_lock = true;     // false: a command that only reads, and so takes no lock
    bool make_folders = false; // keys and clients made where missing
    bool recover = true;       // finish or undo what an ended run left (a check, which writes nothing, does not)
    bool unguarded = false;    // go on, told, where no lock can be taken at all (a read-only folder, say)
    // A window goes on after a failure of the file system, which it reports; never after a recovery that could not
    // settle what an ended run left, since whatever it then wrote the next start's recovery would undo or overwrite.
    bool go_on_failing = false;
    bool check_base = false; // tell once when the client base is longer than a base may be
    bool scan = false;       // the held levels, the working level and the own card
};

// The main window's plan: it stays on the folder and holds it, makes what is missing, goes on where it cannot
// lock or a file fails (telling so), and shows the base's length and the held levels.
OpeningPlan window_plan();

struct OpenedFolder {
    std::optional<records::FolderLock> lock;
    // Why the opening ended before its last step, told in the catalogue's terms: the folder held elsewhere,
    // no lock where one is needed, a failure of the file system. Nothing when the caller may go on.
    std::optional<messages::Outcome> stop;
    // For the member, in order: working unguarded, each operation the recovery finished, the base too long (each
    // Done with its message), and the failures the opening went on after (Failed, only with go_on_failing).
    std::vector<messages::Outcome> notes;
    ScanResult scan;
    Session session;
    bool go() const { return !stop.has_value(); }
};

// Both steps at once.
OpenedFolder open_working_folder(const records::Folder& folder, const OpeningPlan& plan);

// The same in two steps, for a window that shows its splash only once it knows the folder is its own: the lock,
// then the rest.
OpenedFolder lock_working_folder(const records::Folder& folder, const OpeningPlan& plan);
void finish_opening(const records::Folder& folder, const OpeningPlan& plan, OpenedFolder& opened);

// What the member is told when another process holds the folder: by a window, a command (named), or a program
// that does not say; worded for the opener (a window starting, or anything else).
messages::Message folder_held_message(const records::FolderLock& lock, const std::string& shown, bool window);

} // namespace workflow
