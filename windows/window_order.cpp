/*
 * Keeps windows in a list by recency: entered moves a window to the end, and the event filter that
 * watch installs searches backwards from there when a Close event arrives. The window found is
 * raised from a zero timer.
 */
#include "windows/window_order.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace windows {

void WindowOrder::entered(QWidget* window) {
    if (!window) {
        return;
    }
    order_.removeIf([window](const QPointer<QWidget>& w) { return !w || w == window; });
    order_.append(window);
}

QWidget* WindowOrder::after_closing(const QWidget* closing) const {
    for (auto at = order_.crbegin(); at != order_.crend(); ++at) {
        QWidget* window = *at;
        if (window && window != closing && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

void WindowOrder::watch(QWidget* window) {
    window->removeEventFilter(this);
    window->installEventFilter(this);
}

bool WindowOrder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        auto* closing = static_cast<QWidget*>(watched);
        // The last window entered counts too, in case the active window has already changed by
        // now.
        const bool member_in_it =
            QApplication::activeWindow() == closing || (!order_.isEmpty() && order_.last() == closing);
        // back is also the timer's context, so Qt drops the call if that window is destroyed
        // first.
        if (QWidget* back = after_closing(closing); back && member_in_it) {
            // Once the window has gone, after whatever the window system did on its own.
            QTimer::singleShot(0, back, [back] {
                back->raise();
                back->activateWindow();
            });
        }
        order_.removeIf([closing](const QPointer<QWidget>& w) { return !w || w == closing; });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace windows
