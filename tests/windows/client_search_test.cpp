#include "search_fixture.h"
#include "window_shot.h"
#include "window_test_support.h"

#include "windows/client_search.h"
#include "windows/client_table_model.h"
#include "windows/your_clients.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace testing_support;
using namespace window_testing;
using namespace search_testing;

namespace {

void click_header(QWidget* w, int column) {
    QHeaderView* header = table(w)->horizontalHeader();
    // The viewport receives the mouse events of a header. The point lies 4 pixels inside the
    // section's left edge, at half height.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

void click_row(QWidget* w, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTableView* view = table(w);
    // The row is the one shown at the moment, so the same number can mean another client after a
    // sort or a search.
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
}

QString count_of(const QWidget* w) {
    return child<QLabel>(w, "SearchCount")->text();
}

} // namespace

class ClientSearchTest : public QObject {
    Q_OBJECT

private slots:
    void typing_narrows_the_table_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("level"); // index in the level box: 0 all levels, n level n
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing typed: every client in stored order")
            << "" << 0 << QStringList{"ivan.petrov", "Olga", "boris", "Иван Сидоров", "anna", "IVANOVA", "anna"};
        QTest::newRow("Latin letters in either case") << "IVAN" << 0 << QStringList{"ivan.petrov", "IVANOVA"};
        QTest::newRow("Cyrillic exactly") << "Иван" << 0 << QStringList{"Иван Сидоров"};
        QTest::newRow("Cyrillic in another case") << "иван" << 0 << QStringList{};
        // The words need not stand together or in this order; a client stays if each of them
        // occurs somewhere in its fields.
        QTest::newRow("every word, in any field") << "mail anna" << 0 << QStringList{"anna", "anna"};
        QTest::newRow("a name or a note") << "olga" << 0 << QStringList{"Olga", "IVANOVA"};
        QTest::newRow("digits of an ICQ") << "123" << 0 << QStringList{"ivan.petrov", "anna"};
        QTest::newRow("second line of a note") << "second line" << 0 << QStringList{"boris"};
        // Level 7 leaves one of the two clients named "anna"; the other is at level 2.
        QTest::newRow("one level") << "anna" << 7 << QStringList{"anna"};
        QTest::newRow("a level without a match") << "ivan" << 2 << QStringList{};
        QTest::newRow("no match") << "qzx" << 0 << QStringList{};
    }
    void typing_narrows_the_table() {
        QFETCH(QString, query);
        QFETCH(int, level);
        QFETCH(QStringList, expected);
        TempFolder t;
        exchange_testing::write_base(t, clients());
        auto w = opened(t);
        child<QComboBox>(w.get(), "SearchLevel")->setCurrentIndex(level);
        type_query(w.get(), query);
        QCOMPARE(names(w.get()), expected);
        // The second number is the size of the base and does not shrink with the search.
        QCOMPARE(count_of(w.get()), QString("Найдено: %1 из 7").arg(expected.size()));
    }

    void window_and_its_controls() {
        TempFolder t;
        exchange_testing::write_base(t, clients());
        auto w = opened(t);
        QCOMPARE(w->windowTitle(), QString("Поиск клиентов"));
        QCOMPARE(w->objectName(), QString("ClientSearch"));
        auto* level = child<QComboBox>(w.get(), "SearchLevel");
        QCOMPARE(level->count(), 8);
        QCOMPARE(level->itemText(0), QString("Все уровни"));
        QCOMPARE(level->itemText(7), QString("7 уровень"));
        QStringList titles;
        for (int c = 0; c < table(w.get())->model()->columnCount(); ++c) {
            titles << table(w.get())->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(titles, (QStringList{"Уровень", "Имя/Логин", "E-mail 1", "E-mail 2", "ICQ", "WMID", "Дополнительно",
                                      "Ключ для отправки"}));
        // A cell shows a note on one line.
        QCOMPARE(table(w.get())->model()->index(2, windows::ClientTableModel::Other).data().toString(),
                 QString("first second line"));
        QCOMPARE(table(w.get())->model()->index(2, windows::ClientTableModel::Package).data().toString(),
                 QString("clients\\key1_2.lvk"));
        QCOMPARE(count_of(w.get()), QString("Найдено: 7 из 7"));
        // Tab goes in reading order, from the search box on.
        QStringList chain;
        QWidget* at = child<QWidget>(w.get(), "SearchText");
        for (int i = 0; i < 10; ++i, at = next_tab_stop(at)) {
            chain << at->objectName();
        }
        QCOMPARE(chain, (QStringList{"SearchText", "SearchLevel", "SearchRefresh", "SearchTable", "SearchDetails",
                                     "SendKey", "ExportButton", "ExportShownOnly", "PrintButton", "PdfButton"}));
        save_shot(w.get(), "search");
    }

    void header_clicks_sort_then_go_back_to_stored_order() {
        TempFolder t;
        exchange_testing::write_base(t, clients());
        auto w = opened(t);
        // Clicks on one header go round in three steps: ascending, descending, stored order.
        click_header(w.get(), windows::ClientTableModel::Name);
        QCOMPARE(names(w.get()),
                 (QStringList{"anna", "anna", "boris", "ivan.petrov", "IVANOVA", "Olga", "Иван Сидоров"}));
        QCOMPARE(record_numbers(w.get()), (QStringList{"5", "7", "3", "1", "6", "2", "4"}));
        click_header(w.get(), windows::ClientTableModel::Name);
        // Descending; the two equal names keep their stored order.
        QCOMPARE(names(w.get()),
                 (QStringList{"Иван Сидоров", "Olga", "IVANOVA", "ivan.petrov", "boris", "anna", "anna"}));
        // Records 5 and 7 are the two "anna". Simply reversing the ascending list would put 7
        // before 5.
        QCOMPARE(record_numbers(w.get()), (QStringList{"4", "2", "6", "1", "3", "5", "7"}));
        click_header(w.get(), windows::ClientTableModel::Name);
        QCOMPARE(record_numbers(w.get()), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));

        click_header(w.get(), windows::ClientTableModel::Level);
        // Records of equal level stay in stored order: 1, 3 and 6 at level 1, 2 and 5 at level 2,
        // then 4 at level 3 and 7 at level 7.
        QCOMPARE(record_numbers(w.get()), (QStringList{"1", "3", "6", "2", "5", "4", "7"}));
        // A search keeps the sort.
        type_query(w.get(), "mail");
        QCOMPARE(record_numbers(w.get()), (QStringList{"1", "3", "5", "7"}));
    }

