// The work the main window has done off the interface thread after start: the check of the working folder, then
// the automatic backup when one is due. It holds the folder guard while it touches the folder, so it never runs
// while an operation writes, and stops at once when asked: a stopped backup leaves no archive. Its results come
// back on the interface thread as signals.
#pragma once

#include "backups/automatic.h"
#include "health/check.h"
#include "records/folder.h"

#include <QObject>
#include <filesystem>
#include <optional>
#include <thread>

namespace windows {

struct BackgroundPlan {
    records::Folder folder;
    double now = 0; // the local date and time as a day number
    bool back_up = false;
    std::optional<std::filesystem::path> backups_folder; // nothing: no place for backups is known
};

class BackgroundWork : public QObject {
    Q_OBJECT
public:
    explicit BackgroundWork(QObject* parent);
    ~BackgroundWork() override;

    // Does nothing while a run is going on.
    void start(BackgroundPlan plan);
    // Asks the run to stop and returns once it has.
    void stop();
    bool running() const;

signals:
    void checked(const health::CheckReport& report);
    // A backup was due and failed (made false), or it was made but an old archive could not be removed (made
    // true); also when no place for backups is known.
    void backup_failed(const messages::Message& failure, bool made);
    void backed_up(const std::filesystem::path& archive);
    void finished();

private:
    void run(BackgroundPlan plan, const std::stop_token& stop);
    template <class Deliver> void deliver(Deliver&& deliver);

    std::jthread worker_;
    bool running_ = false;
};

} // namespace windows
