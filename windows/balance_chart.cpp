/*
 * Builds the whole chart window in its constructor: it computes the balance once, copies the seven
 * levels into two bar sets, hangs them on a category axis and a money axis, and writes the totals
 * below. Nothing is recomputed later, so a changed folder shows only in a new window. Positions
 * are absolute within 720 by 480 pixels, so a moved part must be checked against its neighbours.
 */
#include "windows/balance_chart.h"

#include "windows/appearance.h"
#include "windows/chart_look.h"
#include "windows/level_caption.h"
#include "windows/picture.h"
#include "windows/text_bridge.h"

#include "tools/balance.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QValueAxis>
#include <algorithm>

namespace windows {

namespace {
// The balance window's colours: purchases blue, sales and the result red.
const QColor kBuyColour(0, 0, 255);
const QColor kSellColour(255, 0, 0);

// Makes a coloured heading but does not place it: the caller must set the geometry. The colour
// goes into a copy of the label's own palette, so its other colours stay.
QLabel* heading(const QString& name, const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(named_font("MS Sans Serif", 13.5, true));
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}
} // namespace

BalanceChart::BalanceChart(const records::Folder& folder, QWidget* parent) : QWidget(parent) {
    setObjectName("BalanceChart");
    const QSize size(720, 480);
    make_tool_window(this, tr("График баланса"), size);

    new Picture(":/pictures/emblem.svg", QRect(12, 0, 55, 55), this);
    //: As on the balance window: the money spent on buying levels.
    heading("buy_heading", tr("Покупка"), kBuyColour, this)->setGeometry(90, 14, 140, 28);
    //: As on the balance window: the money made by selling keys.
    heading("sell_heading", tr("Продажа"), kSellColour, this)->setGeometry(240, 14, 140, 28);

    const auto balance = tools::compute_balance(folder);
    auto* buy = new QBarSet(tr("Покупка"));
    auto* sell = new QBarSet(tr("Продажа"));
    buy->setColor(kBuyColour);
    sell->setColor(kSellColour);
    QStringList levels;
    std::int64_t highest = 0;
    // Entries 0 to 6 are levels 1 to 7, hence i + 1 in the caption. Entry 7 holds the sum over the
    // levels and is left out, as it would dwarf the bars.
    for (std::size_t i = 0; i < 7; ++i) {
        *buy << static_cast<qreal>(balance.buy[i]);
        *sell << static_cast<qreal>(balance.sell[i]);
        highest = std::max({highest, balance.buy[i], balance.sell[i]});
        levels << level_caption(i + 1);
    }
    auto* series = new QBarSeries;
    series->append(buy);
    series->append(sell);

    auto* view = make_chart_view("balance_chart", QString(), this);
    // The view spans y 52 to 432: below the headings, which end at 42, and above the totals, which
    // start at 438.
    view->setGeometry(8, 52, size.width() - 16, size.height() - 100);
    QChart* chart = view->chart();
    chart->addSeries(series);
    chart->legend()->hide(); // the headings above say which colour is which, as on the balance window
    auto* x = new QBarCategoryAxis;
    x->append(levels);
    style_axis(x, QString());
    auto* y = new QValueAxis;
    // A tenth of headroom above the tallest bar: 500 gives a top of 550. With no purchases or
    // sales the top is 10, so the range never collapses to zero height. The rounding to even ticks
    // comes after, as it works on the range already set.
    y->setRange(0, std::max<double>(10, static_cast<double>(highest) * 1.1));
    y->applyNiceNumbers();
    y->setLabelFormat("%.0f$");
    style_axis(y, QString());
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // An axis must belong to the chart before a series can be attached to it; attached, the bars
    // follow the range set above.
    series->attachAxis(x);
    series->attachAxis(y);

    heading("total_heading", tr("Итого"), kSellColour, this)->setGeometry(90, size.height() - 42, 100, 28);
    auto* total = heading("Total", to_qstring(tools::money(balance.total)), kSellColour, this);
    total->setGeometry(200, size.height() - 42, 200, 28);
    auto* sums =
        new QLabel(tr("Покупка всего: %1    Продажа всего: %2")
                       .arg(to_qstring(tools::money(balance.buy[7])), to_qstring(tools::money(balance.sell[7]))),
                   this);
    sums->setObjectName("sums");
    sums->setFont(named_font("MS Sans Serif", 9.75, true));
    sums->setGeometry(400, size.height() - 38, size.width() - 410, 24);
    sums->setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace windows