    void picked_client_follows_a_sort_and_a_search() {
        TempFolder t;
        exchange_testing::write_base(t, clients());
        auto w = opened(t);
        click_row(w.get(), 2); // boris
        const QString details = text_of(w.get(), "SearchDetails");
        QVERIFY(details.contains("Имя/Логин:  boris"));
        click_header(w.get(), windows::ClientTableModel::Name);
        // Sorting happens to put boris at row 2 again, behind the two "anna", so the name is
        // checked as well.
        QCOMPARE(table(w.get())->currentIndex().row(), 2);
        QCOMPARE(names(w.get()).at(2), QString("boris"));
        type_query(w.get(), "b");
        // The row number changes from 2 to 0 but the client does not, so the details must stay the
        // same.
        QCOMPARE(table(w.get())->currentIndex().row(), 0);
        QCOMPARE(text_of(w.get(), "SearchDetails"), details);
        type_query(w.get(), "olga");
        // Once the search hides the picked client, no other row is picked in its place and the
        // details are emptied.
        QVERIFY(!table(w.get())->currentIndex().isValid());
        QCOMPARE(text_of(w.get(), "SearchDetails"), QString());
    }

    void details_are_the_browsers() {
        TempFolder t;
        exchange_testing::write_base(t, clients());
        auto w = opened(t);
        program_look();
        windows::YourClients browser(t.folder(), 1, nullptr);
        click(&browser, "Комманда8");
        auto* names_box = child<QComboBox>(&browser, "Combo1");
        // Every client whose name is held once: the browser shows the same eight lines.
        for (int row = 0; row < 6; ++row) {
            if (row == 4) {
                continue; // "anna" is held twice
            }
            click_row(w.get(), row);
            names_box->setCurrentIndex(row);
            // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the
            // user, so it is sent by hand.
            emit names_box->activated(row);
            QCOMPARE(text_of(w.get(), "SearchDetails"), text_of(&browser, "Text1"));
        }
        // A name held twice: the browser finds the later record for both; each row here is its own client.
        click_row(w.get(), 4);
        // Rows 4 and 6 have the same name, and only the level tells whether the right record is
        // shown.
        QVERIFY(text_of(w.get(), "SearchDetails").contains("\nУровень: 2\n"));
        click_row(w.get(), 6);
        QVERIFY(text_of(w.get(), "SearchDetails").contains("\nУровень: 7\n"));
        QCOMPARE(text_of(w.get(), "SearchDetails"),
                 QString("Ключ для отправки: clients\\key7_1.lvk\nУровень: 7\nИмя/Логин:  anna\n"
                         "E-mail 1:  anna2@mail.example\nE-mail 2: \nICQ: \nWMID (WebMoney): \n"
                         "Дополнительно: second anna"));
    }

