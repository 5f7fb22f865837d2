// The main window's new part: the "Сервис" button and the notice line beside the seed's controls, adding a
// received level file from the tools and by a drop, the shortcuts, and the check and backup after start.
#include "service_support.h"
#include "window_test_support.h"

#include "samples/sample_files.h"
#include "tests/health/folder_fixture.h"
#include "windows/health_window.h"
#include "windows/object_names.h"
#include "windows/picture.h"
#include "windows/tools_window.h"
#include "workflow/folder_guard.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

using namespace testing_support;
using namespace window_testing;
namespace names = windows::object_names;
namespace fs = std::filesystem;

namespace {

// An empty string means the line has nothing to tell; the tests compare with QString() for that.
QString notice(const QWidget* form) {
    return child<QLabel>(form, names::main_form::kNoticeLine)->text();
}

// Looks the control up as a plain QWidget, so one helper serves the level buttons and the text
// boxes alike. A widget also counts as disabled while a parent of it is.
bool enabled(const QObject* o, const QString& name) {
    return child<QWidget>(o, name)->isEnabled();
}

QString label(const QObject* o, const char* name) {
    return child<QLabel>(o, name)->text();
}

// A level file for the member "<prefix>member" somewhere outside the working folder.
QString received(const TempFolder& outside, const std::string& name, const std::string& prefix = "") {
    // The prefix goes into the member's name, so two files made with different prefixes differ in
    // their bytes and can be told apart after a replacement. The name is written as given and need
    // not say a level.
    outside.write(name, level_file_bytes(sample_chain(prefix)));
    return QString::fromStdString(outside.native(name).string());
}

// Plays a whole drag by hand: the enter event must be accepted before the drop is sent. A failed
// QVERIFY here returns from this helper only, so the calling test goes on and has to check the
// outcome itself.
void drop(QWidget* on, const QString& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // A text box takes dropped text on its own. With the path offered as text as well as a URL, a
    // drop on a box would type it there unless the program steps in first.
    data.setText(file);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the mime data on the stack outlives both events.
    QApplication::sendEvent(on, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &dropped);
    QVERIFY(dropped.isAccepted());
}

// Gives bare file names from every depth, without their folders. The iterator promises no order,
// so compare the list as a whole only where at most one file is expected.
std::vector<std::string> files_below(const QString& folder) {
    std::vector<std::string> files;
    // The iterator throws on a folder that does not exist; a missing folder counts as an empty one
    // here.
    if (fs::exists(folder.toStdString())) {
        for (const auto& entry : fs::recursive_directory_iterator(folder.toStdString())) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().filename().string());
            }
        }
    }
    return files;
}

} // namespace

// Each test makes its own TempFolder before the form, so that the form is destroyed first and
// never outlives the folder it works in. Keep that order of declarations in new tests.
class MainFormToolsTest : public QObject {
    Q_OBJECT

    PrivateUserFolders user_;

private slots:
    void the_service_button_stands_under_the_tools_like_them() {
        TempFolder t;
        const auto form = started(t);
        QCOMPARE(form->size(), QSize(660, 600));
        const auto* calculator = child<QPushButton>(form.get(), names::main_form::kCalculatorButton);
        const auto* balance = child<QPushButton>(form.get(), names::main_form::kBalanceButton);
        const auto* service = child<QPushButton>(form.get(), names::main_form::kServiceButton);
        QCOMPARE(service->text(), QString("Сервис"));
        QCOMPARE(service->size(), calculator->size());
        QCOMPARE(service->x(), calculator->x());
        // The button continues the column: the step from the calculator down to it equals the step
        // from the balance button to the calculator.
        QCOMPARE(service->y() - calculator->y(), calculator->y() - balance->y());
        // Its picture beside it, as each tool button has one.
        int pictures_beside = 0;
        for (const auto* picture : form->findChildren<windows::Picture*>()) {
            // Each comparison adds 0 or 1. The calculator button starts at 20 and is 130 wide, so
            // it ends before 150, and a picture at 160 stands 10 pixels to its right. The centres
            // must agree to the pixel.
            pictures_beside += picture->geometry().left() == 160 &&
                               picture->geometry().center().y() == service->geometry().center().y();
        }
        QCOMPARE(pictures_beside, 1);
        // The seed's controls keep their places; nothing new overlaps them or leaves the window.
        const auto* line = child<QLabel>(form.get(), names::main_form::kNoticeLine);
        for (const char* seed : {"Комманда3", "Комманда4", "Комманда5", "EditMy", "MyOther", "MyWMID"}) {
            const QRect at = child<QWidget>(form.get(), seed)->geometry();
            QVERIFY2(!at.intersects(service->geometry()) && !at.intersects(line->geometry()), seed);
        }
        QCOMPARE(child<QWidget>(form.get(), "EditMy")->geometry(), QRect(530, 556, 110, 24));
        QCOMPARE(calculator->geometry(), QRect(20, 480, 130, 30));
        // bottom() is the last row inside the rectangle, top + height - 1, so 591 is the lowest
        // that passes.
        QVERIFY(line->geometry().bottom() < 592); // inside the lower band
        QCOMPARE(cut_off_control(form.get()), QString());
    }

