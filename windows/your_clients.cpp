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

QString list_caption(int level) {
    return QString("Клиенты %1 уровня").arg(level);
}

// The stored values of one client under their labels, a line each.
QString details_text(const tools::ClientDetails& details) {
    const auto& card = details.card;
    const auto field = [&](records::Field f) { return from_stored(card[static_cast<std::size_t>(f)]); };
    return "Ключ для отправки: " + from_stored(details.package_path) + "\nУровень: " + QString::number(details.level) +
           "\nИмя/Логин:  " + field(records::Field::Name) + "\nE-mail 1:  " + field(records::Field::Email1) +
           "\nE-mail 2: " + field(records::Field::Email2) + "\nICQ: " + field(records::Field::ICQ) +
           "\nWMID (WebMoney): " + field(records::Field::WMID) + "\nДополнительно: " + field(records::Field::Other);
}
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
        const QString text = i < 7 ? list_caption(i + 1) : QString("Клиенты всех уровней");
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

    auto opened = tools::open_client_base(folder);
    report(this, opened.failure);
    base_ = std::move(opened.value);
    fill(working_level, list_caption(working_level));
}

void YourClients::fill(int level, const QString& caption) {
    // Qt's combo box picks the first entry added; here nothing is picked and the details stay as they are.
    const QSignalBlocker blocker(names_);
    names_->clear();
    if (base_) {
        const auto listed = tools::list_names(*base_, level);
        for (const auto& name : listed.value) {
            // The entry's text is the stored name; its exact bytes go along for the lookup.
            names_->addItem(from_stored(name.text()),
                            QByteArray(name.bytes.data(), static_cast<qsizetype>(name.bytes.size())));
        }
        report(this, listed.failure);
    }
    names_->setCurrentIndex(-1);
    caption_->setText(caption);
}

void YourClients::show_client(int index) {
    if (!base_ || index < 0) {
        return;
    }
    const auto found =
        tools::find_details(*base_, records::StoredText(names_->itemData(index).toByteArray().toStdString()));
    if (found.value) {
        details_->setPlainText(details_text(*found.value));
    }
    report(this, found.failure);
}

} // namespace windows
