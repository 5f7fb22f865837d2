#include "windows/saved_file.h"

#include "windows/message_box.h"

#include <QDir>
#include <QSaveFile>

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
    if (!file.open(QIODevice::WriteOnly)) {
        return failure(messages::MessageId::CannotCreateFile, path, file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(messages::MessageId::CannotWriteFile, path, reason);
    }
    if (!file.commit()) {
        const auto id = file.error() == QFileDevice::RenameError ? messages::MessageId::CannotRenameFile
                                                                 : messages::MessageId::CannotWriteFile;
        return failure(id, path, file.errorString());
    }
    return std::nullopt;
}

} // namespace windows
