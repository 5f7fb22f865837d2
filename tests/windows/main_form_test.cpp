/*
 * Drives the main window as a member would and compares what its labels, boxes, session, messages
 * and folder hold afterwards. The form tests put level files into a temporary folder first, then
 * open the form, because the levels held are read when it loads; clicks, typing and hand-fed focus
 * changes follow. Two tests need no form: they check how a focused window is sorted into a kind,
 * and how a series of such kinds decides whether the main window counts as activated. That
 * decision is what empties the client's name on the way back from another window.
 */
#include "window_test_support.h"

#include "records/level_file.h"
#include "windows/activation.h"
#include "windows/edit_contacts.h"
#include "windows/profit_calc.h"
#include "windows/splash_window.h"
#include "windows/your_clients.h"
#include "windows/your_profit.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

using namespace testing_support;
using namespace window_testing;
using windows::ActivationTracker;
using windows::FocusKind;

class MainFormTest : public QObject {
    Q_OBJECT

    static QString label(const QObject* o, const char* name) { return child<QLabel>(o, name)->text(); }
    static bool enabled(const QObject* o, const QString& name) { return child<QWidget>(o, name)->isEnabled(); }
    // Looks the box up as a plain QWidget, so one helper serves both the single-line boxes and the
    // multi-line ClOther.
    static void type(const QObject* o, const char* name, const QString& text) {
        type_text(child<QWidget>(o, name), text);
    }

private slots:
    void controls_and_captions() {
        TempFolder t;
        const auto form = started(t);
        QCOMPARE(form->windowTitle(), QString("Ladderwise - Rungforce"));
        // Captions are compared exactly, so the space at the end of "1 уровень " counts. The same
        // text has to be the accessible name, which a screen reader speaks.
        const std::pair<const char*, const char*> buttons[] = {{"Level1", "1 уровень "},
                                                               {"Level2", "2 уровень"},
                                                               {"Level7", "7 уровень"},
                                                               {"MakeKey", "Создать ключ"},
                                                               {"BuyNewLevel", "Заказать новый уровень"},
                                                               {"EditMy", "Редактировать"},
                                                               {"Комманда3", "База клиентов"},
                                                               {"Комманда4", "Баланс"},
                                                               {"Комманда5", "Расчет"}};
        for (const auto& [name, caption] : buttons) {
            QCOMPARE(child<QPushButton>(form.get(), name)->text(), QString(caption));
            QCOMPARE(child<QPushButton>(form.get(), name)->accessibleName(), QString(caption));
        }
        QCOMPARE(label(form.get(), "Метка13"), QString("Создание ключа "));
        QCOMPARE(label(form.get(), "Метка14"), QString("Моя информация"));
        // These limits keep typed text within what the test expects of a card: 20 characters for
        // the name and 12 for ClWMID.
        QCOMPARE(child<QLineEdit>(form.get(), "ClName")->maxLength(), 20);
        QCOMPARE(child<QLineEdit>(form.get(), "ClWMID")->maxLength(), 12);
        QVERIFY(child<QLineEdit>(form.get(), "MyName")->isReadOnly());
        QVERIFY(child<QPlainTextEdit>(form.get(), "MyOther")->isReadOnly());
        QCOMPARE(cut_off_control(form.get()), QString());
        QCOMPARE(form->palette().color(QPalette::Window), QColor(210, 230, 220));
        QCOMPARE(next_tab_stop(child<QWidget>(form.get(), "ClName"))->objectName(), QString("ClEmail1"));
    }

