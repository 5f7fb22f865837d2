// What the commands that work on the member's levels share with the windows' start: the folder lock for the
// commands that write, the folders keys and clients, the scan for held levels and the choice of the level.
#pragma once

#include "cli/command.h"
#include "records/folder_lock.h"
#include "workflow/session.h"

#include <optional>

namespace cli {

// The lock, held; or nothing, with FolderLocked or CannotLockFolder told (the command then ends with
// kCouldNotRun): a writer never goes ahead unguarded.
std::optional<records::FolderLock> lock_folder(Context& context);

struct Start {
    std::optional<workflow::Session> session; // nothing when the command ends here, with status
    int status = kDone;
};

// As a window starts (with make_folders: keys and clients made where missing), then at the level asked for, or
// else at the highest held one. Ends the command with NoLevelHeld or LevelNotHeld (kRefused) or a failure of the
// file system (kCouldNotRun), told.
Start start_session(Context& context, std::optional<int> level, bool make_folders);

} // namespace cli
