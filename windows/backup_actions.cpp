/*
 * Carries out the backup commands as straight sequences on the calling thread: find the place,
 * ask, work, report. backups_folder() supplies the place for all three actions, and a cancelled
 * dialog ends an action without a message. The work itself runs inside a small scope that holds
 * the wait cursor and the folder guard, so both are gone before a result is shown.
 */
#include "windows/backup_actions.h"

#include "windows/backup_settings.h"
#include "windows/folder_guard.h"
#include "windows/message_box.h"
#include "windows/questions.h"
#include "windows/text_bridge.h"

#include "backups/backup.h"
#include "backups/error_message.h"
#include "backups/restore.h"

#include <QApplication>
#include <QDir>

namespace windows {

using messages::MessageId;

namespace {

// A char8_t string does not convert to std::string, so the UTF-8 bytes are copied one by one.
std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

QString shown(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdString(utf8(path)));
}

// The wait cursor while the work runs on this thread.
class Busy {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; the destructor
    // gives it on an exception too.
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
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
    // The lambda bounds the lifetime of the cursor and the guard; declared in the function itself,
    // they would last through the message box below.
    const backups::BackupResult result = [&] {
        const Busy busy;
        const FolderGuard working;
        return backups::make_backup(folder, *target, now);
    }();
    if (!result.ok()) {
        show_message(parent, backups::message_of(*result.error));
    } else if (result.archive.empty()) {
        // No error and no archive path together mean there was nothing to save.
        show_message(parent, messages::Message{.id = MessageId::BackupNothingToSave});
    } else {
        show_message(parent, messages::Message{.id = MessageId::BackupDone, .path = utf8(result.archive)});
    }
}

bool restore_from_backup(QWidget* parent, const records::Folder& folder, double now) {
    const auto place = backups_folder(folder);
    const QString chosen =
        ask_open_file(parent, QCoreApplication::translate("windows::BackupActions", "Восстановить из резервной копии"),
                      place ? QString::fromStdString(utf8(*place)) : QString(),
                      QCoreApplication::translate("windows::BackupActions", "Резервные копии (*.zip)"));
    if (chosen.isEmpty()) {
        return false;
    }
    // Goes through UTF-16, so Cyrillic names do not depend on the system's narrow encoding.
    const std::filesystem::path archive(chosen.toStdU16String());
    if (!ask_yes_no(parent, message_text({.id = MessageId::RestoreQuestion, .path = utf8(archive)}))) {
        return false;
    }
    // The safety backup goes where the backups go; without such a place, beside the archive restored.
    const std::filesystem::path safety = place ? *place : archive.parent_path();
    // The place for the safety backup is settled before the work starts: with no backups folder,
    // restoring /a/b.zip passes /a.
    const backups::RestoreResult result = [&] {
        const Busy busy;
        const FolderGuard writing;
        return backups::restore_backup(folder, archive, safety, now);
    }();
    if (!result.ok()) {
        show_message(parent, backups::message_of(*result.error));
        return false;
    }
    // A restore can succeed without a safety backup, and the member is told so by a different
    // message.
    if (result.safety_backup.empty()) {
        show_message(parent, messages::Message{.id = MessageId::RestoreDoneNoSafety, .path = utf8(archive)});
    } else {
        show_message(parent, messages::Message{.id = MessageId::RestoreDone,
                                               .path = utf8(archive),
                                               .entry = utf8(result.safety_backup)});
    }
    return true;
}

void pick_backups_folder(QWidget* parent, const records::Folder& folder) {
    const auto place = backups_folder(folder);
    const QString chosen =
        ask_folder(parent, QCoreApplication::translate("windows::BackupActions", "Папка для резервных копий"),
                   place ? shown(*place) : QString());
    // Cancelling keeps the earlier choice, since storing an empty path would erase it.
    if (!chosen.isEmpty()) {
        choose_backups_folder(QDir::cleanPath(chosen));
    }
}

} // namespace windows
