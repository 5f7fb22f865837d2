/*
 * Drives the client browser over a base.lvk that is absent, filled by registrations or built
 * record by record, and checks its list, details and messages. The main form's Комманда3 opens the
 * browser, a level button or Комманда8 fills Combo1, and picking an entry fills Text1. The list is
 * read at the click, so a client registered later appears only after the next one. Prepared level
 * files and bases are written before the form starts.
 */
#include "window_test_support.h"

#include "windows/text_bridge.h"
#include "windows/your_clients.h"

#include "records/client_base.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

using namespace testing_support;
using namespace window_testing;

// The helpers stand outside the private slots section, so Qt Test does not run them as tests. The
// slots share no state; each has its own folder and form.
class YourClientsTest : public QObject {
    Q_OBJECT

    static QString padded(const QString& name) { return name + QString(20 - name.size(), ' '); }
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand. The index is set first, so that whoever handles the signal already finds the new entry
    // current.
    static void pick(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // click() does nothing on a disabled button, so the key file of the level must be in the
    // folder before the form starts. The form stays on this level afterwards.
    static void register_client(windows::MainForm* form, const char* name, int level) {
        click(form, QString("Level%1").arg(level));
        child<QLineEdit>(form, "ClName")->setText(name);
        click(form, "MakeKey");
    }

    // A client base of records whose stored names are given; record r at level r % 7 + 1.
    static std::string base_of(const std::vector<std::string>& names) {
        std::string bytes;
        for (std::size_t r = 0; r < names.size(); ++r) {
            // For r = 0 the record gets number 1, level 1 % 7 + 1 = 2 and the path
            // clients\key1_1.lvk. The path says key1 whatever the level is.
            records::ClientRecord record;
            record.number = static_cast<std::int16_t>(r + 1);
            record.level = static_cast<std::int16_t>((r + 1) % 7 + 1);
            record.store_package_path("clients\\key1_" + std::to_string(r + 1) + ".lvk");
            // Exactly 20 bytes are copied, so each name must be padded to at least that length; a
            // shorter one would be read past its end.
            std::memcpy(record.card.bytes.data(), names[r].data(), 20);
            // The buffer has its full size before to_bytes gets a bare pointer, through which it
            // could not grow.
            std::string one(176, '\0');
            record.to_bytes(one.data());
            bytes += one;
        }
        return bytes;
    }
    // Asking for all levels makes the list independent of the form's working level.
    static QWidget* browser_of_all(windows::MainForm* form) {
        click(form, "Комманда3");
        QWidget* browser = static_cast<QWidget*>(form->your_clients());
        click(browser, "Комманда8");
        return browser;
    }

private slots:
    void opens_in_a_folder_without_a_base() {
        TempFolder t;
        auto form = started(t);
        // The base is removed after the form has started, so the empty file found below can only
        // come from opening the browser.
        std::filesystem::remove(t.native("base.lvk"));
        click(form.get(), "Комманда3");
        QWidget* browser = static_cast<QWidget*>(form->your_clients());
        QVERIFY(t.exists("base.lvk"));
        QCOMPARE(t.read("base.lvk"), std::string());
        QCOMPARE(child<QLabel>(browser, "LevelCl")->text(), QString("Клиенты 0 уровня"));
        QCOMPARE(child<QComboBox>(browser, "Combo1")->count(), 0);
        QCOMPARE(child<QComboBox>(browser, "Combo1")->toolTip(), QString("Выберите имя"));
        QCOMPARE(child<QLabel>(browser, "Метка1")->text(), QString("Имена"));
        QCOMPARE(child<QPushButton>(browser, "Комманда8")->text(), QString("Клиенты всех уровней"));
        QCOMPARE(child<QPushButton>(browser, "Комманда3")->text(), QString("Клиенты 3 уровня"));
        QCOMPARE(browser->windowTitle(), QString("База клиентов"));
        QCOMPARE(cut_off_control(browser), QString());
    }

    void lists_details_and_late_registrations() {
        TempFolder t;
        for (int n = 1; n <= 3; ++n) {
            t.write("keys/key" + std::to_string(n) + ".lvk", level_file_bytes(sample_chain()));
        }
        Messages messages;
        auto form = started(t);
        register_client(form.get(), "ann", 1);
        register_client(form.get(), "bob", 3);
        // The form was left on level 3 by the last registration. Level 2 has no clients, so the
        // browser must open with that level's caption and an empty list.
        click(form.get(), "Level2");
        click(form.get(), "Комманда3");
        QWidget* browser = static_cast<QWidget*>(form->your_clients());
        auto* combo = child<QComboBox>(browser, "Combo1");
        QCOMPARE(child<QLabel>(browser, "LevelCl")->text(), QString("Клиенты 2 уровня"));
        QCOMPARE(combo->count(), 0);

        click(browser, "Комманда8");
        QCOMPARE(child<QLabel>(browser, "LevelCl")->text(), QString("Клиенты всех уровней"));
        QCOMPARE(combo->count(), 2);
        // Entries keep the padding of the stored name: bob is followed by 17 spaces, while the
        // details below show it trimmed.
        QCOMPARE(combo->itemText(1), padded("bob"));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(text_of(browser, "Text1"), QString());
        pick(combo, 1);
        // bob is the second record in the base but the first client of level 3, hence key3_1.
        QCOMPARE(text_of(browser, "Text1"),
                 QString("Ключ для отправки: clients\\key3_1.lvk\nУровень: 3\nИмя/Логин:  bob\nE-mail 1:  \n"
                         "E-mail 2: \nICQ: \nWMID (WebMoney): \nДополнительно: "));

        click(browser, "Комманда1");
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(text_of(browser, "Text1").contains("bob")); // kept after another level button

        register_client(form.get(), "cid", 1); // while the browser is open
        QCOMPARE(combo->count(), 1);
        click(browser, "Комманда1");
        QCOMPARE(combo->count(), 2);
        pick(combo, 1);
        QVERIFY(text_of(browser, "Text1").contains("cid"));
        // The three registrations account for these messages; the browser must add none of its
        // own.
        QCOMPARE(messages.texts.size(), 3);
    }

    void entries_show_every_stored_character_as_the_details_do() {
        // Every byte value once, twenty a name, then a name with a line break inside.
        std::vector<std::string> names;
        // Thirteen names come out, at indexes 0 to 12. The last starts at 240 and would run to
        // 259, so b % 256 wraps its final four bytes to 0 to 3.
        for (int first = 0; first < 256; first += 20) {
            std::string name;
            for (int b = first; b < first + 20; ++b) {
                name += static_cast<char>(b % 256);
            }
            names.push_back(name);
        }
        // Ten characters with the line break and ten spaces make the 20 that base_of copies. In
        // the list the two-byte break must become a single one.
        names.push_back(std::string("two\r\nlines") + std::string(10, ' '));
        TempFolder t;
        t.write("base.lvk", base_of(names));
        auto form = started(t);
        QWidget* browser = browser_of_all(form.get());
        auto* combo = child<QComboBox>(browser, "Combo1");
        QCOMPARE(combo->count(), static_cast<int>(names.size()));
        // The expected text comes from from_stored, so the loop ties the list to that conversion;
        // the fixed characters below pin the conversion itself. Byte 0xC6 is 198 = 9 * 20 + 18,
        // which is entry 9, position 18.
        for (std::size_t i = 0; i < names.size(); ++i) {
            QCOMPARE(combo->itemText(static_cast<int>(i)), windows::from_stored(records::StoredText(names[i])));
        }
        QCOMPARE(combo->itemText(13), QString("two\nlines          "));
        QCOMPARE(combo->itemText(9).at(18), QChar(0x0416)); // byte 0xC6
        QCOMPARE(combo->itemText(7).at(13), QChar(0x2122)); // byte 0x99
        pick(combo, 7);
        QVERIFY2(text_of(browser, "Text1").startsWith("Ключ для отправки: clients\\key1_8.lvk\n"),
                 qPrintable(text_of(browser, "Text1")));
    }

    void a_full_base_lists_every_client_and_drops_down_a_few_rows_below_the_box() {
        std::vector<std::string> names;
        // The last record number is 32767, the largest that the 16-bit number field can hold.
        for (std::int64_t r = 1; r <= records::kMaxClients; ++r) {
            names.push_back(padded(QString("c%1").arg(r)).toStdString());
        }
        names.back() = padded("last one").toStdString();
        TempFolder t;
        t.write("base.lvk", base_of(names));
        auto form = started(t);
        QWidget* browser = browser_of_all(form.get());
        browser->show();
        auto* combo = child<QComboBox>(browser, "Combo1");
        QCOMPARE(combo->count(), static_cast<int>(records::kMaxClients));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->itemText(0), padded("c1"));
        QCOMPARE(combo->itemText(32766), padded("last one"));

        combo->showPopup();
        // The view sits inside a popup window of its own, and it is that window's height and place
        // that count here.
        QWidget* list = combo->view()->window();
        QVERIFY(list->isVisible());
        const int row = combo->view()->visualRect(combo->model()->index(0, 0)).height();
        QVERIFY(row > 0);
        // One row beyond maxVisibleItems is allowed for the frame. With 10 items and rows of 20
        // pixels the limit would be 220.
        QVERIFY2(list->height() <= (combo->maxVisibleItems() + 1) * row, qPrintable(QString::number(list->height())));
        // Global coordinates are needed because the two are separate windows. The popup's top must
        // lie below the middle of the box.
        QVERIFY(list->mapToGlobal(QPoint(0, 0)).y() > combo->mapToGlobal(QPoint(0, combo->height() / 2)).y());
        combo->hidePopup();

        pick(combo, 32766);
        QVERIFY(text_of(browser, "Text1").contains("Уровень: 1\nИмя/Логин:  last one\n")); // 32767 % 7 + 1
    }

    void a_read_failure_is_reported_once_and_the_window_stays_usable() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        auto form = started(t);
        register_client(form.get(), "ann", 1);
        click(form.get(), "Комманда3");
        QWidget* browser = static_cast<QWidget*>(form->your_clients());
        // Drops the registration's message, so the counts below concern the browser alone.
        messages.texts.clear();
        {
            // The inner block ends the fault's life before the second click, which has to read the
            // base normally and list ann without another message.
            const records::fault::Armed armed(1, EIO);
            click(browser, "Комманда8");
        }
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].startsWith("Не удалось прочитать файл base.lvk: "), qPrintable(messages.texts[0]));
        click(browser, "Комманда8");
        QCOMPARE(child<QComboBox>(browser, "Combo1")->count(), 1);
        QCOMPARE(messages.texts.size(), 1);
    }
};

QTEST_MAIN(YourClientsTest)
#include "your_clients_test.moc"
