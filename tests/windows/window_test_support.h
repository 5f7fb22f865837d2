// Helpers for the window tests: a recorder behind the message-box seam and a started main window in a fresh folder.
#pragma once

#include "tests/support/temp_folder.h"
#include "windows/appearance.h"
#include "windows/main_form.h"
#include "windows/message_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>

namespace window_testing {

// Records every message; on_message runs while the "box" is open, before the program goes on.
class Messages {
public:
    Messages() {
        previous_ = windows::set_message_handler([this](QWidget*, const QString& text) {
            texts.append(text);
            if (on_message) {
                on_message(text);
            }
        });
    }
    ~Messages() { windows::set_message_handler(std::move(previous_)); }
    QStringList texts;
    std::function<void(const QString&)> on_message;

private:
    windows::MessageHandler previous_;
};

inline const double kToday = 46378; // 2026-12-22

// The program's look, set once per test program, as the program sets it before its first window.
inline void program_look() {
    static bool once = [] {
        windows::apply_program_look();
        return true;
    }();
    (void)once;
}

inline std::unique_ptr<windows::MainForm> started(const testing_support::TempFolder& t) {
    program_look();
    auto form = std::make_unique<windows::MainForm>(t.folder(), [] { return kToday; });
    form->load(0);
    form->focus_changed(windows::FocusKind::MainWindow); // the first activation after start-up
    return form;
}

template <class T> T* child(const QObject* parent, const QString& name) {
    auto* found = parent->findChild<T*>(name);
    if (!found) {
        qFatal("no child %s", qPrintable(name));
    }
    return found;
}

inline QString text_of(const QObject* parent, const QString& name) {
    if (auto* line = parent->findChild<QLineEdit*>(name)) {
        return line->text();
    }
    return child<QPlainTextEdit>(parent, name)->toPlainText();
}

// Types any text, Cyrillic included, as key presses that carry the characters.
inline void type_text(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, c == '\n' ? Qt::Key_Return : Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    }
}

// The next widget that Tab reaches.
inline QWidget* next_tab_stop(QWidget* from) {
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus)) {
        w = w->nextInFocusChain();
    }
    return w;
}

// The first control of a window that its fixed client area cuts off, or an empty name when every one is whole.
inline QString cut_off_control(const QWidget* window) {
    if (window->minimumSize() != window->maximumSize()) {
        return "the window itself: it can be resized";
    }
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!window->rect().contains(control->geometry())) {
            return control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
        }
    }
    return {};
}

inline void click(const QObject* parent, const QString& name) {
    child<QPushButton>(parent, name)->click();
}

} // namespace window_testing