    void no_level_held() {
        TempFolder t;
        Messages messages;
        const auto form = started(t);
        // Both folders are created at start, even when there is nothing to put into them.
        QVERIFY(std::filesystem::is_directory(t.native("keys")));
        QVERIFY(std::filesystem::is_directory(t.native("clients")));
        for (const char* name : {"Level1", "Level7", "MakeKey", "EditMy", "BuyNewLevel"}) {
            QVERIFY(!enabled(form.get(), name));
        }
        QVERIFY(enabled(form.get(), "Комманда3"));
        QCOMPARE(label(form.get(), "LevelInfo"), QString());
        type(form.get(), "ClName", "kept");
        // The pair of calls that elsewhere counts as an activation and empties ClName, as when
        // coming back from a window of the program.
        form->focus_changed(FocusKind::ProgramWindow);
        form->focus_changed(FocusKind::MainWindow);
        QCOMPARE(text_of(form.get(), "ClName"), QString("kept")); // at level 0 an activation changes nothing
        QVERIFY(messages.texts.isEmpty());
    }

    void an_ordinary_file_named_keys() {
        TempFolder t;
        // A file occupies the name of the folder, so the folder cannot be created. The form has to
        // start all the same, with no level, and leave the file's content alone.
        t.write("keys", "x");
        const auto form = started(t);
        QCOMPARE(t.read("keys"), std::string("x"));
        QVERIFY(!enabled(form.get(), "Level1"));
    }

    void only_level_one() {
        TempFolder t;
        // The spaces around the name are in the file but not in the box: the form trims the name
        // before it shows it.
        t.write("keys/key1.lvk", level_file_bytes({card("  me  ", "me@example.org")}));
        const auto form = started(t);
        QVERIFY(enabled(form.get(), "Level1"));
        QVERIFY(!enabled(form.get(), "Level2"));
        QVERIFY(enabled(form.get(), "MakeKey") && enabled(form.get(), "EditMy"));
        QCOMPARE(label(form.get(), "LevelInfo"), QString("1 уровня"));
        QCOMPARE(label(form.get(), "LevelInfo2"), QString("1 уровень"));
        QCOMPARE(text_of(form.get(), "MyName"), QString("me"));
        QCOMPARE(text_of(form.get(), "MyEmail1"), QString("me@example.org"));
        QCOMPARE(child<QLineEdit>(form.get(), "MyEmail1")->cursorPosition(), 0); // a long text shows its start
    }

    void three_levels_then_level_one() {
        TempFolder t;
        // The three files carry the same chain, so there is nothing to bring into line and the
        // test sees just the change of level.
        for (int n = 1; n <= 3; ++n) {
            t.write("keys/key" + std::to_string(n) + ".lvk", level_file_bytes(sample_chain()));
        }
        const auto form = started(t);
        QCOMPARE(label(form.get(), "LevelInfo"), QString("3 уровня"));
        QCOMPARE(label(form.get(), "LevelInfo2"), QString("3 уровень"));
        type(form.get(), "ClName", "typed");
        click(form.get(), "Level1");
        // The two labels part here. LevelInfo follows the working level and drops to 1, while
        // LevelInfo2 stays at 3, the highest level held. Choosing a level also empties the
        // client's name.
        QCOMPARE(form->session().working_level, 1);
        QCOMPARE(label(form.get(), "LevelInfo"), QString("1 уровня"));
        QCOMPARE(label(form.get(), "LevelInfo2"), QString("3 уровень"));
        QCOMPARE(text_of(form.get(), "ClName"), QString());
    }

