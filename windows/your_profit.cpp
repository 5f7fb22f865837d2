#include "windows/your_profit.h"

#include "windows/appearance.h"
#include "windows/picture.h"
#include "windows/text_bridge.h"

#include "tools/balance.h"

#include <QLabel>
#include <QPainter>
#include <array>

namespace windows {

namespace {

constexpr int kTableTop = 1065;
constexpr int kRowHeight = 360;
constexpr std::array<int, 4> kColumnLines = {420, 2100, 4260, 6540};

int row_top(int row) {
    return kTableTop + kRowHeight * (row - 1);
}

QLabel* place(QWidget* parent, const QString& name, const QString& text, const QRect& at, const QFont& font,
              const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) {
        label->setObjectName(name);
    }
    label->setGeometry(at);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

} // namespace

YourProfit::YourProfit(const records::Folder& folder, QWidget* parent) : QWidget(parent) {
    setObjectName("YourProfit");
    make_tool_window(this, "Баланс", QSize(twips(6645), twips(4785)));

    const QFont header = named_font("MS Sans Serif", 13.5, true);
    const QFont level = named_font("MS Sans Serif", 12, true, true);
    const QFont figure = named_font("MS Sans Serif", 12, true);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    const auto left = Qt::AlignLeft | Qt::AlignTop;

    place(this, {}, "Покупка", twips_rect(2565, 585, 1440, 375), header, blue, left);
    place(this, {}, "Продажа", twips_rect(4725, 585, 1395, 375), header, red, left);
    const std::array<QSize, 7> level_sizes = {QSize(1545, 345), {1545, 345}, {1590, 390}, {1635, 345},
                                              {1500, 390},      {1545, 345}, {1590, 390}};
    for (int n = 1; n <= 7; ++n) {
        const auto size = level_sizes[static_cast<std::size_t>(n - 1)];
        place(this, {}, QString("%1 уровень").arg(n), twips_rect(450, row_top(n), size.width(), size.height()), level,
              black, left);
    }
    place(this, {}, "Все уровни", twips_rect(450, 3585, 1620, 390), level, black, left);

    std::array<QLabel*, 8> buy{};
    std::array<QLabel*, 8> sell{};
    for (int n = 1; n <= 8; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        buy[i] = place(this, QString("buy%1").arg(n), "0", twips_rect(2460, row_top(n), 1455, 375), figure, black,
                       Qt::AlignHCenter | Qt::AlignTop);
        sell[i] = place(this, QString("sell%1").arg(n), "0", twips_rect(4620, row_top(n), 1455, 375), figure, black,
                        Qt::AlignHCenter | Qt::AlignTop);
    }
    place(this, {}, "Итого", twips_rect(780, 4065, 1095, 375), header, red, left);
    auto* total =
        place(this, "Total", "0", twips_rect(2460, 4065, 1455, 375), header, red, Qt::AlignHCenter | Qt::AlignTop);

    new Picture(":/pictures/rule_v.svg", twips_rect(90, 360, 60, 4290), this);
    new Picture(":/pictures/rule_h.svg", twips_rect(90, 4590, 6450, 60), this);
    new Picture(":/pictures/emblem.svg", twips_rect(180, 0, 825, 825), this);

    const auto balance = tools::compute_balance(folder);
    for (std::size_t i = 0; i < 8; ++i) {
        buy[i]->setText(to_qstring(tools::money(balance.buy[i])));
        sell[i]->setText(to_qstring(tools::money(balance.sell[i])));
    }
    total->setText(to_qstring(tools::money(balance.total)));
}

void YourProfit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    const int top = twips(kTableTop);
    const int bottom = twips(row_top(9));
    for (const int x : kColumnLines) {
        painter.drawLine(twips(x), top, twips(x), bottom);
    }
    for (int row = 1; row <= 9; ++row) {
        painter.drawLine(twips(kColumnLines.front()), twips(row_top(row)), twips(kColumnLines.back()),
                         twips(row_top(row)));
    }
}

} // namespace windows
