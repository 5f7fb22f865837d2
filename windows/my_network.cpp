#include "windows/my_network.h"

#include "windows/appearance.h"
#include "windows/level_caption.h"
#include "windows/message_box.h"
#include "windows/picture.h"
#include "windows/text_bridge.h"

#include "tools/network_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>
#include <utility>

namespace windows {

namespace {

using records::Field;
using workflow::OrderDecision;

const QColor kWarning(255, 0, 0);

// A card's six fields for one row; a line break of Other is shown as a space in the row.
QStringList card_cells(const records::ContactCard& card) {
    QStringList cells;
    for (const Field f : records::kCardFields) {
        cells << from_stored(card.shown(f)).replace('\n', ' ');
    }
    return cells;
}

QTreeWidgetItem* card_item(const QString& role, const tools::ChainCard& c) {
    auto* item = new QTreeWidgetItem(QStringList{role} + card_cells(c.card));
    if (!c.whole) {
        item->setToolTip(0, MyNetwork::tr("Запись %1 неполна в файле уровня").arg(c.record));
    }
    return item;
}

QString date_text(const tools::OrderState& s) {
    if (s.order_date == 0.0) {
        //: The last order's date when no order was ever made.
        return MyNetwork::tr("не было");
    }
    if (!s.last_order) {
        return MyNetwork::tr("неверная дата");
    }
    return QString("%1.%2.%3")
        .arg(s.last_order->day, 2, 10, QChar('0'))
        .arg(s.last_order->month, 2, 10, QChar('0'))
        .arg(s.last_order->year, 4, 10, QChar('0'));
}

QString decision_text(const tools::OrderState& s) {
    if (!s.has_next_level) {
        //: Whether the next level may be ordered: there is no level above this one.
        return MyNetwork::tr("последний уровень");
    }
    switch (s.decision) {
    case OrderDecision::Order:
        //: The order of the next level is open.
        return MyNetwork::tr("открыт");
    case OrderDecision::Wait:
        return MyNetwork::tr("закрыт: не прошло 5 дней");
    case OrderDecision::AlreadyHeld:
        return MyNetwork::tr("закрыт: следующий уровень уже есть");
    case OrderDecision::AllHandedOut:
        return MyNetwork::tr("закрыт: все контакты выданы");
    }
    return {};
}

} // namespace

MyNetwork::MyNetwork(const records::Folder& folder, int working_level, double today, QWidget* parent)
    : QWidget(parent) {
    setObjectName("MyNetwork");
    make_tool_window(this, tr("Моя сеть"), QSize(880, 620));
    auto view = tools::network_view(folder, working_level, today);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 8);
    auto* top = new QHBoxLayout;
    top->addWidget(new Picture(":/pictures/emblem.svg", this));
    top->itemAt(0)->widget()->setFixedSize(48, 48);
    auto* caption = new QLabel(
        working_level > 0 ? tr("Ваша цепочка на %1 уровне").arg(working_level) : tr("Ни одного уровня нет"), this);
    caption->setObjectName("caption");
    caption->setFont(named_font("MS Sans Serif", 12, true));
    top->addWidget(caption, 1);
    layout->addLayout(top);
    layout->addWidget(chain_view(view), 3);

    auto* levels_label = new QLabel(tr("Файлы уровней"), this);
    levels_label->setFont(named_font("MS Sans Serif", 9.75, true));
    layout->addWidget(levels_label);
    layout->addWidget(levels_view(view), 1);
    layout->addWidget(failures_line(view));
}

