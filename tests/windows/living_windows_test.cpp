// The windows as a member lives with them: the tools window's shortcuts work while it is active, a dialog belongs
// to the window it was asked from, new windows open whole on the main window's screen, closing a window gives back
// the one before it, the congratulation never covers a window just opened, and the statistics show an empty state
// before the first run.
#include "every_window.h"
#include "service_support.h"
#include "window_test_support.h"

#include "windows/language.h"
#include "windows/letter_editor.h"
#include "windows/window_order.h"

#include <QChart>
#include <QChartView>
#include <QLayout>
#include <QLogValueAxis>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QValueAxis>

using namespace testing_support;
using namespace window_testing;
namespace names = windows::object_names;

namespace {

// A folder whose working level 1 may order level 2: the congratulation at each return to the main window.
void write_eligible_folder(const TempFolder& t) {
    t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
    for (int m = 1; m <= 3; ++m) {
        t.write("clients/key1_" + std::to_string(m) + ".lvk", std::string(1064, '\0'));
    }
}

bool activate(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

Q_DECLARE_METATYPE(catalogue::Language)

class LivingWindowsTest : public QObject {
    Q_OBJECT

    PrivateUserFolders user_;

private slots:
    void cleanup() { windows::install_language(catalogue::Language::Russian); }

    // The shortcuts the tools window shows are the main window's, and Qt keeps them working while its tool window
    // is active: one shortcut a key, never two that Qt would take for ambiguous and drop.
    void the_tools_windows_shortcuts_work_while_it_is_active() {
        TempFolder t;
        write_busy_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        form->show();
        click(form.get(), names::main_form::kServiceButton);
        QWidget* tools = form->tools_window();
        bool ambiguous = false;
        for (QWidget* window : {static_cast<QWidget*>(form.get()), tools}) {
            for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
                connect(shortcut, &QShortcut::activatedAmbiguously, this, [&] { ambiguous = true; });
            }
        }
        QVERIFY(activate(tools));
        QTest::keyClick(tools, Qt::Key_F5);
        QVERIFY(form->health_window());
        QVERIFY(activate(tools));
        QTest::keyClick(tools, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(form->findChild<windows::ClientSearch*>());
        QVERIFY(activate(tools));
        answers.files.push_back(QString()); // the member cancels the file dialog
        QTest::keyClick(tools, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(answers.asked, QStringList{"Добавить файл уровня"});
        QCOMPARE(answers.parents, QList<QWidget*>{tools}); // and the dialog was the tools window's
        QVERIFY(!ambiguous);
    }

    // A dialog asked from the tools window is its child, so that closing it gives the member back the tools
    // window rather than raising the main window over it; one asked from the main window is the main window's.
    void a_dialog_belongs_to_the_window_it_was_asked_from() {
        TempFolder t;
        Messages messages;
        Answering answers;
        const auto form = started(t);
        click(form.get(), names::main_form::kServiceButton);
        QWidget* tools = form->tools_window();
        answers.files = {QString(), QString()};
        answers.folders = {QString()};
        click(tools, names::tools::kAddLevelFile);
        click(tools, names::tools::kRestore);
        click(tools, names::tools::kBackupsFolder);
        QCOMPARE(answers.parents, (QList<QWidget*>{tools, tools, tools}));
        // The notice line of a folder without levels asks for a level file over the main window.
        answers.files = {QString()};
        QTest::mouseClick(child<QLabel>(form.get(), names::main_form::kNoticeLine), Qt::LeftButton);
        QCOMPARE(answers.parents.last(), static_cast<QWidget*>(form.get()));
        // An import needs a level: the refusal is told over the tools window too.
        messages.texts.clear();
        QPointer<QWidget> told_over;
        const auto previous =
            windows::set_message_handler([&](QWidget* parent, const QString&) { told_over = parent; });
        click(tools, names::tools::kImportClients);
        windows::set_message_handler(previous);
        QCOMPARE(told_over.data(), tools);
    }

    // Each new window opens wholly inside the free area of the main window's screen, the main window where it may.
    void new_windows_open_whole_on_the_main_windows_screen() {
        TempFolder t;
        write_busy_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        const QRect room = form->screen()->availableGeometry();
        form->move(room.right() - 200, room.bottom() - 150);
        form->show();
        click(form.get(), names::main_form::kServiceButton);
        auto* tools = form->tools_window();
        for (const char* opens : {names::tools::kCheckFiles, names::tools::kStatistics, names::tools::kBalanceChart,
                                  names::tools::kMyNetwork, names::tools::kClientLetter, names::tools::kOrderLetter,
                                  names::tools::kClientSearch}) {
            click(tools, opens);
        }
        settle();
        const QList<QWidget*> opened = {tools,
                                        form->health_window(),
                                        form->statistics(),
                                        form->balance_chart(),
                                        form->my_network(),
                                        form->letter_editor(mail::LetterKind::Client),
                                        form->letter_editor(mail::LetterKind::Order),
                                        form->findChild<windows::ClientSearch*>()};
        for (QWidget* window : opened) {
            QVERIFY(window);
            QVERIFY2(window->isVisible(), qPrintable(window->objectName()));
            QCOMPARE(window->screen(), form->screen());
            // One that cannot be made small enough for this screen keeps its top left corner on it.
            const QSize least = window->layout() ? window->layout()->minimumSize() : window->minimumSizeHint();
            if (least.height() > room.height() || least.width() > room.width()) {
                QVERIFY(room.contains(window->frameGeometry().topLeft()));
                continue;
            }
            QVERIFY2(room.contains(window->frameGeometry()),
                     qPrintable(window->objectName() + QString(" at %1,%2 %3x%4")
                                                           .arg(window->frameGeometry().x())
                                                           .arg(window->frameGeometry().y())
                                                           .arg(window->frameGeometry().width())
                                                           .arg(window->frameGeometry().height())));
        }
    }

    // Closing a window gives back the one the member was in before it, not whichever the window system picks.
    void closing_a_window_gives_back_the_one_before() {
        QWidget main, search, tools;
        for (QWidget* w : {&main, &search, &tools}) {
            w->show();
        }
        windows::WindowOrder order(nullptr);
        order.entered(&main);
        order.entered(&search);
        order.entered(&tools);
        QCOMPARE(order.after_closing(&tools), &search);
        search.hide();
        QCOMPARE(order.after_closing(&tools), &main);
        order.entered(&main); // back in the main window: it is the latest, and closing another gives it back
        QCOMPARE(order.after_closing(&tools), &main);
    }

    // The congratulation at a return to the main window waits to see the member stay there: a window opened by
    // the very click that brought the member back is not covered, and the next return tells it.
    void the_congratulation_never_covers_a_window_just_opened() {
        TempFolder t;
        write_eligible_folder(t);
        Messages messages;
        const auto form = started(t);
        QCOMPARE(messages.texts, QStringList{"ПОЗДРАВЛЯЕМ! Вы можете купить следующий уровень!"});
        form->set_activation_settle(100);
        QVERIFY(activate(form.get()));
        auto* search = form->open_client_search();
        QVERIFY(activate(search));
        messages.texts.clear();
        // Back in the main window by a click that opens the tools window.
        QVERIFY(activate(form.get()));
        click(form.get(), names::main_form::kServiceButton);
        QTest::qWait(300);
        QCOMPARE(messages.texts, QStringList());
        // Back again, and staying: the congratulation comes, once.
        QVERIFY(activate(search));
        QVERIFY(activate(form.get()));
        QCOMPARE(messages.texts, QStringList());
        QTest::qWait(300);
        QCOMPARE(messages.texts, QStringList{"ПОЗДРАВЛЯЕМ! Вы можете купить следующий уровень!"});
    }

    // Before the first run no bare axes of 0 and 1: a line says what to do. After it the charts, and the figures
    // in the table and on the axes with the language's digit grouping.
    void statistics_show_an_empty_state_then_grouped_figures_data() {
        QTest::addColumn<catalogue::Language>("language");
        QTest::newRow("Russian") << catalogue::Language::Russian;
        QTest::newRow("English") << catalogue::Language::English;
    }

    void statistics_show_an_empty_state_then_grouped_figures() {
        QFETCH(catalogue::Language, language);
        QVERIFY(windows::install_language(language));
        program_look();
        windows::Statistics w(100, nullptr);
        w.show();
        settle();
        auto* empty = child<QLabel>(&w, "empty_state");
        auto* histogram = child<QChartView>(&w, "histogram_chart");
        QVERIFY(empty->isVisible());
        QVERIFY(!histogram->isVisible());
        child<QLineEdit>(&w, "seed")->setText("12345");
        child<QSpinBox>(&w, "runs")->setValue(1000);
        click(&w, "start");
        QVERIFY(wait_until([&] { return !child<QPushButton>(&w, "cancel")->isEnabled(); }));
        QVERIFY(!empty->isVisible());
        QVERIFY(histogram->isVisible());
        const QLocale locale = windows::program_locale();
        QVERIFY(histogram->chart()->localizeNumbers());
        QCOMPARE(histogram->chart()->locale(), locale);
        // The total of a hundred starting clients runs into thousands of dollars: grouped as the language groups.
        const QString total = child<QTableWidget>(&w, "figures")->item(7, 6)->text();
        bool ok = false;
        const qlonglong value = locale.toLongLong(QString(total).remove('$'), &ok);
        QVERIFY2(ok && value >= 1000, qPrintable(total));
        QCOMPARE(total, locale.toString(value) + "$");
        QVERIFY(total.contains(locale.groupSeparator()));
        // Qt Charts writes localised labels only for a format with a precision ("%.0f"): "%d" or "%g" would leave
        // the axis without labels.
        const QRegularExpression localised("^[^%]*%\\.\\d+[defgiEG].*$");
        for (const QChartView* view : w.findChildren<QChartView*>()) {
            for (const QAbstractAxis* axis : view->chart()->axes()) {
                QString format;
                if (const auto* values = qobject_cast<const QValueAxis*>(axis)) {
                    format = values->labelFormat();
                } else if (const auto* logarithmic = qobject_cast<const QLogValueAxis*>(axis)) {
                    format = logarithmic->labelFormat();
                }
                QVERIFY2(localised.match(format).hasMatch(), qPrintable(view->objectName() + ": " + format));
            }
        }
    }
};

QTEST_MAIN(LivingWindowsTest)
#include "living_windows_test.moc"
