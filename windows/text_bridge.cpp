#include "windows/text_bridge.h"

#include "records/cp1251.h"

namespace windows {

std::string to_stored(const QString& typed) {
    QString text = typed;
    text.replace(QChar::ParagraphSeparator, '\n');
    text.replace("\r\n", "\n");
    text.replace('\n', "\r\n");
    return records::cp1251::encode(text.toStdU32String());
}

QString from_stored(std::string_view stored) {
    QString text = QString::fromStdU32String(records::cp1251::decode(stored));
    text.replace("\r\n", "\n");
    return text;
}

QString from_utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace windows
