#include "windows/edit_contacts.h"

#include "windows/appearance.h"
#include "windows/controls.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "windows/picture.h"
#include "windows/text_bridge.h"
#include "workflow/folder_guard.h"

#include "workflow/own_contacts.h"

#include <QKeyEvent>
#include <QPushButton>

namespace windows {

namespace {

namespace names = object_names::own_contacts;

// The captions in field order.
const std::array<const char*, 6> kCaptions = {
    QT_TRANSLATE_NOOP("windows::EditContacts", "Имя"),      QT_TRANSLATE_NOOP("windows::EditContacts", "1 E-mail"),
    QT_TRANSLATE_NOOP("windows::EditContacts", "2 E-mail"), QT_TRANSLATE_NOOP("windows::EditContacts", "ICQ"),
    QT_TRANSLATE_NOOP("windows::EditContacts", "WMID"),     QT_TRANSLATE_NOOP("windows::EditContacts", "Дополнительно"),
};

CardRows card_rows() {
    CardRows rows{{}, names::kCaptions, names::kBoxes, QRect(8, 14, 96, 22), QRect(112, 14, 200, 22), 28, 44};
    for (std::size_t i = 0; i < rows.captions.size(); ++i) {
        // Translated at each call and not in the static table, so that the translator installed by
        // then is used.
        rows.captions[i] = EditContacts::tr(kCaptions[i]);
    }
    return rows;
}

} // namespace

EditContacts::EditContacts(const records::Folder& folder, workflow::Session& session, QWidget* parent)
    : QWidget(parent), folder_(folder), session_(session) {
    setObjectName(names::kWindow);
    make_tool_window(this, tr("Your Contacts"), QSize(420, 236));
    card_ = CardBoxes(this, card_rows(), CardAccess::Editable);
    card_.on_enter(this, [this] { accept(); });
    build_buttons();
    // Needs the boxes and both buttons to exist, so it comes after they are built.
    set_tab_chain(card_.tab_chain() << ok_button_ << cancel_button_);
    load(parent);
}

void EditContacts::build_buttons() {
    add_rules(this, QRect(326, 10, 4, 196), QRect(8, 220, 404, 4));
    ok_button_ = make_button(this, names::kOkButton, tr("OK"), QRect(340, 14, 72, 26));
    cancel_button_ = make_button(this, names::kCancelButton, tr("Cancel"), QRect(340, 46, 72, 26));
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
        const workflow::FolderWork writing;
        return workflow::save_own_contacts(folder_, session_, card_.texts());
    }();
    report(this, outcome);
    if (outcome.succeeded()) {
        close();
    }
}

// A plain QWidget, unlike a QDialog, does not close on Escape by itself.
void EditContacts::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace windows
