#include "window_test_support.h"

#include "windows/your_clients.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <cerrno>

using namespace testing_support;
using namespace window_testing;

class YourClientsTest : public QObject {
    Q_OBJECT

    static QString padded(const QString& name) { return name + QString(20 - name.size(), ' '); }
    static void pick(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void register_client(windows::MainForm* form, const char* name, int level) {
        click(form, QString("Level%1").arg(level));
        child<QLineEdit>(form, "ClName")->setText(name);
        click(form, "MakeKey");
    }

private slots:
    void opens_in_a_folder_without_a_base() {
        TempFolder t;
        auto form = started(t);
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
        click(form.get(), "Level2");
        click(form.get(), "Комманда3");
        QWidget* browser = static_cast<QWidget*>(form->your_clients());
        auto* combo = child<QComboBox>(browser, "Combo1");
        QCOMPARE(child<QLabel>(browser, "LevelCl")->text(), QString("Клиенты 2 уровня"));
        QCOMPARE(combo->count(), 0);

        click(browser, "Комманда8");
        QCOMPARE(child<QLabel>(browser, "LevelCl")->text(), QString("Клиенты всех уровней"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), padded("bob"));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(text_of(browser, "Text1"), QString());
        pick(combo, 1);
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
        QCOMPARE(messages.texts.size(), 3);
    }

    void a_read_failure_is_reported_once_and_the_window_stays_usable() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        auto form = started(t);
        register_client(form.get(), "ann", 1);
        click(form.get(), "Комманда3");
        QWidget* browser = static_cast<QWidget*>(form->your_clients());
        messages.texts.clear();
        {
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
