// The tools window: its actions in sections with their shortcuts, the windows it opens, a backup now, a restore
// from a backup with the main window following it, and the remembered choices.
#include "service_support.h"
#include "window_test_support.h"

#include "backups/backup.h"
#include "tests/health/folder_fixture.h"
#include "windows/backup_settings.h"
#include "windows/balance_chart.h"
#include "windows/client_search.h"
#include "windows/health_window.h"
#include "windows/my_network.h"
#include "windows/object_names.h"
#include "windows/profit_calc.h"
#include "windows/statistics.h"
#include "windows/tools_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <filesystem>

using namespace testing_support;
using namespace window_testing;
namespace names = windows::object_names;
namespace fs = std::filesystem;

namespace {

// Goes through the main window's own button, so the tests also cover the way a user gets there.
// The pointer is whatever the form holds after the click.
windows::ToolsWindow* open_tools(windows::MainForm* form) {
    click(form, names::main_form::kServiceButton);
    return form->tools_window();
}

// The path of the archive a message names, after "Резервная копия записана: ".
QString archive_of(const QString& message) {
    // A message with another beginning gives an empty string, which then fails the caller's check
    // of the path. "Резервная копия записана: /a/b.zip" gives "/a/b.zip".
    const QString start = "Резервная копия записана: ";
    return message.startsWith(start) ? message.mid(start.size()) : QString();
}

} // namespace

class ToolsWindowTest : public QObject {
    Q_OBJECT

    PrivateUserFolders user_;

private slots:
    void actions_in_sections_with_their_shortcuts() {
        TempFolder t;
        const auto form = started(t);
        auto* tools = open_tools(form.get());
        QVERIFY(tools && tools->isVisible());
        QCOMPARE(tools->windowTitle(), QString("Сервис"));
        // Object name and Russian caption of each button. child() ends the program on a missing
        // name, so a renamed button stops the run and does not merely fail one comparison.
        const std::pair<const char*, const char*> buttons[] = {
            {names::tools::kCheckFiles, "Проверка файлов"},     {names::tools::kAddLevelFile, "Добавить файл уровня…"},
            {names::tools::kBackUp, "Резервная копия"},         {names::tools::kRestore, "Восстановить из копии…"},
            {names::tools::kBackupsFolder, "Папка для копий…"}, {names::tools::kStatistics, "Статистика"},
            {names::tools::kBalanceChart, "График баланса"},    {names::tools::kMyNetwork, "Моя сеть"},
            {names::tools::kClientSearch, "Поиск клиентов"},    {names::tools::kImportClients, "Импорт клиентов…"},
        };
        for (const auto& [name, caption] : buttons) {
            QCOMPARE(child<QPushButton>(tools, name)->text(), QString(caption));
        }
        // The shortcuts are shown to the user as tool tips; these lines compare the tips' text and
        // press no keys.
        QCOMPARE(child<QPushButton>(tools, names::tools::kCheckFiles)->toolTip(), QString("F5"));
        QCOMPARE(child<QPushButton>(tools, names::tools::kAddLevelFile)->toolTip(), QString("Ctrl+L"));
        QCOMPARE(child<QPushButton>(tools, names::tools::kBackUp)->toolTip(), QString("Ctrl+B"));
        QCOMPARE(child<QPushButton>(tools, names::tools::kClientSearch)->toolTip(), QString("Ctrl+F"));
        QCOMPARE(child<QPushButton>(tools, names::tools::kImportClients)->toolTip(), QString("Ctrl+I"));
        // The Tab order is checked at its first step: from the file check, the next widget that
        // takes Tab focus must be the adding of a level file.
        QCOMPARE(next_tab_stop(child<QWidget>(tools, names::tools::kCheckFiles))->objectName(),
                 QString(names::tools::kAddLevelFile));
        // Empty only when the window has a fixed size and its direct children lie wholly inside
        // it; a resizable window would return a text and fail here.
        QCOMPARE(cut_off_control(tools), QString());
        QCOMPARE(tools->palette().color(QPalette::Window), QColor(210, 230, 220));
        // Asking again brings the same window forward.
        QCOMPARE(open_tools(form.get()), tools);
    }

