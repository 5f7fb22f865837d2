// A command's way into the working folder: the opening that the window's start runs too (workflow/opening.h), its
// messages told on standard error, and the choice of the level.
#pragma once

#include "cli/command.h"
#include "workflow/opening.h"

#include <optional>

namespace cli {

// What a command asks of the opening. A command that writes takes the lock and recovers; a check takes the lock
// but writes nothing, so it recovers nothing and goes on unguarded where no lock can be had; a command that only
// reads takes no lock at all.
enum class Use { Write, Check, Read };

// The plan of the opening for a command of that use, named by the context's command.
workflow::OpeningPlan plan_for(const Context& context, Use use);

struct Opened {
    std::optional<workflow::OpenedFolder> folder; // nothing when the command ends here, with status
    int status = kDone;
};

// Opens the folder as planned and tells what the opening has to tell (an operation finished, the base too long);
// ends the command, told, when the folder is held elsewhere, cannot be locked, or failed to open (kCouldNotRun).
Opened open_folder(Context& context, const workflow::OpeningPlan& plan);

struct Start {
    std::optional<workflow::OpenedFolder> folder;
    std::optional<workflow::Session> session; // nothing when the command ends here, with status
    int status = kDone;
};

// open_folder with the scan of the held levels, then the level asked for, or else the highest held one. Ends the
// command with NoLevelHeld or LevelNotHeld (kRefused) too, told.
Start start_session(Context& context, workflow::OpeningPlan plan, std::optional<int> level);

} // namespace cli
