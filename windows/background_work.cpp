/*
 * Checks a folder on a worker thread, backs it up if the plan asks, and posts each result to this
 * object's thread as a queued call that emits a signal. The worker itself never touches running_,
 * so a plain bool is enough.
 */
#include "windows/background_work.h"

#include "backups/error_message.h"

#include <QMetaObject>
#include <cmath>

namespace windows {

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork() {
    stop();
}

bool BackgroundWork::running() const {
    return running_;
}

void BackgroundWork::start(BackgroundPlan plan) {
    if (running_) {
        return;
    }
    // The last run's finish can arrive before its thread has quite ended, so wait for it here.
    if (worker_.joinable()) {
        worker_.join();
    }
    running_ = true;
    worker_ = std::jthread([this, plan = std::move(plan)](const std::stop_token& stop) { run(plan, stop); });
}

void BackgroundWork::stop() {
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    // A run that sees the stop request returns without queuing finish, so the flag is cleared
    // here.
    running_ = false;
}

// Results go to the interface thread as queued calls; they are dropped with this object if it goes first.
template <class Deliver> void BackgroundWork::deliver(Deliver&& deliver) {
    QMetaObject::invokeMethod(this, std::forward<Deliver>(deliver), Qt::QueuedConnection);
}

void BackgroundWork::run(BackgroundPlan plan, const std::stop_token& stop) {
    const auto finish = [&] {
        // Cleared before the signal, so a slot on finished can call start at once.
        deliver([this] {
            running_ = false;
            emit finished();
        });
    };
    // The check gets the whole day, 45000 for 45000.75; the backup below gets the time too.
    const health::CheckReport report = health::check_folder(plan.folder, std::floor(plan.now), stop);
    if (stop.stop_requested()) {
        return; // the window is going: nothing to tell
    }
    deliver([this, report] { emit checked(report); });
    if (!plan.back_up) {
        finish();
        return;
    }
    if (!plan.backups_folder) {
        deliver([this] { emit backup_failed({.id = messages::MessageId::NoBackupPlace}, false); });
        finish();
        return;
    }
    const backups::AutomaticResult backup =
        backups::automatic_backup(plan.folder, *plan.backups_folder, plan.now, stop);
    if (stop.stop_requested()) {
        return;
    }
    // An error with made true emits both signals: backup_failed, then backed_up.
    if (backup.error) {
        deliver([this, failure = backups::message_of(*backup.error), made = backup.made] {
            emit backup_failed(failure, made);
        });
    }
    if (backup.made) {
        deliver([this, archive = backup.archive] { emit backed_up(archive); });
    }
    finish();
}

} // namespace windows