    void the_views_open_from_it() {
        TempFolder t;
        health_testing::write_healthy_folder(t);
        const auto form = started(t);
        click(form.get(), names::main_form::kCalculatorButton);
        // The statistics window takes its starting number of clients from this field, so it has to
        // be filled before that window is opened.
        child<QLineEdit>(form->profit_calc(), names::calculator::kQuantity)->setText("7");
        auto* tools = open_tools(form.get());
        click(tools, names::tools::kStatistics);
        QVERIFY(form->statistics());
        QCOMPARE(child<QLabel>(form->statistics(), "starting")->text(), QString("Начальное количество клиентов: 7"));
        click(tools, names::tools::kBalanceChart);
        QVERIFY(form->balance_chart() && form->balance_chart()->isVisible());
        click(tools, names::tools::kMyNetwork);
        QVERIFY(form->my_network() && form->my_network()->isVisible());
        click(tools, names::tools::kCheckFiles);
        QVERIFY(form->health_window() && form->health_window()->isVisible());
        click(tools, names::tools::kClientSearch);
        // Looked up by object name among the form's children, unlike the windows above, which the
        // form hands out itself.
        auto* search = form->findChild<windows::ClientSearch*>(names::client_search::kWindow);
        QVERIFY(search && search->isVisible());
        form->close();
        // The form object is still alive here, held by the unique_ptr, so its getters can be
        // asked; closing it must have let go of these windows.
        QVERIFY(!form->statistics() && !form->tools_window() && !form->health_window());
    }

    void a_backup_now_and_a_restore_with_the_window_following() {
        TempFolder t;
        health_testing::write_healthy_folder(t);
        const DataPlace data;
        Messages messages;
        Answering answers;
        const auto form = started(t);
        // A second between the backup and the restore's own safety backup, which are named by the second.
        double now = health_testing::kNow;
        // The clock counts in days, so 1.0 / 86400 is one second. Each reading moves it on, and
        // two backups made one after the other get different times.
        form->set_clock([&now] { return now += 1.0 / 86400; });
        auto* tools = open_tools(form.get());
        // Taken before the backup, this is the state that the restore has to bring back exactly.
        const health_testing::Inventory before = health_testing::inventory(t);
        click(tools, names::tools::kBackUp);
        QCOMPARE(messages.texts.size(), 1);
        const QString archive = archive_of(messages.texts[0]);
        // With no folder chosen in this test, the archive is expected under the data place.
        QVERIFY2(archive.startsWith(data.path()) && archive.endsWith(".zip"), qPrintable(messages.texts[0]));

        // The folder moves on: level 3 arrives, level 1 goes.
        t.write("keys/key3.lvk", level_file_bytes(sample_chain()));
        // Removed on disk alone, behind the form's back; the check after the restore shows that
        // level 1 is there again.
        fs::remove(t.native("keys/key1.lvk"));
        form->take_level_file(QString::fromStdString(t.native("keys/key3.lvk").string())); // shown at once
        QVERIFY(child<QWidget>(form.get(), "Level3")->isEnabled());

        // Answers are queued before the click because the restore asks while the click is still
        // being handled: first for the archive, then for a yes or no.
        answers.files.push_back(archive);
        answers.yes_no.push_back(true);
        click(tools, names::tools::kRestore);
        // The question must name the chosen archive, so the user sees what is about to replace the
        // folder.
        QVERIFY2(answers.asked.last().startsWith("Восстановить папку из " + archive), qPrintable(answers.asked.last()));
        QVERIFY2(messages.texts.last().startsWith("Папка восстановлена из " + archive + ". Прежние файлы сохранены в "),
                 qPrintable(messages.texts.last()));
        // Equality covers both directions: the file that arrived after the backup must be gone and
        // the removed one must be back.
        QCOMPARE(health_testing::inventory(t), before);
        // Nothing in the test reloads the form, so the level buttons can be right only if the
        // restore itself made the window follow.
        QVERIFY(child<QWidget>(form.get(), "Level1")->isEnabled());
        QVERIFY(!child<QWidget>(form.get(), "Level3")->isEnabled());
        // The session has to follow as well as the buttons, with level 2 as the working level.
        QCOMPARE(form->session().working_level, 2);
    }

