/*
 * Opens the working folder for a command and settles the level it works on. plan_for turns the use
 * into a plan, open_folder carries it out, and start_session adds the scan and the choice of
 * level. Whatever stops the command is told on the console before returning, so the caller only
 * passes the status on.
 */
#include "cli/working_folder.h"

#include <algorithm>

namespace cli {

using messages::MessageId;
using messages::Outcome;

workflow::OpeningPlan plan_for(const Context& context, Use use) {
    workflow::OpeningPlan plan;
    plan.holder = std::string(context.command);
    plan.shown = context.folder_shown;
    plan.take_lock = use != Use::Read;
    plan.recover = use == Use::Write;
    plan.unguarded = use == Use::Check;
    return plan;
}

Opened open_folder(Context& context, const workflow::OpeningPlan& plan) {
    workflow::OpenedFolder opened = workflow::open_working_folder(context.folder, plan);
    // Notes come before the stop, so they are told even when the opening fails.
    for (const messages::Outcome& note : opened.notes) {
        context.console.tell(*note.message);
    }
    if (!opened.go()) {
        context.console.report(*opened.stop);
        return {std::nullopt, kCouldNotRun};
    }
    return {std::move(opened), kDone};
}

Start start_session(Context& context, workflow::OpeningPlan plan, std::optional<int> level) {
    // Must be set before the opening, whose scan fills the loaded levels read below.
    plan.scan = true;
    Opened opened = open_folder(context, plan);
    if (!opened.folder) {
        return {std::nullopt, std::nullopt, opened.status};
    }
    const std::vector<int>& loaded = opened.folder->scan.loaded;
    // A copy, so that the level can be changed in it and the folder moved out beside it.
    workflow::Session session = opened.folder->session;
    if (loaded.empty()) {
        context.console.tell({.id = MessageId::NoLevelHeld});
        // The folder is returned even though the command is refused: callers must test session,
        // not folder.
        return {std::move(opened.folder), std::nullopt, kRefused};
    }
    if (level) {
        if (std::find(loaded.begin(), loaded.end(), *level) == loaded.end()) {
            context.console.tell({.id = MessageId::LevelNotHeld, .number = *level});
            return {std::move(opened.folder), std::nullopt, kRefused};
        }
        session.working_level = static_cast<std::int16_t>(*level);
    }
    return {std::move(opened.folder), session, kDone};
}

} // namespace cli
