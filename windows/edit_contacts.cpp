#include "windows/edit_contacts.h"

#include "windows/appearance.h"
#include "windows/controls.h"
#include "windows/folder_guard.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "windows/picture.h"
#include "windows/text_bridge.h"

#include "workflow/own_contacts.h"

#include <QKeyEvent>
#include <QPushButton>

namespace windows {

namespace {

namespace names = object_names::own_contacts;

const CardRows kRows = {{"Имя", "1 E-mail", "2 E-mail", "ICQ", "WMID", "Дополнительно"},
                        names::kCaptions,
                        names::kBoxes,
                        QRect(8, 14, 96, 22),
                        QRect(112, 14, 200, 22),
                        28,
                        44};

} // namespace

EditContacts::EditContacts(const records::Folder& folder, workflow::Session& session, QWidget* parent)
    : QWidget(parent), folder_(folder), session_(session) {
    setObjectName(names::kWindow);
    make_tool_window(this, "Your Contacts", QSize(420, 236));
    card_ = CardBoxes(this, kRows, CardAccess::Editable);
    card_.on_enter(this, [this] { accept(); });
    build_buttons();
    set_tab_chain(card_.tab_chain() << ok_button_ << cancel_button_);
    load(parent);
}

void EditContacts::build_buttons() {
    add_rules(this, QRect(326, 10, 4, 196), QRect(8, 220, 404, 4));
    ok_button_ = make_button(this, names::kOkButton, "OK", QRect(340, 14, 72, 26));
    cancel_button_ = make_button(this, names::kCancelButton, "Cancel", QRect(340, 46, 72, 26));
    connect(ok_button_, &QPushButton::clicked, this, &EditContacts::accept);
    connect(cancel_button_, &QPushButton::clicked, this, &QWidget::close);
}

// The boxes start with the own card; a failure to read it is told over the main window, which stays in front.
void EditContacts::load(QWidget* parent) {
    const auto start = workflow::open_own_contacts(folder_, session_);
    card_.set_texts(start.texts);
    card_.box(records::Field::Name)->setEnabled(start.name_enabled);
    report(parent, start.failure);
}

void EditContacts::accept() {
    const auto outcome = [&] {
        const FolderGuard writing;
        return workflow::save_own_contacts(folder_, session_, card_.texts());
    }();
    report(this, outcome);
    if (outcome.succeeded()) {
        close();
    }
}

void EditContacts::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace windows
