#include "windows/edit_contacts.h"

#include "windows/appearance.h"
#include "windows/limited_text_edit.h"
#include "windows/message_box.h"
#include "windows/picture.h"
#include "windows/text_bridge.h"

#include "workflow/own_contacts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace windows {

namespace {
struct Row {
    const char* box;
    const char* label_name;
    const char* label;
};
// Field order Name..Other.
const std::array<Row, 6> kRows = {{{"MyName", "Name111", "Имя"},
                                   {"MyEmail1", "Метка6", "1 E-mail"},
                                   {"MyEmail2", "Метка7", "2 E-mail"},
                                   {"MyICQ", "Метка8", "ICQ"},
                                   {"MyWMID", "Метка9", "WMID"},
                                   {"MyOther", "Метка10", "Дополнительно"}}};
} // namespace

EditContacts::EditContacts(const records::Folder& folder, workflow::Session& session, QWidget* parent)
    : QWidget(parent), folder_(folder), session_(session) {
    setObjectName("EditContacts");
    make_tool_window(this, "Your Contacts", QSize(420, 236));

    const auto start = workflow::open_own_contacts(folder_, session_);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const int y = 14 + static_cast<int>(i) * 28;
        auto* label = new QLabel(kRows[i].label, this);
        label->setObjectName(kRows[i].label_name);
        label->setGeometry(8, y, 96, 22);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const auto field = records::kCardFields[i];
        const int width = static_cast<int>(records::field_width(field));
        QWidget* box = nullptr;
        if (field == records::Field::Other) {
            auto* edit = new LimitedTextEdit(width, this);
            edit->setGeometry(112, y, 200, 44);
            edit->setPlainText(from_stored(start.texts[i]));
            box = edit;
        } else {
            auto* line = new QLineEdit(from_stored(start.texts[i]), this);
            line->setMaxLength(width);
            line->setGeometry(112, y, 200, 22);
            connect(line, &QLineEdit::returnPressed, this, &EditContacts::accept);
            box = line;
        }
        box->setObjectName(kRows[i].box);
        box->setAccessibleName(kRows[i].label);
        label->setBuddy(box);
        boxes_[i] = box;
    }
    boxes_[0]->setEnabled(start.name_enabled);

    new Picture(":/pictures/rule_v.svg", QRect(326, 10, 4, 196), this);
    new Picture(":/pictures/rule_h.svg", QRect(8, 220, 404, 4), this);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Комманда1");
    ok->setAccessibleName("OK");
    ok->setGeometry(340, 14, 72, 26);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");
    cancel->setAccessibleName("Cancel");
    cancel->setGeometry(340, 46, 72, 26);
    connect(ok, &QPushButton::clicked, this, &EditContacts::accept);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    for (std::size_t i = 0; i + 1 < boxes_.size(); ++i) {
        setTabOrder(boxes_[i], boxes_[i + 1]);
    }
    setTabOrder(boxes_[5], ok);
    setTabOrder(ok, cancel);
    report(parent, start.failure);
}

void EditContacts::accept() {
    records::CardTexts typed;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        typed[i] = to_stored(box_text(boxes_[i]));
    }
    const auto outcome = workflow::save_own_contacts(folder_, session_, typed);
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
