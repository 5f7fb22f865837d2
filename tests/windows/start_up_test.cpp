// The main window's start-up in a working folder: the folder's lock, the recovery of what an ended run left, and
// the messages that are told once in a run.
#include "window_test_support.h"

#include "records/file_system.h"
#include "records/folder_lock.h"
#include "records/intent.h"
#include "records/level_file.h"
#include "windows/edit_contacts.h"
#include "workflow/ordering.h"

#include <QProcess>
#include <QTest>
#include <filesystem>

using namespace testing_support;
using namespace window_testing;
using windows::FocusKind;

namespace {

// The messages quote the folder as an absolute path, so the expected text is built the same way.
// lexically_normal() folds "." and ".." by text alone, without following links.
QString full_path(const TempFolder& t) {
    return QString::fromStdString(std::filesystem::absolute(t.folder().root()).lexically_normal().string());
}

// Builds the window without calling load(), so a test can call load(0) itself and check a refusal
// by its result. The clock is fixed at kToday.
std::unique_ptr<windows::MainForm> unloaded(const TempFolder& t) {
    program_look();
    return std::make_unique<windows::MainForm>(t.folder(), [] { return kToday; });
}

} // namespace

// Each test has a folder of its own and declares Messages before the first window, so that what
// the start tells is recorded and the recorder outlives the window. A start expected to succeed
// goes through started(), one expected to be refused through unloaded() and load(0).
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void a_second_window_in_the_folder_says_so_writes_nothing_and_ends() {
        TempFolder t;
        const auto held =
            records::FolderLock::try_acquire(t.folder(), records::kWindowHolder); // another window of the program
        QVERIFY(held.held());
        Messages messages;
        // Taken after the lock is acquired, so whatever acquiring leaves in the folder is in both
        // snapshots and only the refused window's own writes would show.
        const auto before = t.snapshot();
        const auto form = unloaded(t);
        QVERIFY(!form->load(0));
        QCOMPARE(messages.texts, QStringList{"Папка " + full_path(t) + " уже открыта в другом окне Ladderwise"});
        QVERIFY(!form->isVisible());
        QVERIFY(t.snapshot() == before); // no keys, no clients
    }

    void the_first_window_keeps_the_folder_while_it_lives() {
        TempFolder t;
        Messages messages;
        {
            // Both windows live in this block only. Leaving it destroys second, then first, and
            // with first the hold on the folder ends.
            const auto first = started(t);
            const auto second = unloaded(t);
            QVERIFY(!second->load(0));
            QCOMPARE(messages.texts.size(), 1);
            QCOMPARE(records::FolderLock::try_acquire(t.folder(), records::kWindowHolder).state(),
                     records::FolderLock::State::HeldElsewhere);
        }
        // The lock acquired here is a temporary that goes at the end of the statement, so it does
        // not stand in the way of the next start.
        QVERIFY2(records::FolderLock::try_acquire(t.folder(), records::kWindowHolder).held(),
                 "released when the window goes");
        const auto again = started(t);
        QCOMPARE(messages.texts.size(), 1);
    }

    // Deleting the lock file under a running window frees nothing: a command still finds the folder held.
    void the_folder_stays_held_when_its_lock_file_is_deleted_under_the_window() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        const auto form = started(t);
        // remove() gives true only if something was deleted, so this also proves that the running
        // window had a lock file.
        QVERIFY(std::filesystem::remove(t.native(records::kLockFileName)));
        QProcess cli;
        cli.start(LADDERWISE_CLI,
                  {"-C", QString::fromStdString(t.folder().root().string()), "register", "--name", "past the lock"});
        // False if the command never started or still runs after 30 seconds; the exit code means
        // something only once this holds.
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 2);
        QVERIFY2(QString::fromUtf8(cli.readAllStandardError()).startsWith("Рабочая папка "),
                 "told that the folder is held");
        QVERIFY(!t.exists("clients/key1_1.lvk"));
        QVERIFY(!t.exists("base.lvk"));
    }

    // The folder itself holds the lock: a lock file that cannot be made there keeps no second window out of it.
    void a_folder_whose_lock_file_is_a_folder_is_still_held() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        t.make_dirs(records::kLockFileName);
        Messages messages;
        const auto form = started(t);
        // The first window starts without a word, so the single message counted below comes from
        // the second.
        QVERIFY(messages.texts.isEmpty());
        const auto second = unloaded(t);
        QVERIFY(!second->load(0));
        QCOMPARE(messages.texts.size(), 1);
    }

    void a_folder_that_cannot_be_locked_at_all_starts_and_says_so_once() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        t.make_dirs(records::kLockFileName); // no lock file can be made there
        Messages messages;
        // The lambda limits the fault to the start: Armed is destroyed on return, while the window
        // lives on for the checks below.
        const auto form = [&] {
            const records::fault::Armed no_folder_lock(1, ENOLCK); // nor can the folder itself be locked
            return started(t);
        }();
        QCOMPARE(messages.texts.size(), 1);
        // Only the beginning and the end are compared, as the reason between them may vary.
        QVERIFY2(messages.texts[0].startsWith("Не удалось создать файл блокировки в папке " + full_path(t) + ": "),
                 qPrintable(messages.texts[0]));
        QVERIFY(messages.texts[0].endsWith("Программа не сможет помешать второму окну Ladderwise открыть эту папку"));
        form->focus_changed(FocusKind::ProgramWindow);
        form->focus_changed(FocusKind::MainWindow);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(child<QWidget>(form.get(), "Level1")->isEnabled());
    }

    void an_order_that_an_ended_run_left_is_finished_and_told() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain(), 9));
        const auto text = workflow::order_text(sample_chain()[2]);
        // The state of an order cut short: its text lies complete in the temporary file, and the
        // intent names that file, the target level2.txt and the same text.
        t.write("~ladderwise-00000000000000e1.tmp", text.bytes());
        t.write("~ladderwise-00000000000000e2.intent",
                records::encode_intent(workflow::order_intent::make(1, "level2.txt", "~ladderwise-00000000000000e1.tmp",
                                                                    text, kToday, 1)));
        Messages messages;
        const auto form = started(t);
        QCOMPARE(messages.texts,
                 QStringList{"Заказ, прерванный при прошлом запуске, завершён: контакты записаны в файл level2.txt"});
        QCOMPARE(t.read("level2.txt"), text.bytes());
        QVERIFY(!t.exists("~ladderwise-00000000000000e1.tmp"));
        // The order is also counted in the level file, once: finishing it covers more than putting
        // the text in place.
        QCOMPARE(records::LevelFile::open(t.folder(), 1, false).order_count(), 1);
    }

    void a_damaged_level_file_is_told_once_in_a_run() {
        TempFolder t;
        t.write("keys/key1.lvk", std::string(100, 'q'));
        Messages messages;
        const auto form = started(t);
        QCOMPARE(messages.texts, QStringList{"Файл keys\\key1.lvk повреждён: в нём нет целой записи ваших контактов"});
        // Moving the focus away and back, then choosing the level, are three more occasions on
        // which the message could be repeated.
        form->focus_changed(FocusKind::ProgramWindow);
        form->focus_changed(FocusKind::MainWindow);
        click(form.get(), "Level1");
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(t.read("keys/key1.lvk") == std::string(100, 'q'), "no empty card written");
    }

    void a_name_lost_with_a_damaged_level_file_can_be_typed_again() {
        TempFolder t;
        t.write("keys/key1.lvk", std::string(100, 'q'));
        // A client file already exists at level 1, and the name must stay open for typing even so.
        t.write("clients/key1_1.lvk", "sold");
        Messages messages;
        const auto form = started(t);
        click(form.get(), "EditMy");
        QVERIFY(child<QLineEdit>(static_cast<QWidget*>(form->edit_contacts()), "MyName")->isEnabled());
    }
};

// Supplies main() with the application object that widgets need, and runs the private slots in the
// order they are declared.
QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