    void double_click_copies_the_details() {
        TempFolder t;
        exchange_testing::write_base(t, clients());
        auto w = opened(t);
        // Emptied so that text left by an earlier test cannot satisfy the comparison below.
        QApplication::clipboard()->clear();
        QTableView* view = table(w.get());
        QSignalSpy spy(view, &QAbstractItemView::doubleClicked);
        // As a mouse does it: a click, then the press that makes it a double click.
        const QPoint cell = view->visualRect(view->model()->index(2, 1)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
        // Makes sure that the events really counted as one double click before its effect is
        // checked.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(child<QLabel>(w.get(), "SearchStatus")->text(), QString("Сведения о клиенте скопированы"));
        // The copied note keeps its line break, though the table cell shows it on one line.
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("Ключ для отправки: clients\\key1_2.lvk\nУровень: 1\nИмя/Логин:  boris\n"
                         "E-mail 1:  b@mail.example\nE-mail 2: \nICQ: \nWMID (WebMoney): \n"
                         "Дополнительно: first\nsecond line"));
    }

    void ctrl_c_copies_the_selected_rows_as_tab_separated_text() {
        TempFolder t;
        exchange_testing::write_base(t, clients());
        auto w = opened(t);
        click_header(w.get(), windows::ClientTableModel::Name); // copied in the order shown
        // Picked bottom up: Иван Сидоров (row 6) and boris (row 2).
        click_row(w.get(), 6);
        // Control adds the row to the selection instead of replacing it.
        click_row(w.get(), 2, Qt::ControlModifier);
        QApplication::clipboard()->clear();
        QTest::keyClick(table(w.get()), Qt::Key_C, Qt::ControlModifier);
        // The rows come out from top to bottom, whatever the order of the clicks. A field holding
        // a line break, a tab or a quote is put in quotes and its inner quotes are doubled: "q"
        // inside the note becomes ""q"". Empty fields keep their tabs, so the columns stay
        // aligned.
        QCOMPARE(
            QApplication::clipboard()->text(),
            QString("1\tboris\tb@mail.example\t\t\t\t\"first\nsecond line\"\tclients\\key1_2.lvk\n"
                    "3\tИван Сидоров\tsidorov@yan.example\t\t555\t\t\"tab\there \"\"q\"\"\"\tclients\\key3_1.lvk\n"));
    }

    void f5_reads_a_registration_made_meanwhile() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        auto form = started(t);
        form->show();
        form->activateWindow();
        // Activation arrives from the window system later, and shortcuts need an active window, so
        // the test waits before pressing Ctrl+F.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
        // A QPointer turns null when its object is deleted, which is what the check after closing
        // relies on.
        QPointer<windows::ClientSearch> w = form->findChild<windows::ClientSearch*>("ClientSearch");
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(count_of(w), QString("Найдено: 0 из 0"));
        // Typed while the base is still empty; the refresh has to apply it to the new rows, which
        // gives 1 of 2.
        type_query(w, "new");

        child<QLineEdit>(form.get(), "ClName")->setText("newbie");
        click(form.get(), "MakeKey");
        child<QLineEdit>(form.get(), "ClName")->setText("other");
        click(form.get(), "MakeKey");
        QCOMPARE(count_of(w), QString("Найдено: 0 из 0")); // not before F5

        w->activateWindow(); // shortcuts go to the active window
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        QTest::keyClick(w, Qt::Key_F5);
        QCOMPARE(count_of(w), QString("Найдено: 1 из 2"));
        QCOMPARE(names(w), QStringList{"newbie"});
        QCOMPARE(count_of(w), QString("Найдено: 1 из 2"));
        QCOMPARE(table(w)->model()->index(0, windows::ClientTableModel::Package).data().toString(),
                 QString("clients\\key1_1.lvk"));

        // Opened again after closing: read afresh.
        w->close();
        // The window is deleted through a posted event, and the test does not go back to an event
        // loop that would deliver it, so it is delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        child<QLineEdit>(form.get(), "ClName")->setText("third");
        click(form.get(), "MakeKey");
        auto* again = form->open_client_search();
        // The new window starts without the old search text, so all three registrations are
        // counted and shown.
        QCOMPARE(count_of(again), QString("Найдено: 3 из 3"));
        for (const QString& text : messages.texts) {
            QVERIFY2(!text.startsWith("Не удалось"), qPrintable(text));
        }
    }

    void unreadable_base_is_reported_and_the_rows_stay() {
        TempFolder t;
        exchange_testing::write_base(t, clients());
        Messages messages;
        auto w = opened(t);
        std::filesystem::remove(t.native("base.lvk"));
        // With a folder under the file's name, reading fails whatever rights the test runs with,
        // which taking away read permission would not ensure for root.
        std::filesystem::create_directory(t.native("base.lvk"));
        w->refresh();
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains("base.lvk"), qPrintable(messages.texts[0]));
        // The failed refresh keeps the rows read before instead of emptying the table.
        QCOMPARE(names(w.get()).size(), 7);
    }
};

QTEST_MAIN(ClientSearchTest)
#include "client_search_test.moc"
