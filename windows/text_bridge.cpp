#include "windows/text_bridge.h"

#include "records/cp1251.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace windows {

records::StoredText to_stored(const QString& typed) {
    QString text = typed;
    text.replace(QChar::ParagraphSeparator, '\n');
    text.replace("\r\n", "\n");
    text.replace('\n', "\r\n");
    return records::cp1251::encode(text.toStdU32String());
}

QString from_stored(const records::StoredText& stored) {
    QString text = QString::fromStdU32String(records::cp1251::decode(stored));
    text.replace("\r\n", "\n");
    return text;
}

QString to_qstring(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    text.replace("\r\n", "\n");
    return text;
}

QString box_text(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        return line->text();
    }
    return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
}

void set_box_text(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
        line->setCursorPosition(0);
    } else {
        qobject_cast<QPlainTextEdit*>(box)->setPlainText(text);
    }
}

int stored_length(const QString& text) {
    int length = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // one character, stored as one "?"
        }
        length += text[i] == '\n' || text[i] == QChar::ParagraphSeparator ? 2 : 1;
    }
    return length;
}

} // namespace windows
