/*
 * Runs the backup commands on the calling thread, with the long steps under a wait cursor and the
 * outcome told in a message box. The backups folder is looked up afresh on each call, so a new
 * choice counts at once. A restore goes through fixed steps: pick an archive, plan, ask, then
 * restore by that same plan; each step before the last can end it.
 */
#include "windows/backup_actions.h"

#include "windows/backup_settings.h"
#include "windows/message_box.h"
#include "windows/questions.h"
#include "windows/text_bridge.h"

#include "backups/backup.h"
#include "backups/error_message.h"
#include "backups/place.h"
#include "backups/restore.h"
#include "backups/told.h"

#include <QApplication>
#include <QDir>

namespace windows {

using messages::MessageId;

namespace {

QString shown(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdString(records::utf8_path(path)));
}

// The wait cursor while the work runs on this thread.
class Busy {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one pop; the destructor
    // gives it on an exception too.
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
    // A copy would pop the cursor a second time.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

} // namespace

void back_up_now(QWidget* parent, const records::Folder& folder, double now) {
    const auto target = backups_folder(folder);
    if (!target) {
        show_message(parent, messages::Message{.id = MessageId::NoBackupPlace});
        return;
    }
    // The lambda's scope ends Busy before report opens its box, so the box does not stand under
    // the wait cursor.
    const backups::BackupResult result = [&] {
        const Busy busy;
        return backups::make_backup(folder, *target, now);
    }();
    report(parent, backups::outcome_of(result, records::utf8_path(folder.full_path())));
}

bool restore_from_backup(QWidget* parent, const records::Folder& folder, double now) {
    const auto place = backups_folder(folder);
    const QString chosen =
        ask_open_file(parent, QCoreApplication::translate("windows::BackupActions", "Восстановить из резервной копии"),
                      place ? QString::fromStdString(records::utf8_path(*place)) : QString(),
                      QCoreApplication::translate("windows::BackupActions", "Резервные копии (*.zip)"));
    if (chosen.isEmpty()) {
        return false;
    }
    const std::filesystem::path archive(chosen.toStdU16String());
    // Plan and restore must get the same safety path, so it is worked out once. place may be empty
    // here: unlike a backup, a restore goes on without a backups folder.
    const std::filesystem::path safety = backups::safety_place(place, archive);
    // A damaged or foreign archive is refused before the member is asked; the question says what will change.
    const backups::RestorePlan plan = [&] {
        const Busy busy;
        return backups::plan_restore(folder, archive, safety);
    }();
    if (!plan.ok()) {
        report(parent, backups::outcome_of(*plan.error));
        return false;
    }
    if (!ask_yes_no(parent, message_text({.id = MessageId::RestoreQuestion,
                                          .path = records::utf8_path(archive),
                                          .details = plan.changes}))) {
        return false;
    }
    const backups::RestoreResult result = [&] {
        const Busy busy;
        return backups::restore_backup(folder, plan, safety, now);
    }();
    report(parent, backups::outcome_of(result, records::utf8_path(archive)));
    return result.ok();
}

void pick_backups_folder(QWidget* parent, const records::Folder& folder) {
    const auto place = backups_folder(folder);
    const QString chosen =
        ask_folder(parent, QCoreApplication::translate("windows::BackupActions", "Папка для резервных копий"),
                   place ? shown(*place) : QString());
    // An empty answer leaves the earlier choice in place. cleanPath stores C:/a/../b/ as C:/b.
    if (!chosen.isEmpty()) {
        choose_backups_folder(QDir::cleanPath(chosen));
    }
}

} // namespace windows
