/*
 * Drives the statistics window through its named controls and compares what it shows with
 * tools::project called directly on the same input. A run goes on in the background, so after
 * start() the tests poll finished(), which reads the start button's state, under a generous
 * timeout. Further tests stop a run by its cancel button or by closing the window, save the charts
 * as a picture under failing writes, and try starting counts and seeds at their limits. Messages
 * stands in for the message box where texts are checked, so a refusal is recorded and the test
 * goes on.
 */
#include "file_size_limit.h"
#include "window_shot.h"
#include "window_test_support.h"

#include "windows/language.h"
#include "windows/statistics.h"

#include "records/file_system.h"

#include "records/file_system.h"
#include <QAreaSeries>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>

#include <QTest>

using namespace testing_support;
using namespace window_testing;

namespace {

// The work sits in the initializer of a static local, which C++ runs on the first call alone;
// later calls find it done.
void look_once() {
    static const bool once = [] {
        windows::apply_program_look();
        return true;
    }();
    (void)once;
}

// Starts a projection from the window's own controls.
void start(windows::Statistics* w, int runs, const QString& seed) {
    child<QSpinBox>(w, "runs")->setValue(runs);
    auto* box = child<QLineEdit>(w, "seed");
    // Typed keys add to what the field already holds, so a seed from an earlier start has to go
    // first.
    box->clear();
    QTest::keyClicks(box, seed);
    click(w, "start");
}

// Also true before a first start, so it tells of an ended run only after start(). Waiting on it
// right after start() relies on the click having disabled the button before returning.
bool finished(const windows::Statistics* w) {
    return child<QPushButton>(w, "start")->isEnabled();
}

// The name alone is not enough: a series of another type under the same name is passed over, and
// the first line series wins.
QLineSeries* series_named(const QChartView* view, const QString& name) {
    for (auto* s : view->chart()->series()) {
        if (s->name() == name) {
            if (auto* line = qobject_cast<QLineSeries*>(s)) {
                return line;
            }
        }
    }
    // qFatal ends the program, so no return is needed here and callers use the pointer unchecked.
    qFatal("no series %s", qPrintable(name));
}

// QString::remove changes the string in place, hence the copy. Grouping marks stay in the text for
// program_locale() to parse.
QString stripped(const QString& cell) {
    QString text = cell;
    return text.remove('$');
}

} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { look_once(); }

    void table_and_charts_show_the_cores_figures_for_a_seed() {
        windows::Statistics w(4, nullptr);
        QCOMPARE(w.windowTitle(), QString("Статистика"));
        QCOMPARE(child<QSpinBox>(&w, "runs")->value(), 10000);
        QCOMPARE(child<QLabel>(&w, "starting")->text(), QString("Начальное количество клиентов: 4"));
        start(&w, 3000, "12345");
        QTRY_VERIFY_WITH_TIMEOUT(finished(&w), 60000);

        // The same start, runs and seed as given to the window. The comparison rests on a seed
        // fixing the whole result, however the window carries out its run.
        tools::ProjectionRequest request;
        request.starting = 4;
        request.runs = 3000;
        request.seed = 12345;
        const auto p = tools::project(request);
        auto* table = child<QTableWidget>(&w, "figures");
        // Rows 0 to 6 are the seven levels and row 7 is the total. Columns 0 to 3 hold the
        // clients' mean, p5, p50 and p95, columns 4 to 7 the same for dollars.
        for (int row = 0; row < 8; ++row) {
            const auto& s = row < 7 ? p.levels[static_cast<std::size_t>(row)] : p.total;
            const std::array<double, 8> expected = {s.clients.mean,
                                                    static_cast<double>(s.clients.p5),
                                                    static_cast<double>(s.clients.p50),
                                                    static_cast<double>(s.clients.p95),
                                                    s.dollars.mean,
                                                    static_cast<double>(s.dollars.p5),
                                                    static_cast<double>(s.dollars.p50),
                                                    static_cast<double>(s.dollars.p95)};
            for (int c = 0; c < 8; ++c) {
                bool ok = false;
                const double shown = windows::program_locale().toDouble(stripped(table->item(row, c)->text()), &ok);
                QVERIFY2(ok, qPrintable(table->item(row, c)->text()));
                // Means are shown to the cent, everything else exactly.
                QVERIFY2(std::abs(shown - expected[static_cast<std::size_t>(c)]) <= 0.005,
                         qPrintable(QString("row %1 column %2: %3").arg(row).arg(c).arg(table->item(row, c)->text())));
            }
        }
        // stripped() drops the sign before the comparison above, so its place at the end is
        // checked here, on the total's median dollars.
        QVERIFY(table->item(7, 6)->text().endsWith('$'));
        QCOMPARE(child<QProgressBar>(&w, "progress")->value(), 3000);
        QCOMPARE(child<QLabel>(&w, "state")->text(), QString("Готово: 3000 прогонов, зерно 12345"));

        const auto* histogram = child<QChartView>(&w, "histogram_chart");
        const auto median = series_named(histogram, "Медиана")->points();
        QCOMPARE(median.size(), 2);
        // The median is drawn as a line of two points, and its x is the total's median dollars.
        QCOMPARE(median[0].x(), static_cast<double>(p.total.dollars.p50));
        const auto* levels = child<QChartView>(&w, "levels_chart");
        const auto per_level = series_named(levels, "Медиана")->points();
        QCOMPARE(per_level.size(), 7);
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(per_level[k].y(), static_cast<double>(p.levels[static_cast<std::size_t>(k)].clients.p50));
        }
        // A logarithmic axis has no place for zero or less, which is why the chart without clients
        // is expected to have an empty median line.
        QVERIFY(levels->chart()->axes(Qt::Vertical).first()->type() == QAbstractAxis::AxisTypeLogValue);
        save_shot(&w, "statistics");
    }

    void partial_figures_come_while_running_and_cancel_stops() {
        windows::Statistics w(100, nullptr);
        w.show();
        // A million runs keep the work going long enough for the checks below to meet it
        // unfinished.
        start(&w, 1'000'000, "7");
        auto* progress = child<QProgressBar>(&w, "progress");
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 30000);
        QVERIFY(!finished(&w));
        // Row 1, column 2 is the second level's median of clients, filled in before the run has
        // ended.
        QVERIFY(!child<QTableWidget>(&w, "figures")->item(1, 2)->text().isEmpty());
        QVERIFY(child<QPushButton>(&w, "cancel")->isEnabled());
        click(&w, "cancel");
        // The click only asks for the stop; the start button comes back once the run has really
        // ended.
        QTRY_VERIFY_WITH_TIMEOUT(finished(&w), 30000);
        QVERIFY(progress->value() < 1'000'000);
        QVERIFY2(child<QLabel>(&w, "state")->text().startsWith("Остановлено: "),
                 qPrintable(child<QLabel>(&w, "state")->text()));
        QVERIFY(!child<QPushButton>(&w, "cancel")->isEnabled());
    }

    void closing_the_window_cancels_at_once() {
        auto* w = new windows::Statistics(100, nullptr);
        // Turns null when the window is destroyed. The plain pointer must not be used after
        // close().
        QPointer<windows::Statistics> watch = w;
        w->show();
        start(w, 1'000'000, "8");
        // Makes sure that the close below meets a run in progress and not an idle window.
        QVERIFY(w->running());
        w->close(); // deletes itself on close, after the workers have ended
        QTRY_VERIFY(watch.isNull());
    }

    void image_of_the_charts_is_a_png() {
        TempFolder t;
        Messages messages;
        windows::Statistics w(3, nullptr);
        w.show();
        start(&w, 200, "1");
        QTRY_VERIFY_WITH_TIMEOUT(finished(&w), 60000);
        const QString path = QString::fromStdString(t.native("charts.png").string());
        w.set_image_path(path);
        click(&w, "save_image");
        QVERIFY(messages.texts.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The leading bytes are the PNG signature, so the format is judged by content and not by
        // the file's extension.
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage image(path);
        const auto* histogram = child<QChartView>(&w, "histogram_chart");
        const auto* levels = child<QChartView>(&w, "levels_chart");
        // The charts stand side by side in the picture: widths of 500 and 400 would give 900.
        QCOMPARE(image.width(), histogram->width() + levels->width());

        // The parent folder does not exist, so the file can't be created there.
        const QString nowhere = QString::fromStdString(t.native("missing/charts.png").string());
        QVERIFY(!w.save_image(nowhere));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].startsWith("Не удалось создать файл " + QDir::toNativeSeparators(nowhere) + ": "),
                 qPrintable(messages.texts[0]));
        QVERIFY(!QFile::exists(nowhere));

        // A disk that fills while the picture is written: the saved picture stays as it was, nothing is left
        // beside it, and the failure is told, not a cut file taken as saved.
        const QByteArray saved = [&] {
            QFile old(path);
            old.open(QIODevice::ReadOnly);
            return old.readAll();
        }();
        {
            messages.texts.clear();
            bool written = true;
            {
                // Half the size of the saved picture, say 20000 bytes of 40000, so that writing
                // the same charts again fails midway. The block keeps the limit away from the
                // checks that follow.
                const FileSizeLimit full(static_cast<rlim_t>(saved.size() / 2));
                written = w.save_image(path);
            }
            QVERIFY(!written);
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY2(messages.texts[0].contains(QDir::toNativeSeparators(path)), qPrintable(messages.texts[0]));
            QFile now(path);
            QVERIFY(now.open(QIODevice::ReadOnly));
            QCOMPARE(now.readAll(), saved);
            // A temporary file left by the failed save would show up in this listing.
            QCOMPARE(QDir(QString::fromStdString(t.folder().root().string())).entryList(QDir::Files),
                     QStringList{"charts.png"});
        }
        // The same at each call of the file layer, the disk full there.
        for (int call = 1; call <= 8; ++call) {
            messages.texts.clear();
            bool written = true;
            {
                const records::fault::Armed full(call, ENOSPC);
                written = w.save_image(path);
            }
            if (written) {
                break; // past the last call of the save
            }
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY2(messages.texts[0].contains(QDir::toNativeSeparators(path)), qPrintable(messages.texts[0]));
            // The message has to carry the system's own text for the error, not just say that
            // saving failed.
            QVERIFY2(messages.texts[0].contains(QString::fromStdString(std::system_category().message(ENOSPC))),
                     qPrintable(messages.texts[0]));
            QFile now(path);
            QVERIFY(now.open(QIODevice::ReadOnly));
            QCOMPARE(now.readAll(), saved);
            QCOMPARE(QDir(QString::fromStdString(t.folder().root().string())).entryList(QDir::Files),
                     QStringList{"charts.png"});
        }
    }

    void no_starting_clients_give_one_figure_and_an_empty_level_chart() {
        for (const int starting : {0, -5}) {
            windows::Statistics w(starting, nullptr);
            w.show();
            start(&w, 50, "3");
            QTRY_VERIFY_WITH_TIMEOUT(finished(&w), 60000);
            auto* table = child<QTableWidget>(&w, "figures");
            QCOMPARE(table->item(0, 2)->text(), QString::number(starting));
            QCOMPARE(table->item(6, 3)->text(), QString("0"));
            // For 0 this expects -1270, for -5 it expects -50 - 1270 = -1320, both written in the
            // program's number format.
            QCOMPARE(table->item(7, 6)->text(), windows::program_locale().toString(starting * 10 - 1270) + "$");
            QVERIFY(series_named(child<QChartView>(&w, "levels_chart"), "Медиана")->points().isEmpty());
        }
    }

    void a_seed_that_is_no_number_is_refused() {
        Messages messages;
        windows::Statistics w(4, nullptr);
        // The letter has to reach the field: if typing filtered it out, 12 would remain and be
        // accepted.
        start(&w, 100, "12x");
        QCOMPARE(messages.texts, QStringList{"Зерно — целое число от 0 до 18446744073709551615"});
        QVERIFY(!w.running());
        // One more than an unsigned 64-bit number holds; it must be refused and not wrap round to
        // 0.
        start(&w, 100, "18446744073709551616");
        QCOMPARE(messages.texts.size(), 2);
        // The largest seed allowed. The message count stays at 2, which shows it was accepted.
        start(&w, 1, "18446744073709551615");
        QTRY_VERIFY_WITH_TIMEOUT(finished(&w), 60000);
        QCOMPARE(messages.texts.size(), 2);
    }
};

QTEST_MAIN(StatisticsTest)
#include "statistics_test.moc"
