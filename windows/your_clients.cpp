#include "windows/your_clients.h"

#include "windows/appearance.h"
#include "windows/message_box.h"
#include "windows/text_bridge.h"

#include "tools/client_queries.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace windows {

namespace {
// Outer size 7545 x 3795 twips; the client area leaves room for the tool window's frame.
const QSize kClientSize(twips(7545) - 6, twips(3795) - 26);
} // namespace

YourClients::YourClients(const records::Folder& folder, int working_level, QWidget* parent) : QWidget(parent) {
    setObjectName("YourClients");
    make_tool_window(this, "База клиентов", kClientSize);

    caption_ = new QLabel(this);
    caption_->setObjectName("LevelCl");
    caption_->setGeometry(0, 4, kClientSize.width(), 24);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFont(named_font("MS Sans Serif", 12, true));
    caption_->setAttribute(Qt::WA_TranslucentBackground);

    for (int i = 0; i < 8; ++i) {
        const QString text = i < 7 ? from_utf8(tools::list_caption(i + 1)) : from_utf8(tools::kAllLevelsCaption);
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString("Комманда%1").arg(i + 1));
        b->setAccessibleName(text);
        b->setGeometry(8, 32 + i * 24, 150, 22);
        const int level = i < 7 ? i + 1 : tools::kAllLevels;
        connect(b, &QPushButton::clicked, this, [this, level, text] { fill(level, text); });
    }

    auto* label = new QLabel("Имена", this);
    label->setObjectName("Метка1");
    label->setGeometry(170, 32, 44, 22);
    label->setAttribute(Qt::WA_TranslucentBackground);
    names_ = new QComboBox(this);
    names_->setObjectName("Combo1");
    names_->setEditable(false);
    names_->setToolTip("Выберите имя");
    names_->setAccessibleName("Имена");
    names_->setGeometry(216, 32, kClientSize.width() - 224, 22);
    label->setBuddy(names_);
    connect(names_, &QComboBox::activated, this, &YourClients::show_client);

    details_ = new QPlainTextEdit(this);
    details_->setObjectName("Text1");
    details_->setReadOnly(true);
    details_->setGeometry(170, 62, kClientSize.width() - 178, kClientSize.height() - 70);
    details_->setAccessibleName("Сведения о клиенте");

    try {
        base_.emplace(records::ClientBase::open(folder));
    } catch (const records::FileError& error) {
        report(error);
    }
    fill(working_level, from_utf8(tools::list_caption(working_level)));
}

void YourClients::fill(int level, const QString& caption) {
    // Qt's combo box picks the first entry added; here nothing is picked and the details stay as they are.
    const QSignalBlocker blocker(names_);
    names_->clear();
    if (base_) {
        try {
            for (const auto& name : tools::list_names(*base_, level)) {
                // The entry's text is the stored name; its exact bytes go along for the lookup.
                names_->addItem(from_stored(name.view()),
                                QByteArray(name.bytes.data(), static_cast<qsizetype>(name.bytes.size())));
            }
        } catch (const records::FileError& error) {
            report(error);
        }
    }
    names_->setCurrentIndex(-1);
    caption_->setText(caption);
}

void YourClients::show_client(int index) {
    if (!base_ || index < 0) {
        return;
    }
    try {
        const auto details = tools::find_details(*base_, names_->itemData(index).toByteArray().toStdString());
        if (details) {
            details_->setPlainText(from_stored(*details));
        }
    } catch (const records::FileError& error) {
        report(error);
    }
}

void YourClients::report(const records::FileError& error) {
    show_message(this, from_utf8(records::describe(error)));
}

} // namespace windows
