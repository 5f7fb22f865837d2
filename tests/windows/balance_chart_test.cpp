/*
 * Checks that the balance chart draws the figures compute_balance() gives for the same folder.
 * Files with chosen names are put in a temporary folder, the window is built on it, and its bars
 * and labels are read back through their object names. The second test does the same for a folder
 * with nothing in it.
 */
#include "window_shot.h"
#include "window_test_support.h"

#include "windows/balance_chart.h"

#include "tools/balance.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QTest>

using namespace testing_support;
using namespace window_testing;

class BalanceChartTest : public QObject {
    Q_OBJECT
private slots:
    void bars_are_the_balances_figures() {
        windows::apply_program_look();
        TempFolder t;
        // Package 2 of level 2 is missing: package 3 after it does not count, as in the balance.
        for (const char* p :
             {"keys/key1.lvk", "keys/key2.lvk", "keys/key4.lvk", "clients/key1_1.lvk", "clients/key1_2.lvk",
              "clients/key1_3.lvk", "clients/key2_1.lvk", "clients/key2_3.lvk", "clients/key4_1.lvk"}) {
            t.write(p, "");
        }
        const auto balance = tools::compute_balance(t.folder());
        QCOMPARE(balance.sell[1], 20); // the rule the chart must share

        windows::BalanceChart w(t.folder(), nullptr);
        QCOMPARE(w.windowTitle(), QString("График баланса"));
        auto* view = child<QChartView>(&w, "balance_chart");
        const auto series = view->chart()->series();
        QCOMPARE(series.size(), 1);
        auto* bars = qobject_cast<QBarSeries*>(series[0]);
        // The cast gives null for a series of another type; the test ends here before the pointer
        // is used.
        QVERIFY(bars);
        QCOMPARE(bars->count(), 2);
        QBarSet* buy = bars->barSets()[0];
        QBarSet* sell = bars->barSets()[1];
        QCOMPARE(buy->label(), QString("Покупка"));
        QCOMPARE(sell->label(), QString("Продажа"));
        QCOMPARE(buy->color(), QColor(0, 0, 255));
        QCOMPARE(sell->color(), QColor(255, 0, 0));
        QCOMPARE(buy->count(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(buy->at(i), static_cast<qreal>(balance.buy[static_cast<std::size_t>(i)]));
            QCOMPARE(sell->at(i), static_cast<qreal>(balance.sell[static_cast<std::size_t>(i)]));
        }
        QCOMPARE(child<QLabel>(&w, "Total")->text(), QString::fromStdString(tools::money(balance.total)));
        // The sums fit prices of 10, 20 and 100 for levels 1, 2 and 4: bought 10 + 20 + 100 = 130,
        // sold 3 × 10 + 20 + 100 = 150. Counting package 3 of level 2 would add another 20.
        QCOMPARE(child<QLabel>(&w, "sums")->text(), QString("Покупка всего: 130$    Продажа всего: 150$"));
        save_shot(&w, "balance_chart");
    }

    void empty_folder_shows_zero_bars() {
        TempFolder t;
        windows::BalanceChart w(t.folder(), nullptr);
        auto* bars = qobject_cast<QBarSeries*>(child<QChartView>(&w, "balance_chart")->chart()->series()[0]);
        for (QBarSet* set : bars->barSets()) {
            for (int i = 0; i < set->count(); ++i) {
                // QCOMPARE allows doubles a relative difference, which is nothing beside 0.0, so
                // just an exact zero passes.
                QCOMPARE(set->at(i), 0.0);
            }
        }
        QCOMPARE(child<QLabel>(&w, "Total")->text(), QString("0$"));
    }
};

QTEST_MAIN(BalanceChartTest)
#include "balance_chart_test.moc"
