/*
 * Opens the balance window over a folder with three level files and four client packages and
 * checks its figures, sums and net result. The figures are fixed when the window opens, so a
 * package added later shows only after it has been closed, destroyed and opened again.
 */
#include "window_test_support.h"

#include "windows/your_profit.h"

#include <QLabel>
#include <QTest>

using namespace testing_support;
using namespace window_testing;

class YourProfitTest : public QObject {
    Q_OBJECT
private slots:
    void labels_hold_the_figures_and_stay() {
        TempFolder t;
        for (const char* p : {"keys/key1.lvk", "keys/key2.lvk", "keys/key3.lvk"}) {
            t.write(p, level_file_bytes(sample_chain())); // whole level files: an empty one would be told as damaged
        }
        for (const char* p : {"clients/key1_1.lvk", "clients/key1_2.lvk", "clients/key1_3.lvk", "clients/key2_1.lvk"}) {
            // Empty packages are enough here: the expected sales follow from the file names.
            t.write(p, "");
        }
        auto form = started(t);
        click(form.get(), "Комманда4");
        QWidget* balance = static_cast<QWidget*>(form->your_profit());
        QCOMPARE(balance->windowTitle(), QString("Баланс"));
        QCOMPARE(cut_off_control(balance), QString());
        // The eighth entry is the sum: 10 + 20 + 40 = 70. Sales are three clients at 10 and one at
        // 20, so 50, and the net result is 50 - 70 = -20.
        const QStringList buy = {"10$", "20$", "40$", "0$", "0$", "0$", "0$", "70$"};
        const QStringList sell = {"30$", "20$", "0$", "0$", "0$", "0$", "0$", "50$"};
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(child<QLabel>(balance, QString("buy%1").arg(n))->text(), buy[n - 1]);
            QCOMPARE(child<QLabel>(balance, QString("sell%1").arg(n))->text(), sell[n - 1]);
        }
        auto* total = child<QLabel>(balance, "Total");
        QCOMPARE(total->text(), QString("-20$"));
        QCOMPARE(total->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const QRect all_purchases = child<QLabel>(balance, "buy8")->geometry();
        QCOMPARE(total->x(), all_purchases.x()); // the net result stands in the purchase column, below the sums
        QCOMPARE(total->width(), all_purchases.width());
        QVERIFY(total->y() > all_purchases.bottom());
        t.write("clients/key2_2.lvk", "");
        click(form.get(), "Комманда4");
        QCOMPARE(child<QLabel>(balance, "sell2")->text(), QString("20$")); // open window keeps its figures
        QPointer<QWidget> watch = balance;
        balance->close();
        // Runs the event loop until the closed window is really destroyed; the next click must
        // build a new one.
        QTRY_VERIFY(watch.isNull());
        click(form.get(), "Комманда4");
        QCOMPARE(child<QLabel>(static_cast<QWidget*>(form->your_profit()), "sell2")->text(), QString("40$"));
    }
};

QTEST_MAIN(YourProfitTest)
#include "your_profit_test.moc"
