/*
 * Drives the contact editor through the main window, the way the member reaches it, and checks
 * both its boxes and the level files a save leaves behind. Each test builds its own folder and
 * main window, opens the editor, changes some boxes and ends with OK, Cancel or a key. The outcome
 * is then read from the files themselves or from a folder snapshot, so a refused or cancelled edit
 * must leave them unchanged.
 */
#include "window_test_support.h"

#include "records/level_file.h"
#include "windows/edit_contacts.h"

#include <QLabel>
#include <QTest>

using namespace testing_support;
using namespace window_testing;
using windows::FocusKind;

// The member's own card is record 3 of a level file, so the tests read it back with card(3).
// Between them they look at levels 4, 1 and 2, which covers each file the fixture writes.
class EditContactsTest : public QObject {
    Q_OBJECT

    struct Member {
        // Declared before the form so that it is destroyed after it: the main window goes while
        // its folder still exists.
        TempFolder t;
        std::unique_ptr<windows::MainForm> form;
        Member() {
            // Level 3 is left out on purpose of the test: a save has to reach level 4 past the gap
            // without creating key3.lvk. The spaces around the name and the address check that the
            // boxes show trimmed text.
            for (int n : {1, 2, 4}) {
                t.write("keys/key" + std::to_string(n) + ".lvk",
                        level_file_bytes({card("me   ", "  me@example.org", "", "1", "Z1", "two\r\nlines")}));
            }
            // The files must be in place before the main window starts on the folder.
            form = started(t);
        }
        // Goes through the main window's button, so a second call while the editor is open yields
        // the same widget, and a call after it has closed yields a new one.
        QWidget* open() {
            click(form.get(), "EditMy");
            return static_cast<QWidget*>(form->edit_contacts());
        }
    };

private slots:
    void labels_and_loaded_boxes() {
        Member m;
        QWidget* editor = m.open();
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QString("Your Contacts"));
        QCOMPARE(cut_off_control(editor), QString());
        // The first of each pair is the object name used for the lookup, partly in Cyrillic;
        // renaming a control in the window breaks these tests.
        const std::pair<const char*, const char*> labels[] = {{"Name111", "Имя"},     {"Метка6", "1 E-mail"},
                                                              {"Метка7", "2 E-mail"}, {"Метка8", "ICQ"},
                                                              {"Метка9", "WMID"},     {"Метка10", "Дополнительно"}};
        for (const auto& [name, text] : labels) {
            QCOMPARE(child<QLabel>(editor, name)->text(), QString(text));
        }
        QCOMPARE(child<QPushButton>(editor, "Комманда1")->text(), QString("OK"));
        QCOMPARE(child<QPushButton>(editor, "CancelButton")->text(), QString("Cancel"));
        QCOMPARE(text_of(editor, "MyName"), QString("me"));
        QCOMPARE(text_of(editor, "MyEmail1"), QString("me@example.org"));
        QCOMPARE(child<QLineEdit>(editor, "MyEmail1")->cursorPosition(), 14); // typing goes on after the text
        QCOMPARE(text_of(editor, "MyOther"), QString("two\nlines"));
        QVERIFY(child<QLineEdit>(editor, "MyName")->isEnabled());
        QCOMPARE(child<QLineEdit>(editor, "MyICQ")->maxLength(), 10);
        QCOMPARE(m.open(), editor); // an open editor comes to the front as it is
    }

    void bad_character_then_corrected() {
        Member m;
        Messages messages;
        QWidget* editor = m.open();
        // Taken with the editor already open, so a difference can come only from what follows.
        const auto before = m.t.snapshot();
        type_text(child<QWidget>(editor, "MyOther"), "й");
        click(editor, "Комманда1");
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].startsWith("Использованы недопустимые символы"));
        QVERIFY2(m.form->edit_contacts(), "stays open");
        QVERIFY(m.t.snapshot() == before);
        // Removes just the refused letter, which leaves the loaded text as it was.
        QTest::keyClick(child<QWidget>(editor, "MyOther"), Qt::Key_Backspace);
        // QPointer turns null when the widget is destroyed. The deletion may wait for the event
        // loop, hence QTRY_VERIFY, and the plain editor pointer must not be used afterwards.
        QPointer<QWidget> watch = editor;
        click(editor, "Комманда1");
        QTRY_VERIFY(watch.isNull());
        // The card comes back without the outer spaces, and the line break shown as \n in the box
        // is stored as \r\n again.
        QCOMPARE(records::LevelFile::open(m.t.folder(), 4, false).card(3),
                 card("me", "me@example.org", "", "1", "Z1", "two\r\nlines"));
        QVERIFY(!m.t.exists("keys/key3.lvk"));
    }

    void a_no_break_space_in_the_other_box_is_refused() {
        Member m;
        Messages messages;
        QWidget* editor = m.open();
        const auto before = m.t.snapshot();
        // U+00A0 looks like an ordinary space on the screen, yet it is refused like the Cyrillic
        // letter above.
        type_text(child<QWidget>(editor, "MyOther"), QString(QChar(0x00A0)));
        click(editor, "Комманда1");
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].startsWith("Использованы недопустимые символы"));
        QVERIFY(m.t.snapshot() == before);
    }

    void name_locked_once_the_first_package_exists() {
        Member m;
        // An empty file is enough to lock the name. It appears after the main window has started,
        // so the lock cannot rest on what the folder held at the start.
        m.t.write("clients/key1_1.lvk", "");
        QWidget* editor = m.open();
        auto* name = child<QLineEdit>(editor, "MyName");
        QVERIFY(!name->isEnabled());
        // Only the name is locked: the address still has to be saved, with the old name kept
        // beside it.
        child<QLineEdit>(editor, "MyEmail1")->setText("new@example.org");
        click(editor, "Комманда1");
        const auto stored = records::LevelFile::open(m.t.folder(), 1, false).card(3);
        QCOMPARE(stored.shown(records::Field::Name).bytes(), std::string("me"));
        QCOMPARE(stored.shown(records::Field::Email1).bytes(), std::string("new@example.org"));
    }

    void cancel_keeps_everything() {
        Member m;
        QWidget* editor = m.open();
        const auto before = m.t.snapshot();
        child<QLineEdit>(editor, "MyName")->setText("other");
        QPointer<QWidget> watch = editor;
        click(editor, "CancelButton");
        QTRY_VERIFY(watch.isNull());
        QVERIFY(m.t.snapshot() == before);
        // A reopened editor loads the stored card, not the text abandoned in the previous one.
        QCOMPARE(text_of(m.open(), "MyName"), QString("me"));
    }

    void escape_cancels_and_enter_saves() {
        Member m;
        QWidget* editor = m.open();
        child<QLineEdit>(editor, "MyName")->setText("esc");
        QPointer<QWidget> watch = editor;
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(watch.isNull());
        editor = m.open();
        auto* name = child<QLineEdit>(editor, "MyName");
        name->setText("entered");
        // Return is pressed inside a line box, not on the button, and the file is read straight
        // after it, with no wait for the save.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(records::LevelFile::open(m.t.folder(), 2, false).card(3).shown(records::Field::Name).bytes(),
                 std::string("entered"));
    }

    void the_main_window_shows_the_new_card_on_return() {
        Member m;
        QWidget* editor = m.open();
        // The focus changes are reported by hand, so the test does not depend on the window
        // system. The main window's box is checked only after the return is reported.
        m.form->focus_changed(FocusKind::ProgramWindow);
        child<QLineEdit>(editor, "MyWMID")->setText("Z999");
        click(editor, "Комманда1");
        m.form->focus_changed(FocusKind::MainWindow);
        QCOMPARE(text_of(m.form.get(), "MyWMID"), QString("Z999"));
    }
};

QTEST_MAIN(EditContactsTest)
#include "edit_contacts_test.moc"