    void with_no_level_the_notice_says_how_to_add_one_and_is_last_in_tab_order() {
        TempFolder t;
        Messages messages;
        const auto form = started(t);
        QVERIFY2(notice(form.get()).startsWith("Нет ни одного уровня. Уровень — это файл key<N>.lvk"),
                 qPrintable(notice(form.get())));
        QVERIFY(messages.texts.isEmpty()); // no modal box
        // The tab order is a ring. The notice line following EditMy and leading to Level1, where
        // the round begins again, is what makes it the last stop.
        QCOMPARE(next_tab_stop(child<QWidget>(form.get(), "EditMy"))->objectName(),
                 QString(names::main_form::kNoticeLine));
        QCOMPARE(next_tab_stop(child<QWidget>(form.get(), names::main_form::kNoticeLine))->objectName(),
                 QString("Level1"));
        QCOMPARE(next_tab_stop(child<QWidget>(form.get(), "Комманда5"))->objectName(),
                 QString(names::main_form::kServiceButton));
    }

    void a_level_file_added_from_the_notice_shows_at_once() {
        TempFolder t, outside;
        Messages messages;
        Answering answers;
        const auto form = started(t);
        // The answer must be queued before the click, because the file is asked for while the
        // click is being handled. The checks after it need no waiting for the same reason.
        answers.files.push_back(received(outside, "key2.lvk"));
        QTest::mouseClick(child<QLabel>(form.get(), names::main_form::kNoticeLine), Qt::LeftButton);
        QCOMPARE(t.read("keys/key2.lvk"), level_file_bytes(sample_chain()));
        QCOMPARE(messages.texts, QStringList{"Файл уровня 2 добавлен: keys\\key2.lvk"});
        // Levels need not be held without gaps: level 2 alone is enabled and becomes the working
        // one, while level 1 stays off.
        QVERIFY(enabled(form.get(), "Level2") && !enabled(form.get(), "Level1"));
        QVERIFY(enabled(form.get(), "MakeKey") && enabled(form.get(), "EditMy"));
        QCOMPARE(form->session().working_level, 2);
        QCOMPARE(label(form.get(), "LevelInfo"), QString("2 уровня"));
        QCOMPARE(label(form.get(), "LevelInfo2"), QString("2 уровень"));
        QCOMPARE(text_of(form.get(), "MyName"), QString("member"));
        QCOMPARE(notice(form.get()), QString());
    }

    void a_name_that_does_not_say_the_level_is_asked() {
        TempFolder t, outside;
        Messages messages;
        Answering answers;
        const auto form = started(t);
        answers.levels.push_back(3);
        form->take_level_file(received(outside, "from sponsor.lvk"));
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY(answers.asked[0].contains("from sponsor.lvk"));
        // The file is kept under the level the member answered, not under the name it arrived
        // with.
        QVERIFY(t.exists("keys/key3.lvk"));
        QVERIFY(enabled(form.get(), "Level3"));

        answers.levels.push_back(std::nullopt); // the member cancels: nothing happens
        form->take_level_file(received(outside, "other.lvk"));
        QCOMPARE(files_below(QString::fromStdString(t.native("keys").string())), std::vector<std::string>{"key3.lvk"});
    }

