// What the commands that work on the member's levels share with the windows' start: the folder lock for the
// commands that write, the folders keys and clients, the scan for held levels and the choice of the level.
#pragma once

#include "cli/command.h"
#include "records/folder_lock.h"
#include "workflow/session.h"

#include <optional>

namespace cli {

// The lock, held, and the folder recovered from a run that ended in the middle of a change (what that finished is
// told); or nothing, with FolderLocked, CannotLockFolder or the recovery's failure told (the command then ends with
// kCouldNotRun): a writer never goes ahead unguarded, nor over a half-done change.
// The repair alone goes without the recovery: it keeps everything, moving what an ended run left into recovered
// where the recovery would remove the program's own temporary files.
enum class Recovery { Run, Skip };
std::optional<records::FolderLock> lock_folder(Context& context, Recovery recovery = Recovery::Run);

struct Start {
    std::optional<workflow::Session> session; // nothing when the command ends here, with status
    int status = kDone;
};

// As a window starts (with make_folders: keys and clients made where missing), then at the level asked for, or
// else at the highest held one. Ends the command with NoLevelHeld or LevelNotHeld (kRefused) or a failure of the
// file system (kCouldNotRun), told.
Start start_session(Context& context, std::optional<int> level, bool make_folders);

} // namespace cli
