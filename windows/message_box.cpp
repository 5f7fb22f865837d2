/*
 * Puts a core message into the program's language and hands the text to the installed handler or,
 * when that is empty, to a modal box. report and the Message form of show_message both end in the
 * QString form, so a handler receives their messages too.
 */
#include "windows/message_box.h"

#include "windows/language.h"
#include "windows/text_bridge.h"

#include "catalogue/catalogue.h"

#include <QMessageBox>

namespace windows {

namespace {
// The static is built on the first call, so it is ready however early a caller comes.
MessageHandler& handler() {
    static MessageHandler current;
    return current;
}
} // namespace

void show_message(QWidget* parent, const QString& text) {
    if (handler()) {
        handler()(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, kCaption, text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString message_text(const messages::Message& message) {
    return to_qstring(catalogue::text(message, program_language()));
}

void show_message(QWidget* parent, const messages::Message& message) {
    show_message(parent, message_text(message));
}

void report(QWidget* parent, const messages::Outcome& outcome) {
    if (outcome.message) {
        show_message(parent, *outcome.message);
    }
}

MessageHandler set_message_handler(MessageHandler next) {
    MessageHandler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}

} // namespace windows
