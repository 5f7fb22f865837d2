/*
 * Keeps one text per notice in waiting_ and shows the one whose enum value is lowest. The
 * constructor, post and withdraw all end in show_first, which copies the map's first entry to the
 * label. A click or key press goes through open, which emits opened but leaves the notice waiting
 * until withdraw is called.
 */
#include "windows/notice_line.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace windows {

NoticeLine::NoticeLine(const char* name, const QRect& at, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setGeometry(at);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    QPalette look = palette();
    look.setColor(QPalette::WindowText, QColor(150, 40, 20));
    setPalette(look);
    show_first();
}

void NoticeLine::post(Notice notice, const QString& text) {
    // A second post of the same notice replaces its text.
    waiting_.insert(notice, text);
    show_first();
}

void NoticeLine::withdraw(Notice notice) {
    waiting_.remove(notice);
    show_first();
}

std::optional<Notice> NoticeLine::shown() const {
    if (waiting_.isEmpty()) {
        return std::nullopt;
    }
    return waiting_.firstKey();
}

void NoticeLine::show_first() {
    // QMap keeps its keys sorted: with BackupFailed and NoLevel both waiting, NoLevel is shown.
    const QString text = waiting_.isEmpty() ? QString() : waiting_.first();
    setText(text);
    setAccessibleName(text);
    setToolTip(text);
    // Nothing to open: Tab passes it by.
    setFocusPolicy(waiting_.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void NoticeLine::open() {
    if (const auto notice = shown()) {
        emit opened(*notice);
    }
}

void NoticeLine::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the line before release opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        open();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void NoticeLine::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        open();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace windows