    void differing_level_file_brought_into_line() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain("a")));
        t.write("keys/key2.lvk", level_file_bytes(sample_chain("b")));
        const auto form = started(t);
        // Level 1 wins over level 2. Record 3 of a level file holds the member's own card, the
        // first of the chain, so after the start key2.lvk names "amember" where it was written
        // with "bmember".
        QCOMPARE(records::LevelFile::open(t.folder(), 2, false).card(3), sample_chain("a")[0]);
        QCOMPARE(text_of(form.get(), "MyName"), QString("amember"));
    }

    void returning_from_another_window_empties_only_the_name() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        const auto form = started(t);
        const std::pair<const char*, const char*> typed[] = {{"ClName", "client"}, {"ClEmail1", "a@b"},
                                                             {"ClEmail2", "c@d"},  {"ClICQ", "1"},
                                                             {"ClWMID", "Z"},      {"ClOther", "more"}};
        for (const auto& [box, text] : typed) {
            type(form.get(), box, text);
        }
        // Opens a real secondary window; the focus changes are then handed to the form directly,
        // so the result does not hang on how the desktop moves the focus.
        click(form.get(), "Комманда4");
        QVERIFY(form->your_profit());
        form->focus_changed(FocusKind::ProgramWindow);
        form->focus_changed(FocusKind::MainWindow);
        QCOMPARE(text_of(form.get(), "ClName"), QString());
        for (const auto& [box, text] : typed) {
            if (QString(box) != "ClName") {
                QCOMPARE(text_of(form.get(), box), QString(text));
            }
        }
    }

    void activation_rule() {
        // The tracker remembers, so these calls build on each other and cannot be reordered.
        // focus_changed answers true when the main window gets the focus and a window of the
        // program had it since the last time, or when it is the first time after start-up.
        ActivationTracker tracker;
        QVERIFY2(!tracker.focus_changed(FocusKind::MainWindow), "nothing counts during start-up");
        tracker.start_up_finished();
        QVERIFY2(tracker.focus_changed(FocusKind::MainWindow), "first time after start-up");
        // The activation before has used up the first time, so the same call right after it no
        // longer counts.
        QVERIFY(!tracker.focus_changed(FocusKind::MainWindow));
        tracker.focus_changed(FocusKind::MessageBox);
        QVERIFY2(!tracker.focus_changed(FocusKind::MainWindow), "a message box closed");
        tracker.focus_changed(FocusKind::Outside);
        QVERIFY2(!tracker.focus_changed(FocusKind::MainWindow), "back from another program");
        tracker.focus_changed(FocusKind::Ignored);
        QVERIFY2(!tracker.focus_changed(FocusKind::MainWindow), "a context menu closed");
        tracker.focus_changed(FocusKind::ProgramWindow);
        // The visit to the program's window is kept in mind while another program has the focus.
        // The earlier step with Outside alone gave false, so it is the ProgramWindow before it
        // that makes the difference.
        tracker.focus_changed(FocusKind::Outside);
        QVERIFY2(tracker.focus_changed(FocusKind::MainWindow), "back from a window of the program, via elsewhere");
        tracker.focus_changed(FocusKind::ProgramWindow);
        tracker.focus_changed(FocusKind::MessageBox);
        QVERIFY2(tracker.focus_changed(FocusKind::MainWindow), "the secondary window's message box closed");
    }

    void window_kinds() {
        QWidget main;
        QWidget other;
        QMessageBox box;
        windows::SplashWindow splash;
        // The first argument is the main window, the second the window that has the focus now.
        // Null means that no window of the program has it.
        QCOMPARE(windows::classify(&main, &main), FocusKind::MainWindow);
        QCOMPARE(windows::classify(&main, &other), FocusKind::ProgramWindow);
        QCOMPARE(windows::classify(&main, &box), FocusKind::MessageBox);
        QCOMPARE(windows::classify(&main, &splash), FocusKind::Ignored);
        QCOMPARE(windows::classify(&main, nullptr), FocusKind::Outside);
        // The menu belongs to the main window and is still Ignored: the window's own type decides,
        // not its parent.
        QMenu context_menu(&main);
        QCOMPARE(windows::classify(&main, &context_menu), FocusKind::Ignored);
    }

    void secondary_windows_open_once_and_close_with_the_main_window() {
        TempFolder t;
        auto form = started(t);
        click(form.get(), "Комманда3");
        click(form.get(), "Комманда5");
        // Kept as a plain pointer for comparison: a second click must give the same object, not a
        // new window.
        QWidget* clients = static_cast<QWidget*>(form->your_clients());
        QVERIFY(clients && clients->isVisible());
        click(form.get(), "Комманда3");
        QCOMPARE(static_cast<QWidget*>(form->your_clients()), clients); // the open window comes forward as it is
        // A QPointer turns null when its object is destroyed, so the check after close() tells a
        // deleted window from one that is merely hidden. No event loop runs in between, so the
        // deletion must be finished when close() returns.
        QPointer<QWidget> watch = clients;
        form->close();
        QVERIFY(watch.isNull());
        QVERIFY(!form->profit_calc());
    }

    void a_closed_window_is_built_afresh() {
        TempFolder t;
        auto form = started(t);
        click(form.get(), "Комманда4");
        QPointer<QWidget> first = static_cast<QWidget*>(form->your_profit());
        first->close();
        // Closing a secondary window by itself may delete it later, from the event loop, so this
        // check retries. The second click has to wait for it, or it could meet the old window.
        QTRY_VERIFY(first.isNull());
        click(form.get(), "Комманда4");
        QVERIFY(form->your_profit());
    }

    void registration_messages() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        auto form = started(t);
        // Nothing is typed yet, which gives the first expected message, the request for a name.
        click(form.get(), "MakeKey");
        type(form.get(), "ClName", "client");
        // The first letter is Cyrillic, and that alone makes the whole entry refused.
        type(form.get(), "ClEmail1", "ф@example.org");
        click(form.get(), "MakeKey");
        QCOMPARE(text_of(form.get(), "ClName"), QString("client")); // a refused key leaves the boxes as they were
        child<QLineEdit>(form.get(), "ClEmail1")->setText("c@example.org");
        type(form.get(), "ClOther", "line1\nline2");
        click(form.get(), "MakeKey");
        QCOMPARE(messages.texts, (QStringList{"Введите имя",
                                              "Использованы недопустимые символы. Для ввода используйте только "
                                              "латинские буквы и цифры",
                                              "Файл clients\\key1_1.lvk готов к отправке"}));
        // Success empties the name and keeps the other boxes, so the next client can be entered
        // with the same details.
        QCOMPARE(text_of(form.get(), "ClName"), QString());
        QCOMPARE(text_of(form.get(), "ClEmail1"), QString("c@example.org"));
        QCOMPARE(text_of(form.get(), "ClOther"), QString("line1\nline2"));
        const std::string package = t.read("clients/key1_1.lvk");
        // Reads the client's card straight from the package's bytes. The line break typed as "\n"
        // is stored as CR LF, so "line1\nline2" takes one byte more in the file than in the box.
        QCOMPARE(records::ContactCard::from_bytes(
                     package.data() + records::RecordFile::offset(records::kHolderRecord, records::kLevelRecord)),
                 card("client", "c@example.org", "", "", "", "line1\r\nline2"));
        click(form.get(), "MakeKey");
        QCOMPARE(messages.texts.last(), QString("Введите имя"));
        // The same name a second time at the same level: it is already taken by the client made
        // above, so another name is asked for.
        type(form.get(), "ClName", "client");
        click(form.get(), "MakeKey");
        QCOMPARE(messages.texts.last(), QString("Введите другое имя"));
    }

    void multi_line_box_counts_a_line_break_as_two() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        auto form = started(t);
        auto* other = child<QPlainTextEdit>(form.get(), "ClOther");
        // The field takes 50 characters. 48 letters and a line break counted as two make 50, so
        // "b" and "c" find no room, although the box itself reports just 49 characters.
        QTest::keyClicks(other, QString(48, 'a'));
        QTest::keyClick(other, Qt::Key_Return);
        QTest::keyClicks(other, "bc");
        QCOMPARE(other->toPlainText(), QString(48, 'a') + "\n"); // 48 characters and CR LF fill the field
        other->clear();
        other->insertPlainText(QString(60, 'x'));
        QCOMPARE(other->toPlainText(), QString(50, 'x')); // a paste keeps what fits
    }

    void congratulation_before_the_button_and_an_order() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        // Three packages are enough for the next level. They are empty files, so it is their
        // presence under these names that counts here, not their content.
        for (int m = 1; m <= 3; ++m) {
            t.write("clients/key1_" + std::to_string(m) + ".lvk", "");
        }
        Messages messages;
        // Starts as true, so the test also fails if the congratulation comes before buy is set or
        // does not come at all.
        bool enabled_while_shown = true;
        QPointer<QWidget> buy;
        // Runs while the message is being shown, the one moment when the button's state during the
        // message can be seen. The lambda holds references, so the variables above must outlive
        // the form's messages.
        messages.on_message = [&](const QString& text) {
            if (text.startsWith("ПОЗДРАВЛЯЕМ") && buy) {
                enabled_while_shown = buy->isEnabled();
            }
        };
        // Built by hand instead of with started(), because buy has to point to the button before
        // load() can bring up the message.
        auto form = std::make_unique<windows::MainForm>(t.folder(), [] { return kToday; });
        buy = child<QPushButton>(form.get(), "BuyNewLevel");
        form->load(0);
        form->focus_changed(FocusKind::MainWindow);
        // Exactly one message after both loading and activation: the congratulation is not
        // repeated by the second step.
        QCOMPARE(messages.texts, QStringList{"ПОЗДРАВЛЯЕМ! Вы можете купить следующий уровень!"});
        QVERIFY(!enabled_while_shown);
        QVERIFY(buy->isEnabled());
        const QString own_name = text_of(form.get(), "MyName");
        click(form.get(), "BuyNewLevel");
        QCOMPARE(messages.texts.last(), QString("Контакты записаны в файл level2.txt"));
        QCOMPARE(text_of(form.get(), "MyName"), own_name);
        // Ordering works with other people's contacts, so this guards the member's own card
        // against being overwritten in the session or in the boxes.
        QCOMPARE(form->session().own_card, sample_chain()[0]);
        // The clock still gives kToday, so no time has passed since the first order and the wait
        // of 5 days applies in full.
        click(form.get(), "BuyNewLevel");
        QCOMPARE(messages.texts.last(), QString("Подождите 5 дней, возможно у вашего куратора много заказов. После "
                                                "програма выдаст другие адреса"));
    }

    void a_no_break_space_is_refused_in_every_box() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        const auto form = started(t);
        const auto before = t.snapshot();
        for (const char* box : {"ClOther", "ClEmail1"}) {
            type(form.get(), "ClName", "client");
            // U+00A0 looks like a space on screen but is a character of its own, and it comes in
            // easily with pasted text.
            type(form.get(), box, QString("a") + QChar(0x00A0) + "b");
            click(form.get(), "MakeKey");
            QCOMPARE(messages.texts.last(), QString("Использованы недопустимые символы. Для ввода используйте только "
                                                    "латинские буквы и цифры"));
            // The snapshot from before the loop must still match: a refused entry writes no
            // package and no base record.
            QVERIFY2(t.snapshot() == before, box);
            // The box has to be emptied before the next round. If ClOther kept its character,
            // ClEmail1 would be refused on account of the wrong box and the check would prove
            // nothing. The two classes have no common clear(), hence the cast.
            if (auto* line = qobject_cast<QLineEdit*>(child<QWidget>(form.get(), box))) {
                line->clear();
            } else {
                child<QPlainTextEdit>(form.get(), box)->clear();
            }
        }
    }

    void a_file_system_failure_is_reported() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        // The name clients is taken by a file, so the package below it cannot be created.
        t.write("clients", "an ordinary file where the folder should be");
        Messages messages;
        auto form = started(t);
        type(form.get(), "ClName", "client");
        click(form.get(), "MakeKey");
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].startsWith("Не удалось создать файл clients\\key1_1.lvk: "),
                 qPrintable(messages.texts[0]));
        // A client whose package failed must not be left in the base. Either there is no base.lvk
        // or it has no bytes.
        QVERIFY(!t.exists("base.lvk") || t.read("base.lvk").empty());
    }
};

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