    void a_held_level_file_is_replaced_only_when_the_member_agrees() {
        TempFolder t, outside;
        // The held file names "oldmember" and the offered one "newmember", so both the bytes and
        // the name box show which of them is in place.
        t.write("keys/key1.lvk", level_file_bytes(sample_chain("old")));
        Messages messages;
        Answering answers;
        const auto form = started(t);
        // The name is in capitals and still says level 1: the question that follows is about
        // replacing, not about the level.
        const QString file = received(outside, "KEY1.LVK", "new");
        answers.yes_no.push_back(false);
        form->take_level_file(file);
        QCOMPARE(t.read("keys/key1.lvk"), level_file_bytes(sample_chain("old")));
        QVERIFY(answers.asked.last().startsWith("Уровень 1 уже есть: keys\\key1.lvk. Заменить его"));
        QVERIFY(!t.exists("recovered"));

        answers.yes_no.push_back(true);
        form->take_level_file(file);
        QCOMPARE(t.read("keys/key1.lvk"), level_file_bytes(sample_chain("new")));
        // Agreeing leaves one key1.lvk somewhere below recovered. Only the name is compared here,
        // neither its subfolder nor its contents.
        QCOMPARE(files_below(QString::fromStdString(t.native("recovered").string())),
                 std::vector<std::string>{"key1.lvk"});
        QCOMPARE(text_of(form.get(), "MyName"), QString("newmember"));
    }

