#include "cli/working_folder.h"

#include "workflow/recovery.h"
#include "workflow/startup.h"

#include <algorithm>

namespace cli {

using messages::MessageId;
using messages::Outcome;

std::optional<records::FolderLock> lock_folder(Context& context, Recovery recovery) {
    auto lock = records::FolderLock::try_acquire(context.folder);
    switch (lock.state()) {
    case records::FolderLock::State::Held: {
        if (recovery == Recovery::Skip) {
            return lock;
        }
        // As the window does at its start: what a run that ended in the middle of a change left is finished or
        // undone before anything else is written, so that its package neither takes a number nor counts twice.
        const auto recovered = workflow::recover_folder(context.folder);
        for (const auto& message : recovered.told) {
            context.console.tell(message);
        }
        if (recovered.failure.kind == Outcome::Kind::Failed) {
            context.console.report(recovered.failure);
            return std::nullopt;
        }
        return lock;
    }
    case records::FolderLock::State::HeldElsewhere:
        context.console.tell({.id = MessageId::FolderLocked, .path = context.folder_shown});
        break;
    case records::FolderLock::State::Unavailable:
        context.console.tell(
            {.id = MessageId::CannotLockFolder, .path = context.folder_shown, .reason = lock.reason()});
        break;
    }
    return std::nullopt;
}

Start start_session(Context& context, std::optional<int> level, bool make_folders) {
    Console& console = context.console;
    if (make_folders) {
        const Outcome made = workflow::create_folders(context.folder);
        if (made.kind == Outcome::Kind::Failed) {
            return {std::nullopt, console.report(made)};
        }
    }
    workflow::Session session;
    const auto scan = workflow::startup_scan(context.folder, session);
    // A level whose lookup failed would silently leave a lower level the working one.
    if (scan.failure.kind == Outcome::Kind::Failed) {
        return {std::nullopt, console.report(scan.failure)};
    }
    if (scan.loaded.empty()) {
        console.tell({.id = MessageId::NoLevelHeld});
        return {std::nullopt, kRefused};
    }
    if (level) {
        if (std::find(scan.loaded.begin(), scan.loaded.end(), *level) == scan.loaded.end()) {
            console.tell({.id = MessageId::LevelNotHeld, .number = *level});
            return {std::nullopt, kRefused};
        }
        session.working_level = static_cast<std::int16_t>(*level);
    }
    return {session, kDone};
}

} // namespace cli
