#include "window_test_support.h"

#include "windows/profit_calc.h"

#include <QLabel>
#include <QTest>

using namespace testing_support;
using namespace window_testing;

class ProfitCalcTest : public QObject {
    Q_OBJECT

    static QWidget* open(windows::MainForm* form) {
        click(form, "Комманда5");
        return static_cast<QWidget*>(form->profit_calc());
    }

private slots:
    void starts_with_four_and_runs() {
        TempFolder t;
        auto form = started(t);
        QWidget* calc = open(form.get());
        QCOMPARE(calc->windowTitle(), QString("Расчет потенциальной прибыли"));
        QCOMPARE(calc->size(), QSize(476, 284));
        QCOMPARE(text_of(calc, "quant"), QString("4"));
        QCOMPARE(text_of(calc, "Profit1"), QString());
        QCOMPARE(child<QPushButton>(calc, "Комманда1")->text(), QString("Пуск"));
        click(calc, "Комманда1");
        const QString first = text_of(calc, "Profit1");
        QVERIFY(first.startsWith("Level 1: 4 clients = 30$\nLevel 2: "));
        QCOMPARE(first.split('\n').size(), 9);
        QVERIFY(first.split('\n')[8].startsWith("Total  : "));
        // Two runs are, as a rule, different: with 4 starting clients a repeat of all seven counts is rare.
        bool differed = false;
        for (int i = 0; i < 5 && !differed; ++i) {
            click(calc, "Комманда1");
            differed = text_of(calc, "Profit1") != first;
        }
        QVERIFY(differed);
        QCOMPARE(text_of(calc, "quant"), QString("4"));
    }

    void refused_quantity_closes_the_window() {
        TempFolder t;
        auto form = started(t);
        for (const char* typed : {"101", "", "abc"}) {
            QWidget* calc = open(form.get());
            Messages messages;
            QString shown_during_message;
            messages.on_message = [&](const QString&) { shown_during_message = text_of(calc, "Profit1"); };
            child<QLineEdit>(calc, "quant")->setText(typed);
            QPointer<QWidget> watch = calc;
            click(calc, "Комманда1");
            QCOMPARE(messages.texts, QStringList{"Enter quantity of clients"});
            QCOMPARE(shown_during_message, QString("Wait... "));
            QTRY_VERIFY(watch.isNull());
        }
        QWidget* again = open(form.get());
        QCOMPARE(text_of(again, "quant"), QString("4"));
    }

    void notice_text_keeps_its_runs_of_spaces() {
        const QString text = windows::ProfitCalc::notice_text();
        QVERIFY(text.startsWith("ВНИМАНИЕ!!!" + QString(47, ' ') + "В программе"));
        QVERIFY(text.contains("образом." + QString(18, ' ') + "Вы можете"));
        QVERIFY(text.endsWith(QString(80, ' ') + "Расчеты приведены с учетом затрат на покупку ключей."));
        QVERIFY(text.contains("клиент \"находит\" от 1 до 6"));
        TempFolder t;
        auto form = started(t);
        QCOMPARE(child<QLabel>(open(form.get()), "Метка2")->text(), text);
    }
};

QTEST_MAIN(ProfitCalcTest)
#include "profit_calc_test.moc"
