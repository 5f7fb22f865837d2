// The "Проверка файлов" window: the problems in a table with what the repair would do, the repair with its one
// question, the list of what it did, and the main window following it.
#include "service_support.h"
#include "window_test_support.h"

#include "tests/health/folder_fixture.h"
#include "windows/health_window.h"
#include "windows/object_names.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace testing_support;
using namespace window_testing;
namespace names = windows::object_names::folder_health;

namespace {

// Reads one row as the texts of its cells, left to right. Each cell must hold an item, because
// item() returns null for an empty or absent one and the text is read without a check. The callers
// therefore compare rowCount() first: a failed QCOMPARE leaves the test before a missing row is
// read.
QStringList row(const QTableWidget* table, int r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) {
        cells << table->item(r, c)->text();
    }
    return cells;
}

// The healthy folder with a stale temporary file, a trailing fragment in the base and a package no record names.
void damaged(const TempFolder& t) {
    // This has to come first, since the lines below read base.lvk and clients/key1_3.lvk back to
    // append to them.
    health_testing::write_healthy_folder(t);
    t.write("level2.txt.tmp~", "half");
    // A base record is 176 bytes and the healthy base has three, so the length becomes 3 * 176 +
    // 30 = 558, which is not a whole number of records.
    t.write("base.lvk", t.read("base.lvk") + std::string(30, 'x'));
    t.write("clients/key1_4.lvk", health_testing::package_bytes(health_testing::client_card("orphan")));
    // Four bytes too many: 1064 + 4 gives the 1068 the table reports.
    t.write("clients/key1_3.lvk", t.read("clients/key1_3.lvk") + "more");
}

} // namespace

// Qt Test runs each private slot as a test of its own. Every one lays its own TempFolder, so none
// depends on what another repaired, while user_ lives as long as the whole object.
class HealthWindowTest : public QObject {
    Q_OBJECT

    PrivateUserFolders user_;

private slots:
    void the_problems_in_a_table() {
        TempFolder t;
        damaged(t);
        program_look();
        windows::HealthWindow window(
            t.folder(), [] { return health_testing::kNow; }, nullptr);
        const auto* table = child<QTableWidget>(&window, names::kProblems);
        QCOMPARE(window.windowTitle(), QString("Проверка файлов"));
        QCOMPARE(child<QLabel>(&window, names::kSummary)->text(), QString("Проверка файлов: замечаний 4"));
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(row(table, 0), (QStringList{"level2.txt.tmp~",
                                             "назван как временный файл, но программа так свои файлы не называет (её "
                                             "файлы начинаются с ~ladderwise-): он мог остаться от её прежней версии "
                                             "или от другой программы",
                                             "перенести в папку recovered"}));
        QCOMPARE(row(table, 1),
                 (QStringList{"base.lvk", "длина базы — не целое число записей: в конце обрывок в 30 байт",
                              "перенести обрывок в папку recovered"}));
        // The one problem of the four that the repair leaves alone, so it is still listed after a
        // repair.
        QCOMPARE(row(table, 2), (QStringList{"clients\\key1_3.lvk", "длина пакета 1068 байт, а должна быть 1064",
                                             "решать вам: исправление этого не меняет"}));
        QCOMPARE(row(table, 3), (QStringList{"clients\\key1_4.lvk",
                                             "ни одна запись базы не указывает на этот пакет; он всё равно считается "
                                             "продажей",
                                             "добавить запись в базу, если вы согласитесь"}));
        QVERIFY(child<QPushButton>(&window, names::kRepair)->isEnabled());
        QCOMPARE(cut_off_control(&window), QString());
        QCOMPARE(window.palette().color(QPalette::Window), QColor(210, 230, 220));
    }

