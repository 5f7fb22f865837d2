#include "windows/limited_text_edit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace windows {

namespace {
// Length counted as stored: a line break is CR LF, two characters; a character outside the basic plane is one "?".
int stored_length(const QString& text) {
    int length = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        }
        length += text[i] == '\n' || text[i] == QChar::ParagraphSeparator ? 2 : 1;
    }
    return length;
}
} // namespace

LimitedTextEdit::LimitedTextEdit(int max_length, QWidget* parent) : QPlainTextEdit(parent), max_length_(max_length) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(document(), &QTextDocument::contentsChange, this, &LimitedTextEdit::enforce);
}

void LimitedTextEdit::enforce(int position, int, int added) {
    if (enforcing_ || added <= 0) {
        return;
    }
    int excess = stored_length(toPlainText()) - max_length_;
    if (excess <= 0) {
        return;
    }
    // Typing or pasting past the limit keeps only what fits: the newly inserted text is cut from its end.
    enforcing_ = true;
    QTextCursor cursor(document());
    int end = position + added;
    while (excess > 0 && end > position) {
        cursor.setPosition(end - 1);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        const QString removed = cursor.selectedText();
        excess -= stored_length(removed);
        cursor.removeSelectedText();
        --end;
    }
    enforcing_ = false;
}

} // namespace windows
