/*
 * Shows a balance as eight rows of two figures, at fixed places measured in twips. The constructor
 * creates the captions and the figure labels first, then computes the balance from the folder and
 * writes it into those labels. The grid is painted on the window itself, beneath the child labels,
 * and takes its row positions from the same function as the figures.
 */
#include "windows/your_profit.h"

#include "windows/appearance.h"
#include "windows/controls.h"
#include "windows/level_caption.h"
#include "windows/object_names.h"
#include "windows/picture.h"
#include "windows/text_bridge.h"

#include "tools/balance.h"

#include <QLabel>
#include <QPainter>
#include <array>

namespace windows {

namespace {

namespace names = object_names::balance;

// These two move the figures, the captions of levels 1 to 7 and the grid. The headings, the
// caption of the all-levels row and the net result stand at literal positions and have to be moved
// along by hand.
constexpr int kTableTop = 1065;
constexpr int kRowHeight = 360;
// Four lines bound three columns: captions from 420 to 2100, purchases up to 4260, sales up to
// 6540. The labels' own positions are written separately and must fit between them: a purchase
// ends at 2460 + 1455 = 3915.
constexpr std::array<int, 4> kColumnLines = {420, 2100, 4260, 6540};
constexpr auto kTopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr auto kTopCentre = Qt::AlignHCenter | Qt::AlignTop;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Rows count from 1, so row 1 starts at 1065 and row 8 at 1065 + 360 * 7 = 3585.
int row_top(int row) {
    return kTableTop + kRowHeight * (row - 1);
}

QFont header_font() {
    return named_font("MS Sans Serif", 13.5, true);
}

QLabel* place(QWidget* parent, const char* name, const QString& text, const QRect& at, const QFont& font,
              const QColor& colour, Qt::Alignment alignment) {
    auto* label = make_label(parent, name, text, at, alignment);
    label->setFont(font);
    QPalette p = label->palette();
    // WindowText is the palette role in which QLabel draws plain text.
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

} // namespace

YourProfit::YourProfit(const records::Folder& folder, QWidget* parent) : QWidget(parent) {
    setObjectName(names::kWindow);
    make_tool_window(this, tr("Баланс"), QSize(twips(6645), twips(4785)));
    build_row_captions();
    build_figures();
    add_rules(this, twips_rect(90, 360, 60, 4290), twips_rect(90, 4590, 6450, 60));
    new Picture(":/pictures/emblem.svg", twips_rect(180, 0, 825, 825), this);
    // Has to follow build_figures: the label pointers it writes through are null until then.
    show_balance(folder);
}

// The column headings and the levels down the left.
void YourProfit::build_row_captions() {
    //: The column of the money spent on buying levels.
    place(this, nullptr, tr("Покупка"), twips_rect(2565, 585, 1440, 375), header_font(), kBlue, kTopLeft);
    //: The column of the money made by selling keys to clients.
    place(this, nullptr, tr("Продажа"), twips_rect(4725, 585, 1395, 375), header_font(), kRed, kTopLeft);
    const QFont level = named_font("MS Sans Serif", 12, true, true);
    const std::array<QSize, 7> level_sizes = {QSize(1545, 345), {1545, 345}, {1590, 390}, {1635, 345},
                                              {1500, 390},      {1545, 345}, {1590, 390}};
    for (int n = 1; n <= 7; ++n) {
        // The sizes are in twips too, with level n at index n - 1.
        const auto size = level_sizes[static_cast<std::size_t>(n - 1)];
        place(this, nullptr, level_caption(n), twips_rect(450, row_top(n), size.width(), size.height()), level, kBlack,
              kTopLeft);
    }
    // 3585 equals row_top(8), which lines this caption up with the last pair of figures.
    place(this, nullptr, tr("Все уровни"), twips_rect(450, 3585, 1620, 390), level, kBlack, kTopLeft);
}

// The figures start at 0 and the net result stands under the purchases, beside its caption.
void YourProfit::build_figures() {
    const QFont figure = named_font("MS Sans Serif", 12, true);
    for (std::size_t i = 0; i < purchases_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        purchases_[i] = place(this, names::kPurchases[i], "0", twips_rect(2460, row_top(row), 1455, 375), figure,
                              kBlack, kTopCentre);
        sales_[i] =
            place(this, names::kSales[i], "0", twips_rect(4620, row_top(row), 1455, 375), figure, kBlack, kTopCentre);
    }
    //: The net result: sales less purchases.
    place(this, nullptr, tr("Итого"), twips_rect(780, 4065, 1095, 375), header_font(), kRed, kTopLeft);
    total_ = place(this, names::kTotal, "0", twips_rect(2460, 4065, 1455, 375), header_font(), kRed, kTopCentre);
}

void YourProfit::show_balance(const records::Folder& folder) {
    const auto balance = tools::compute_balance(folder);
    for (std::size_t i = 0; i < purchases_.size(); ++i) {
        purchases_[i]->setText(to_qstring(tools::money(balance.buy[i])));
        sales_[i]->setText(to_qstring(tools::money(balance.sell[i])));
    }
    total_->setText(to_qstring(tools::money(balance.total)));
}

void YourProfit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    const int top = twips(kTableTop);
    // There is no ninth row of figures: row_top(9), 3945, is the lower edge of row 8, so nine
    // horizontal lines enclose eight rows.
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
