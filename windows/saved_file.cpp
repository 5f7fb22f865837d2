// Through QSaveFile, unbuffered and with every write checked: a buffered QSaveFile reports a commit as done when a
// write inside its flush came up short (a full disk, a file size limit), leaving a cut file in place of the old one.
#include "windows/saved_file.h"

#include "windows/message_box.h"

#include <QDir>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace windows {

namespace {
QString failure(messages::MessageId id, const QString& path, const QString& reason) {
    return message_text(
        {.id = id, .path = QDir::toNativeSeparators(path).toStdString(), .reason = reason.toStdString()});
}
} // namespace

std::optional<QString> save_whole_file(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Never writing into the old file in place: a failure halfway would leave neither the old nor the new one.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failure(messages::MessageId::CannotCreateFile, path, file.errorString());
    }
    // A short write is followed by another, which then fails with the system's reason.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting(); // the temporary file goes with the QSaveFile
            return failure(messages::MessageId::CannotWriteFile, path, reason);
        }
        done += written;
    }
#ifdef Q_OS_UNIX
    // QSaveFile syncs before the rename but drops a failure of it.
    if (::fdatasync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return failure(messages::MessageId::CannotFlushFile, path, reason);
    }
#endif
    if (!file.commit()) {
        const auto id = file.error() == QFileDevice::RenameError ? messages::MessageId::CannotRenameFile
                                                                 : messages::MessageId::CannotWriteFile;
        return failure(id, path, file.errorString());
    }
    return std::nullopt;
}

} // namespace windows