    void a_restore_refused_or_declined_changes_nothing() {
        // The archives lie in a second folder, so they don't change the inventory of the one under
        // test.
        TempFolder t, outside;
        health_testing::write_healthy_folder(t);
        const DataPlace data;
        Messages messages;
        Answering answers;
        const auto form = started(t);
        auto* tools = open_tools(form.get());
        const health_testing::Inventory before = health_testing::inventory(t);
        outside.write("copy.zip", "this is no archive");
        const QString fake = QString::fromStdString(outside.native("copy.zip").string());
        // A real archive declined: asked, nothing told, nothing changed.
        const auto made = backups::make_backup_file(t.folder(), outside.native("real.zip"));
        QVERIFY(made.ok());
        const QString real = QString::fromStdString(outside.native("real.zip").string());
        // Two files for two clicks but a single answer to the question: the second click must be
        // refused before it gets that far.
        answers.files = {real, fake};
        answers.yes_no = {false};
        click(tools, names::tools::kRestore);
        // The count goes up for a file choice and for a question alike, so one declined restore
        // makes 2.
        QCOMPARE(answers.asked.size(), 2); // the file, then the question
        QVERIFY2(answers.asked.last().startsWith("Восстановить папку из " + real), qPrintable(answers.asked.last()));
        QVERIFY2(answers.asked.last().contains("\nнынешние файлы сначала сохранятся в резервной копии в папке "),
                 qPrintable(answers.asked.last()));
        QVERIFY(messages.texts.isEmpty());
        // One that is no archive: refused before the question (an unexpected one would end the test).
        click(tools, names::tools::kRestore);
        // One more than before: the file was asked for, the question was not.
        QCOMPARE(answers.asked.size(), 3);
        QCOMPARE(messages.texts, QStringList{fake + " — не архив ZIP, или он обрезан"});
        // One comparison covers both attempts, since neither may leave a trace in the folder.
        QCOMPARE(health_testing::inventory(t), before);
    }

    void the_backups_folder_and_the_daily_backup_are_remembered() {
        TempFolder t, chosen;
        health_testing::write_healthy_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        auto* tools = open_tools(form.get());
        answers.folders.push_back(QString::fromStdString(chosen.folder().root().string()));
        click(tools, names::tools::kBackupsFolder);
        // Read back through the settings function and not from the window, so this checks the
        // stored choice.
        QCOMPARE(windows::chosen_backups_folder(), QString::fromStdString(chosen.folder().root().string()));
        click(tools, names::tools::kBackUp);
        // The stored choice must also be used: the next backup's path begins with the chosen
        // folder.
        QVERIFY2(archive_of(messages.texts.last()).startsWith(windows::chosen_backups_folder()),
                 qPrintable(messages.texts.last()));

        auto* daily = child<QCheckBox>(tools, names::tools::kAutomaticBackups);
        // The daily backup is on without the test having set it, so the first click switches it
        // off.
        QVERIFY(daily->isChecked());
        daily->click();
        QVERIFY(!windows::automatic_backups());
        // With the daily backup off, the work after start only checks.
        const auto archives = [&] { return std::distance(fs::directory_iterator(chosen.folder().root()), {}); };
        const auto made = archives();
        // Set up before the work starts, so that its end can't go unnoticed.
        QSignalSpy finished(form.get(), &windows::MainForm::background_work_finished);
        form->start_background_work();
        QVERIFY(finished.wait(20000));
        // The count was taken after the manual backup, so an automatic one would raise it.
        QCOMPARE(archives(), made);
        daily->click();
        QVERIFY(windows::automatic_backups());
        // The choice is kept outside the form and would outlive it, so it is cleared for whatever
        // runs next.
        windows::choose_backups_folder(QString());
    }
};

QTEST_MAIN(ToolsWindowTest)
#include "tools_window_test.moc"
