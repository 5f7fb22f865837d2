#include "windows/message_box.h"

#include <QMessageBox>

namespace windows {

namespace {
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

MessageHandler set_message_handler(MessageHandler next) {
    MessageHandler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}

} // namespace windows