    void the_repair_asks_once_and_lists_what_it_did() {
        TempFolder t;
        damaged(t);
        program_look();
        Answering answers;
        // The answer is queued before the click, because the question comes up while the click is
        // being handled.
        answers.yes_no.push_back(true);
        windows::HealthWindow window(
            t.folder(), [] { return health_testing::kNow; }, nullptr);
        int repaired = 0;
        connect(&window, &windows::HealthWindow::repaired, this, [&] { ++repaired; });
        click(&window, names::kRepair);
        // The whole list of questions is compared, so a second question would fail the test as
        // surely as a wrong text. The count is 1 because only key1_4.lvk has no record.
        QCOMPARE(answers.asked, QStringList{"На пакеты (1) не указывает ни одна запись базы. Добавить записи для "
                                            "них? Каждый такой пакет уже считается продажей"});
        QCOMPARE(repaired, 1);
        const QStringList done = child<QPlainTextEdit>(&window, names::kActions)->toPlainText().split('\n');
        // Three lines for four problems, as key1_3.lvk is not touched. The 2026-12-22-103000 in
        // the names comes from the fixed clock given to the window, which keeps these texts the
        // same on every run.
        QCOMPARE(done,
                 (QStringList{"level2.txt.tmp~ перенесён в recovered\\2026-12-22-103000\\level2.txt.tmp~",
                              "base.lvk: обрывок в 30 байт перенесён в recovered\\base-tail-2026-12-22-103000.bin",
                              "clients\\key1_4.lvk: в базу добавлена запись 4"}));
        // What is left is the member's to judge.
        const auto* table = child<QTableWidget>(&window, names::kProblems);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QString("clients\\key1_3.lvk"));
        // A problem is still listed, yet the button is off: it follows whether the repair has
        // anything to do, not whether the table is empty.
        QVERIFY(!child<QPushButton>(&window, names::kRepair)->isEnabled());
        // The fragment is moved, not dropped: all 30 bytes cut from the base are found again in
        // recovered.
        QCOMPARE(t.read("recovered/base-tail-2026-12-22-103000.bin"), std::string(30, 'x'));
    }

    void without_the_members_word_no_record_is_added() {
        TempFolder t;
        damaged(t);
        program_look();
        Answering answers;
        answers.yes_no.push_back(false);
        windows::HealthWindow window(
            t.folder(), [] { return health_testing::kNow; }, nullptr);
        // Taken before the click, which shortens the base. These 528 bytes are the three whole
        // records without the fragment.
        const std::string base_records = t.read("base.lvk").substr(0, 3 * 176);
        click(&window, names::kRepair);
        // Refusing the record does not hold back the rest of the repair: the fragment is gone, and
        // no fourth record has been added.
        QCOMPARE(t.read("base.lvk"), base_records);
        QVERIFY(child<QPlainTextEdit>(&window, names::kActions)
                    ->toPlainText()
                    .contains("clients\\key1_4.lvk: запись в базу не добавлена, вы не согласились"));
        // Left are key1_3.lvk, which the repair cannot settle, and key1_4.lvk, which still has no
        // record.
        QCOMPARE(child<QTableWidget>(&window, names::kProblems)->rowCount(), 2);
    }

    void a_clean_folder_has_nothing_to_repair() {
        TempFolder t;
        health_testing::write_healthy_folder(t);
        program_look();
        windows::HealthWindow window(
            t.folder(), [] { return health_testing::kNow; }, nullptr);
        QCOMPARE(child<QLabel>(&window, names::kSummary)->text(), QString("Проверка файлов: замечаний нет"));
        QCOMPARE(child<QTableWidget>(&window, names::kProblems)->rowCount(), 0);
        QVERIFY(!child<QPushButton>(&window, names::kRepair)->isEnabled());
    }

    void a_repair_opened_from_the_notice_line() {
        TempFolder t;
        health_testing::write_healthy_folder(t);
        // Level file 2 cut before record 3: after the repair it holds the member's card again.
        t.write("keys/key2.lvk", t.read("keys/key2.lvk").substr(0, 200));
        // A second problem, which the repair can clear by itself. The damage is laid before the
        // main window starts, so its background work finds it.
        t.write("level3.txt.tmp~", "half");
        Messages messages;
        const auto form = started(t);
        auto* notice = child<QLabel>(form.get(), windows::object_names::main_form::kNoticeLine);
        form->start_background_work();
        // Both conditions are needed: the click below has to land on a notice that is already
        // written, with no background work still running.
        QVERIFY(wait_until([&] { return !form->background_work_running() && !notice->text().isEmpty(); }));
        QTest::mouseClick(notice, Qt::LeftButton);
        auto* window = form->health_window();
        QVERIFY(window);
        // No answer is queued, as this damage leaves no package without a record to ask about.
        click(window, names::kRepair);
        // The compared record takes bytes 304 to 455, past the 200 the file was cut to. Had the
        // repair not lengthened the file, substr would throw here instead of returning an empty
        // string.
        QCOMPARE(t.read("keys/key2.lvk").substr(2 * 152, 152), t.read("keys/key1.lvk").substr(2 * 152, 152));
        QCOMPARE(child<QTableWidget>(window, names::kProblems)->rowCount(), 1); // records 4 to 7 stay empty
        QCOMPARE(notice->text(), QString());                                    // the window tells the rest
    }
};

QTEST_MAIN(HealthWindowTest)
#include "health_window_test.moc"
