#include "workflow/opening.h"

#include "workflow/recovery.h"

namespace workflow {

using messages::MessageId;
using messages::Outcome;

namespace {

std::string shown_of(const records::Folder& folder, const OpeningPlan& plan) {
    return plan.shown.empty() ? records::utf8_path(folder.full_path()) : plan.shown;
}

// A failure stops the opening unless the plan goes on after it; true when it stopped.
bool stopped_by(const OpeningPlan& plan, OpenedFolder& opened, const Outcome& outcome) {
    if (!outcome.went_wrong()) {
        return false;
    }
    if (plan.go_on_failing) {
        opened.notes.push_back(outcome);
        return false;
    }
    opened.stop = outcome;
    return true;
}

} // namespace

messages::Message folder_held_message(const records::FolderLock& lock, const std::string& shown, bool window) {
    const std::string& holder = lock.holder();
    if (holder == records::kWindowHolder) {
        return {.id = window ? MessageId::SecondWindow : MessageId::FolderLocked, .path = shown};
    }
    if (!holder.empty()) {
        return {.id = MessageId::FolderBusyWithCommand, .path = shown, .entry = holder};
    }
    return {.id = MessageId::FolderBusy, .path = shown};
}

OpenedFolder lock_working_folder(const records::Folder& folder, const OpeningPlan& plan) {
    OpenedFolder opened;
    if (!plan.take_lock) {
        return opened;
    }
    const std::string shown = shown_of(folder, plan);
    opened.lock.emplace(records::FolderLock::try_acquire(folder, plan.holder));
    switch (opened.lock->state()) {
    case records::FolderLock::State::Held:
        break;
    case records::FolderLock::State::HeldElsewhere:
        opened.stop = Outcome::refused(folder_held_message(*opened.lock, shown, plan.holder == records::kWindowHolder));
        break;
    case records::FolderLock::State::Unavailable:
        if (!plan.unguarded) {
            opened.stop =
                Outcome::failed({.id = MessageId::CannotLockFolder, .path = shown, .reason = opened.lock->reason()});
        } else {
            const bool window = plan.holder == records::kWindowHolder;
            opened.notes.push_back(Outcome::done({.id = window ? MessageId::NoGuard : MessageId::CheckUnguarded,
                                                  .path = shown,
                                                  .reason = opened.lock->reason()}));
        }
        break;
    }
    return opened;
}

void finish_opening(const records::Folder& folder, const OpeningPlan& plan, OpenedFolder& opened) {
    if (!opened.go()) {
        return;
    }
    if (plan.make_folders && stopped_by(plan, opened, create_folders(folder))) {
        return;
    }
    if (plan.recover) {
        // What a run that ended in the middle of a change left is finished or undone before anything else is
        // read or written, so that its package neither takes a number nor counts twice.
        RecoveryResult recovered = recover_folder(folder);
        for (const messages::Message& finished : recovered.told) {
            opened.notes.push_back(Outcome::done(finished));
        }
        if (recovered.failure.went_wrong()) {
            messages::Message unsettled{.id = MessageId::UnsettledOperation, .path = shown_of(folder, plan)};
            if (recovered.failure.message) {
                unsettled.details.push_back(*recovered.failure.message);
            }
            opened.stop = Outcome::failed(std::move(unsettled));
            return;
        }
    }
    if (plan.check_base) {
        const Outcome base = check_client_base(folder);
        if (base.kind == Outcome::Kind::Done && base.message) {
            opened.notes.push_back(base);
        } else if (stopped_by(plan, opened, base)) {
            return;
        }
    }
    if (plan.scan) {
        opened.scan = startup_scan(folder, opened.session);
        stopped_by(plan, opened, opened.scan.failure);
    }
}

OpeningPlan window_plan() {
    OpeningPlan plan;
    plan.make_folders = true;
    plan.unguarded = true;
    plan.go_on_failing = true;
    plan.check_base = true;
    plan.scan = true;
    return plan;
}

OpenedFolder open_working_folder(const records::Folder& folder, const OpeningPlan& plan) {
    OpenedFolder opened = lock_working_folder(folder, plan);
    finish_opening(folder, plan, opened);
    return opened;
}

} // namespace workflow
