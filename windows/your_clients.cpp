#include "windows/your_clients.h"

#include "windows/appearance.h"
#include "windows/client_details.h"
#include "windows/client_name_list.h"
#include "windows/controls.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "windows/text_bridge.h"

#include "tools/client_queries.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

namespace windows {

namespace {
namespace names = object_names::client_base;
// Outer size 7545 x 3795 twips; the client area leaves room for the tool window's frame.
const QSize kClientSize(twips(7545) - 6, twips(3795) - 26);

QString list_caption(int level) {
    //: The list's heading and a button's caption: the clients registered at this level.
    return YourClients::tr("Клиенты %1 уровня").arg(level);
}
} // namespace

YourClients::YourClients(const records::Folder& folder, int working_level, QWidget* parent) : QWidget(parent) {
    setObjectName(names::kWindow);
    make_tool_window(this, tr("База клиентов"), kClientSize);
    list_caption_ = make_label(this, names::kListCaption, "", QRect(0, 4, kClientSize.width(), 24), Qt::AlignCenter);
    list_caption_->setFont(named_font("MS Sans Serif", 12, true));
    build_list_buttons();
    build_names();
    build_details();
    open_base(folder);
    fill(working_level, list_caption(working_level));
}

// One button a level, then one for all levels.
void YourClients::build_list_buttons() {
    for (std::size_t i = 0; i < names::kListButtons.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const QString text = n <= 7 ? list_caption(n) : tr("Клиенты всех уровней");
        auto* button =
            make_button(this, names::kListButtons[i], text, QRect(8, 32 + static_cast<int>(i) * 24, 150, 22));
        const int level = n <= 7 ? n : tools::kAllLevels;
        connect(button, &QPushButton::clicked, this, [this, level, text] { fill(level, text); });
    }
}

void YourClients::build_names() {
    auto* caption = make_label(this, names::kNamesCaption, tr("Имена"), QRect(170, 32, 44, 22));
    names_ = new QComboBox(this);
    names_->setObjectName(names::kNames);
    names_->setEditable(false);
    names_->setToolTip(tr("Выберите имя"));
    names_->setAccessibleName(tr("Имена"));
    names_->setGeometry(216, 32, kClientSize.width() - 224, 22);
    names_model_ = new ClientNameList(names_);
    names_->setModel(names_model_);
    // The list drops down below the box a few rows tall, every row as tall as the first: otherwise Qt shapes the
    // text of every entry to size the list each time it opens, which takes a noticeable while with a full base.
    names_->setStyleSheet("QComboBox { combobox-popup: 0; }");
    static_cast<QListView*>(names_->view())->setUniformItemSizes(true);
    caption->setBuddy(names_);
    connect(names_, &QComboBox::activated, this, &YourClients::show_client);
}

void YourClients::build_details() {
    details_ = new QPlainTextEdit(this);
    details_->setObjectName(names::kDetails);
    details_->setReadOnly(true);
    details_->setGeometry(170, 62, kClientSize.width() - 178, kClientSize.height() - 70);
    details_->setAccessibleName(tr("Сведения о клиенте"));
}

void YourClients::open_base(const records::Folder& folder) {
    auto opened = tools::open_client_base(folder);
    report(this, opened.failure);
    base_ = std::move(opened.value);
}

void YourClients::fill(int level, const QString& caption) {
    // Qt's combo box picks the first entry of a new list; here nothing is picked and the details stay as they are.
    const QSignalBlocker blocker(names_);
    if (base_) {
        auto listed = tools::list_names(*base_, level);
        names_model_->set_names(std::move(listed.value));
        report(this, listed.failure);
    } else {
        names_model_->set_names({});
    }
    names_->setCurrentIndex(-1);
    list_caption_->setText(caption);
}

void YourClients::show_client(int index) {
    if (!base_ || index < 0 || index >= names_model_->rowCount()) {
        return;
    }
    const auto found = tools::find_details(*base_, names_model_->stored(index).text());
    if (found.value) {
        details_->setPlainText(client_details_text(*found.value));
    }
    report(this, found.failure);
}

} // namespace windows