    void a_level_file_that_is_not_one_is_refused_with_its_reason() {
        TempFolder t, outside;
        Messages messages;
        const auto form = started(t);
        // The name says level 4, so only the contents can cause the refusal. A record takes 152
        // bytes, so the seventh ends at 1064 and 500 bytes cannot hold records 3 to 7.
        outside.write("key4.lvk", std::string(500, 'x'));
        form->take_level_file(QString::fromStdString(outside.native("key4.lvk").string()));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains("не файл уровня: в нём нет записей 3–7 целиком (500 байт)"),
                 qPrintable(messages.texts[0]));
        QVERIFY(!t.exists("keys/key4.lvk"));
        QVERIFY(!enabled(form.get(), "Level4"));
    }

    void a_level_file_dropped_on_the_window_or_a_box_is_taken() {
        TempFolder t, outside;
        Messages messages;
        const auto form = started(t);
        drop(form.get(), received(outside, "key1.lvk"));
        // The taking may finish after the drop event has returned, so the test polls for the file
        // and then for its button.
        QVERIFY(wait_until([&] { return t.exists("keys/key1.lvk"); }));
        QVERIFY(wait_until([&] { return enabled(form.get(), "Level1"); }));
        auto* name_box = child<QWidget>(form.get(), "ClName");
        drop(name_box, received(outside, "key2.lvk"));
        QVERIFY(wait_until([&] { return enabled(form.get(), "Level2"); }));
        QCOMPARE(text_of(form.get(), "ClName"), QString()); // the path was not typed into the box
        QCOMPARE(form->session().working_level, 2);
    }

    void shortcuts_open_the_tools_and_the_check() {
        TempFolder t;
        Answering answers;
        // Queued at the start but used only by Ctrl+L at the end; the shortcuts before it ask for
        // no file.
        answers.files.push_back(QString()); // the member cancels the choice of a level file
        const auto form = started(t);
        form->show();
        form->activateWindow();
        // Shortcuts reach only the active window, and activation comes from the window system a
        // little later. Without this wait the key could be lost.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(form->tools_window() && form->tools_window()->isVisible());
        // The tools window may have taken the activation when it opened, so the main window needs
        // it back before the next key.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F5);
        QVERIFY(form->health_window() && form->health_window()->isVisible());
        // From a box of the client entry too, whose own keys do not take it.
        form->health_window()->close();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* name_box = child<QWidget>(form.get(), "ClName");
        name_box->setFocus();
        QTest::keyClick(name_box, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(answers.asked.size(), 1); // the level file is asked for
        QCOMPARE(text_of(form.get(), "ClName"), QString());
    }

    void the_check_after_start_tells_its_findings_in_the_notice_line() {
        TempFolder t;
        health_testing::write_healthy_folder(t);
        // A package no base record points to: start-up's recovery leaves it (no intent record names it), the
        // check finds it.
        t.write("clients/key1_4.lvk", health_testing::package_bytes(health_testing::client_card("fourth")));
        // Must stand before the background work starts, as the backup goes to the data folder of
        // that moment. It is made before the form and so outlives it.
        const DataPlace data;
        const auto form = started(t);
        // Loading alone runs no check; the notice comes only after start_background_work.
        QCOMPARE(notice(form.get()), QString());
        form->start_background_work();
        // Both conditions are needed: the finding may be told while the backup is still being
        // written, and the archive is counted below.
        QVERIFY(wait_until([&] { return !notice(form.get()).isEmpty() && !form->background_work_running(); }));
        QCOMPARE(notice(form.get()), QString("Проверка файлов нашла замечания (1). Нажмите здесь, чтобы посмотреть"));
        QTest::mouseClick(child<QLabel>(form.get(), names::main_form::kNoticeLine), Qt::LeftButton);
        QVERIFY(form->health_window() && form->health_window()->isVisible());
        QCOMPARE(notice(form.get()), QString());
        // The automatic backup of the day went to the user's data folder.
        QCOMPARE(files_below(data.path()).size(), 1u);
    }

    void a_failed_backup_is_told_in_the_notice_line_and_stops_nothing() {
        TempFolder t, elsewhere;
        health_testing::write_healthy_folder(t);
        elsewhere.write("a file", "x");
        Messages messages;
        auto form = started(t);
        form->set_clock([] { return kToday + 0.5; });
        {
            // The data folder's path is that of a plain file, so no folder can be made under it
            // and the backup must fail. The block keeps this place until the background work has
            // ended.
            const DataPlace not_a_folder(QString::fromStdString(elsewhere.native("a file").string()));
            form->start_background_work();
            QVERIFY(wait_until([&] { return !notice(form.get()).isEmpty() && !form->background_work_running(); }));
        }
        QVERIFY2(notice(form.get()).startsWith("Резервная копия не сделана. Не удалось создать папку"),
                 qPrintable(notice(form.get())));
        QVERIFY(notice(form.get()).contains("a file"));
        QVERIFY(messages.texts.isEmpty());
        // The same line leads elsewhere by what it tells: a failed backup opens the tools window,
        // findings open the check's.
        QTest::mouseClick(child<QLabel>(form.get(), names::main_form::kNoticeLine), Qt::LeftButton);
        QVERIFY(form->tools_window() && form->tools_window()->isVisible());
        type_text(child<QWidget>(form.get(), "ClName"), "still.works");
        click(form.get(), "MakeKey");
        // The name is the working level and the client's number in it: level 2, first client.
        QCOMPARE(messages.texts, QStringList{"Файл clients\\key2_1.lvk готов к отправке"});
    }

    void the_background_work_waits_while_an_operation_holds_the_folder() {
        TempFolder t;
        health_testing::write_healthy_folder(t);
        const DataPlace data;
        auto form = started(t);
        {
            // Holds the folder until the end of the block.
            const workflow::FolderWork writing;
            form->start_background_work();
            QTest::qWait(300);
            // Waiting for the folder counts as running, so this is true although nothing has been
            // written yet.
            QVERIFY(form->background_work_running());
            QVERIFY(files_below(data.path()).empty());
        }
        // Leaving the block is enough to let the work go on; it is not started a second time.
        QVERIFY(wait_until([&] { return !form->background_work_running(); }));
        QCOMPARE(files_below(data.path()).size(), 1u);
    }

    void closing_the_window_stops_the_backup_and_leaves_no_partial_archive() {
        TempFolder t;
        samples::write_sized_folder(t.folder(), 7, 20000, 300);
        for (int run = 0; run < 3; ++run) {
            const DataPlace data;
            const QString place = data.path();
            auto form = started(t);
            // The run number is captured by value, so each form keeps its own day: kToday + 10, 11
            // and 12.
            form->set_clock([run] { return kToday + 10 + run; });
            form->start_background_work();
            QVERIFY(wait_until([&] { return form->background_work_running(); }));
            // Waits 0, 40 and 80 ms, so that the window closes at three different moments of the
            // work.
            QTest::qWait(run * 40);
            form->close();
            // Checked with no waiting: by the time close() returns, the work must already have
            // stopped.
            QVERIFY(!form->background_work_running());
            // An empty folder passes too, since a run stopped early may leave no archive.
            for (const std::string& name : files_below(place)) {
                QVERIFY2(name.ends_with(".zip"), name.c_str()); // a whole archive or none, never a temporary
            }
        }
    }
};

// Supplies main with a QApplication and runs the private slots in the order they are declared. The
// moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(MainFormToolsTest)
#include "main_form_tools_test.moc"