// The cards from the farthest upline down to the member, each one row below the card above it, and the member's
// levels below the member, their names added when a level is opened.
QWidget* MyNetwork::chain_view(tools::NetworkView& view) {
    auto* chain = new QTreeWidget(this);
    chain->setObjectName("chain");
    chain->setHeaderLabels({"", tr("Имя"), "E-mail 1", "E-mail 2", "ICQ", "WMID", tr("Дополнительно")});
    chain->setAccessibleName(tr("Цепочка и клиенты"));
    chain->setAlternatingRowColors(true);
    // Each card one row below the card above it: from the farthest upline down to the member.
    //: The cards of the level file above the member's: the sponsor and the three upline curators.
    const std::array<QString, 4> roles = {tr("Спонсор"), tr("Куратор 1"), tr("Куратор 2"), tr("Куратор 3")};
    QTreeWidgetItem* above = nullptr;
    for (std::size_t i = view.above.size(); i-- > 0;) {
        auto* item = card_item(roles[i], view.above[i]);
        if (above) {
            above->addChild(item);
        } else {
            chain->addTopLevelItem(item);
        }
        above = item;
    }
    //: The member's own card in the chain.
    auto* member = card_item(tr("Вы"), view.member);
    QFont bold = default_font();
    bold.setBold(true);
    for (int c = 0; c < member->columnCount(); ++c) {
        member->setFont(c, bold);
    }
    above->addChild(member);
    for (auto& level : view.clients) {
        auto* item = new QTreeWidgetItem(
            {level_caption(level.level), tr("клиентов: %n", nullptr, static_cast<int>(level.names.size()))});
        item->setData(0, Qt::UserRole, level.level);
        if (!level.names.empty()) {
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            names_[level.level] = std::move(level.names);
        }
        member->addChild(item);
    }
    if (view.other_clients > 0) {
        member->addChild(new QTreeWidgetItem(
            {tr("другие уровни"), tr("клиентов: %n", nullptr, static_cast<int>(view.other_clients))}));
    }
    // The cards open down to the member and the member's levels shown, their names closed.
    for (QTreeWidgetItem* card = member; card; card = card->parent()) {
        card->setExpanded(true);
    }
    connect(chain, &QTreeWidget::itemExpanded, this, &MyNetwork::add_names);
    chain->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    chain->header()->setStretchLastSection(true);
    return chain;
}

QWidget* MyNetwork::levels_view(const tools::NetworkView& view) {
    auto* levels = new QTreeWidget(this);
    levels->setObjectName("levels");
    levels->setRootIsDecorated(false);
    //: The columns of the level files: the level, the date of its last order, the contacts handed out of 3, and
    //: whether the next level may be ordered.
    levels->setHeaderLabels({tr("Уровень"), tr("Последний заказ"), tr("Заказано"), tr("Заказ следующего уровня")});
    levels->setAccessibleName(tr("Файлы уровней"));
    for (const auto& s : view.levels) {
        auto* item = new QTreeWidgetItem(
            {QString::number(s.level), date_text(s), tr("%1 из 3").arg(s.orders_made), decision_text(s)});
        if (s.open) {
            item->setForeground(3, QColor(0, 128, 0));
        }
        levels->addTopLevelItem(item);
    }
    levels->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    levels->header()->setStretchLastSection(true);
    return levels;
}

QWidget* MyNetwork::failures_line(const tools::NetworkView& view) {
    auto* failures = new QLabel(this);
    failures->setObjectName("failures");
    failures->setWordWrap(true);
    QPalette p = failures->palette();
    p.setColor(QPalette::WindowText, kWarning);
    failures->setPalette(p);
    QStringList texts;
    for (const auto& f : view.failures) {
        texts << message_text(f);
    }
    failures->setText(texts.join('\n'));
    failures->setVisible(!texts.isEmpty());
    return failures;
}

void MyNetwork::add_names(QTreeWidgetItem* level_item) {
    const auto names = names_.find(level_item->data(0, Qt::UserRole).toInt());
    if (level_item->childCount() > 0 || names == names_.end()) {
        return;
    }
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(names->second.size()));
    for (const auto& name : names->second) {
        rows << new QTreeWidgetItem({QString(), from_stored(name)});
    }
    level_item->addChildren(rows);
    names_.erase(names);
}

} // namespace windows
