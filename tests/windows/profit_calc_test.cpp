/*
 * Drives the calculator window through its own button and quantity field and reads the answer back
 * from its labels. Some tests open it from the main window over a temporary folder. The generator
 * test builds it directly and hands it a factory of seeded generators, so that its text can be
 * compared with a simulation run beside it on the same seed.
 */
#include "window_test_support.h"

#include "windows/profit_calc.h"

#include "tools/simulation.h"

#include <QLabel>
#include <QTest>
#include <cstdint>
#include <vector>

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
        QCOMPARE(cut_off_control(calc), QString());
        QCOMPARE(text_of(calc, "quant"), QString("4"));
        QCOMPARE(text_of(calc, "Profit1"), QString());
        QCOMPARE(child<QPushButton>(calc, "Комманда1")->text(), QString("Пуск"));
        click(calc, "Комманда1");
        const QString first = text_of(calc, "Profit1");
        QVERIFY(first.startsWith("Level 1: 4 clients = 30$\nLevel 2: "));
        // Eight line breaks give nine pieces, with the total at index 8. A line break after the
        // total would make a tenth, empty piece and fail here.
        QCOMPARE(first.split('\n').size(), 9);
        QVERIFY(first.split('\n')[8].startsWith("Total  : "));
        QCOMPARE(text_of(calc, "quant"), QString("4"));
    }

    void each_run_draws_from_a_fresh_generator() {
        program_look();
        // Seed 11 comes twice so that the third run must repeat the first; 13 is left for the run
        // started with Enter. A fifth request would make at() throw.
        const std::vector<std::uint64_t> seeds = {11, 12, 11, 13};
        std::size_t made = 0;
        windows::ProfitCalc calc(nullptr, [&] { return tools::Generator(seeds.at(made++)); });
        const auto shown_for = [](std::int64_t starting, std::uint64_t seed) {
            tools::Generator generator(seed);
            // The simulation's text is compared after its CRLF pairs are turned into the single
            // line feeds that the window shows.
            return QString::fromStdString(tools::result_text(tools::simulate(starting, generator)))
                .replace("\r\n", "\n");
        };
        QStringList shown;
        for (int run = 0; run < 3; ++run) {
            click(&calc, "Комманда1");
            shown << text_of(&calc, "Profit1");
        }
        QCOMPARE(made, std::size_t{3});
        QCOMPARE(shown[0], shown_for(4, 11));
        QVERIFY2(shown[1] != shown[0], "another seed, another network");
        QCOMPARE(shown[2], shown[0]);
        // The spaces around 10 must not matter: the result has to equal that of a plain 10.
        child<QLineEdit>(&calc, "quant")->setText(" 10 ");
        QTest::keyClick(child<QLineEdit>(&calc, "quant"), Qt::Key_Return);
        QCOMPARE(text_of(&calc, "Profit1"), shown_for(10, 13));
    }

    void refused_quantity_closes_the_window() {
        TempFolder t;
        auto form = started(t);
        for (const char* typed : {"101", "", "abc"}) {
            QWidget* calc = open(form.get());
            Messages messages;
            QString shown_during_message;
            // The label is read while the message is up, because the window goes away afterwards.
            messages.on_message = [&](const QString&) { shown_during_message = text_of(calc, "Profit1"); };
            child<QLineEdit>(calc, "quant")->setText(typed);
            // The pointer turns null when the window is destroyed, which may need a turn of the
            // event loop, hence the wait below.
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
        TempFolder t;
        auto form = started(t);
        const QString text = child<QLabel>(open(form.get()), "Метка2")->text();
        QVERIFY(text.startsWith("ВНИМАНИЕ!!!" + QString(47, ' ') + "В программе"));
        QVERIFY(text.contains("образом." + QString(18, ' ') + "Вы можете"));
        QVERIFY(text.endsWith(QString(80, ' ') + "Расчеты приведены с учетом затрат на покупку ключей."));
        QVERIFY(text.contains("клиент \"находит\" от 1 до 6"));
    }
};

QTEST_MAIN(ProfitCalcTest)
#include "profit_calc_test.moc"
