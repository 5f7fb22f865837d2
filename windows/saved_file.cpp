/*
 * Hands the bytes to the core's file saving and turns its outcome into a message in words, or into
 * nothing.
 */
#include "windows/saved_file.h"

#include "windows/message_box.h"

#include "records/file_replacement.h"

#include <QDir>
#include <filesystem>
#include <string_view>

namespace windows {

std::optional<QString> save_whole_file(const QString& path, const QByteArray& bytes, const records::Folder* working) {
    // The path travels as UTF-16, so Cyrillic names do not depend on the system's narrow encoding.
    const std::filesystem::path target(QDir::toNativeSeparators(path).toStdU16String());
    const messages::Outcome saved = records::save_file(
        target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), working);
    if (saved.message) {
        return message_text(*saved.message);
    }
    return std::nullopt;
}

} // namespace windows
