// The member's next step from inside the program: the key sent to its client from the client search and from
// the notice line after "Создать ключ", the order's letter to the uplines, the offer of the file where no letter
// can go, the day of the next order and the reminder on it, and level files that arrive in keys while the program
// runs. A stand-in mail program on PATH records what each face hands over.
#include "mail_stand_in.h"
#include "service_support.h"
#include "window_test_support.h"

#include "windows/client_search.h"
#include "windows/letter_editor.h"
#include "windows/letter_settings.h"
#include "windows/notice_line.h"
#include "windows/object_names.h"
#include "windows/send_offer.h"

#include "records/level_file.h"
#include "records/numbers.h"
#include "workflow/folder_guard.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTableView>
#include <QUrl>

using namespace testing_support;
using namespace window_testing;
namespace names = windows::object_names;

// Receives the URLs the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

namespace {

// Three packages of level 1, so that the next level may be ordered.
void three_keys_sold(const TempFolder& t) {
    for (int m = 1; m <= 3; ++m) {
        t.write("clients/key1_" + std::to_string(m) + ".lvk", std::string(1064, '\0'));
    }
}

QLabel* notice(const windows::MainForm* form) {
    return child<QLabel>(form, names::main_form::kNoticeLine);
}

void click_notice(windows::MainForm* form) {
    QTest::mouseClick(notice(form), Qt::LeftButton);
}

void register_client(windows::MainForm* form, const QString& name, const QString& email1 = {},
                     const QString& email2 = {}) {
    const auto& boxes = names::main_form::kClientBoxes;
    child<QLineEdit>(form, boxes[0])->setText(name);
    child<QLineEdit>(form, boxes[1])->setText(email1);
    child<QLineEdit>(form, boxes[2])->setText(email2);
    click(form, names::main_form::kCreateKeyButton);
}

QString full(const TempFolder& t, const std::string& relative) {
    return QString::fromStdString(std::filesystem::absolute(t.native(relative)).lexically_normal().string());
}

QString member_name(const windows::MainForm* form) {
    return text_of(form, names::main_form::kOwnBoxes[0]);
}

// The client search with the client of that name picked.
windows::ClientSearch* search_at(windows::MainForm* form, const QString& name) {
    auto* search = form->open_client_search();
    child<QLineEdit>(search, names::client_search::kQuery)->setText(name);
    child<QTableView>(search, names::client_search::kTable)->selectRow(0);
    return search;
}

} // namespace

class NextStepsTest : public QObject {
    Q_OBJECT

    PrivateUserFolders user_;

private slots:
    void cleanup() {
        // The templates the member kept, forgotten between tests.
        windows::keep_letter_template(mail::LetterKind::Client,
                                      mail::default_template(mail::LetterKind::Client, catalogue::Language::Russian));
    }

    // Both faces hand over the same letter: the client's address, the template's words with the placeholders
    // filled, the package by its full path.
    void the_search_sends_the_key_as_the_command_line_does() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        const auto form = started(t);
        register_client(form.get(), "anna", "anna@mail.example", "anna2@mail.example");
        // The member's own words in the tools window, kept in the user's settings.
        click(form.get(), names::main_form::kServiceButton);
        click(form->tools_window(), names::tools::kClientLetter);
        auto* editor = form->letter_editor(mail::LetterKind::Client);
        QVERIFY(editor);
        child<QLineEdit>(editor, names::letter_editor::kSubject)->setText("Ключ {key}, level {level}");
        child<QPlainTextEdit>(editor, names::letter_editor::kBody)->setPlainText("Dear {name},\nfrom {my_name}; {x}");
        click(editor, names::letter_editor::kSave);

        MailStandIn mail;
        auto* search = search_at(form.get(), "anna");
        click(search, names::client_search::kSendKey);
        const QString expected = "--utf8\n--subject\nКлюч key1_1.lvk, level 1\n--body\nDear anna,\nfrom " +
                                 member_name(form.get()) + "; {x}\n--attach\n" + full(t, "clients/key1_1.lvk") +
                                 "\nanna@mail.example\n";
        QCOMPARE(mail.recorded(), expected);
        QVERIFY(child<QLabel>(search, names::client_search::kStatus)->text().contains("anna@mail.example"));
        QVERIFY(!search->findChild<windows::SendOffer*>());

        // The command line reads the same template from the same settings and hands over the same letter.
        mail.forget();
        QProcess cli;
        cli.start(LADDERWISE_CLI,
                  {"-C", QString::fromStdString(t.folder().root().string()), "send", "--client", "anna"});
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(mail.recorded(), expected);
    }

    // No mail program, and no e-mail: the offer of the file, never a letter, and its two doors work.
    void without_a_mail_program_or_an_address_the_file_is_offered() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        const auto form = started(t);
        register_client(form.get(), "boris", "boris@mail.example");
        register_client(form.get(), "vera");
        {
            MailStandIn no_mail(false);
            auto* search = search_at(form.get(), "boris");
            click(search, names::client_search::kSendKey);
            auto* offer = search->findChild<windows::SendOffer*>();
            QVERIFY(offer);
            QVERIFY(child<QLabel>(offer, names::send_offer::kReason)->text().contains("xdg-email"));
            const QString file = full(t, "clients/key1_1.lvk");
            QVERIFY(child<QLabel>(offer, names::send_offer::kPath)->text().remove(QChar(0x200B)).endsWith(file));
            click(offer, names::send_offer::kCopyPath);
            QCOMPARE(QGuiApplication::clipboard()->text(), file);
            OpenedUrls opened;
            click(offer, names::send_offer::kShowInFolder);
            QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(full(t, "clients"))});
            offer->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!search->findChild<windows::SendOffer*>());
        }
        MailStandIn mail;
        auto* search = search_at(form.get(), "vera");
        click(search, names::client_search::kSendKey);
        QCOMPARE(mail.recorded(), QString());
        auto* offer = search->findChild<windows::SendOffer*>();
        QVERIFY(offer);
        QCOMPARE(child<QLabel>(offer, names::send_offer::kReason)->text(),
                 QString("У клиента vera нет адреса e-mail: письмо не составлено. Отправьте файл "
                         "clients\\key1_2.lvk сами"));
        QVERIFY(messages.texts.filter("vera").isEmpty());
    }

    // The row's context menu and the details' menu send the same key.
    void the_menus_of_a_row_and_of_the_details_send_the_key() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        const auto form = started(t);
        register_client(form.get(), "gleb", "gleb@mail.example");
        MailStandIn mail;
        auto* search = search_at(form.get(), "gleb");
        auto* table = child<QTableView>(search, names::client_search::kTable);
        search->show();
        const QPoint row = table->visualRect(table->model()->index(0, 1)).center();
        emit table->customContextMenuRequested(row);
        auto* menu = search->findChild<QMenu*>(names::client_search::kRowMenu);
        QVERIFY(menu);
        QCOMPARE(menu->actions().first()->text(), QString("Отправить ключ…"));
        menu->actions().first()->trigger();
        QVERIFY(mail.recorded().endsWith("gleb@mail.example\n"));
        menu->close();
    }

    // After "Создать ключ" the notice line offers the key's letter; a click hands it over and the offer goes.
    void the_notice_after_a_key_sends_it_to_the_client() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        const auto form = started(t);
        register_client(form.get(), "  dina ", "dina@mail.example");
        QCOMPARE(messages.texts.last(), QString("Файл clients\\key1_1.lvk готов к отправке"));
        QCOMPARE(notice(form.get())->text(), QString("Ключ clients\\key1_1.lvk готов: отправить клиенту"));
        MailStandIn mail;
        click_notice(form.get());
        QVERIFY(mail.recorded().contains("\n--subject\nВаш ключ 1 уровня\n"));
        QVERIFY(mail.recorded().contains("Здравствуйте, dina!"));
        QVERIFY(mail.recorded().endsWith(full(t, "clients/key1_1.lvk") + "\ndina@mail.example\n"));
        QCOMPARE(notice(form.get())->text(), QString());
    }

    // After "Контакты записаны в файл level2.txt" the notice line offers the letter to the uplines of that file.
    void the_notice_after_an_order_writes_to_the_uplines() {
        TempFolder t;
        auto chain = sample_chain();
        chain[2] = card("uma", "uma@mail.example", "uma.k@list.example");
        t.write("keys/key1.lvk", level_file_bytes(chain));
        three_keys_sold(t);
        Messages messages;
        const auto form = started(t);
        click(form.get(), names::main_form::kOrderLevelButton);
        QCOMPARE(messages.texts.last(), QString("Контакты записаны в файл level2.txt"));
        QCOMPARE(notice(form.get())->text(), QString("Контакты записаны в файл level2.txt: написать кураторам"));
        MailStandIn mail;
        click_notice(form.get());
        QCOMPARE(mail.recorded(), "--utf8\n--subject\nЗаказ 2 уровня\n--body\nЗдравствуйте, uma!\n\nЯ хочу заказать 2 "
                                  "уровень. Напишите, пожалуйста, как его оплатить.\n\nС уважением,\n" +
                                      member_name(form.get()) + "\numa@mail.example\numa.k@list.example\n");
        QCOMPARE(notice(form.get())->text(), QString());
    }

    // Refused by the wait, the order tells from which day it goes through; on that day the program says so, and
    // a click orders.
    void the_wait_tells_the_day_and_the_day_tells_the_member() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        three_keys_sold(t);
        Messages messages;
        double today = kToday;
        program_look();
        auto form = std::make_unique<windows::MainForm>(t.folder(), [&today] { return today; });
        form->load(0);
        form->focus_changed(windows::FocusKind::MainWindow);
        click(form.get(), names::main_form::kOrderLevelButton);
        click(form.get(), names::main_form::kOrderLevelButton);
        QVERIFY(messages.texts.last().startsWith("Подождите 5 дней"));
        QCOMPARE(notice(form.get())->text(), QString("Следующий заказ 2 уровня возможен с 27 декабря 2026"));
        today += 4;
        form->check_reminders();
        QCOMPARE(notice(form.get())->text(), QString("Следующий заказ 2 уровня возможен с 27 декабря 2026"));
        // Before the day a click puts the date away, and the letter to the uplines waiting under it shows again.
        click_notice(form.get());
        QVERIFY(messages.texts.last().startsWith("Подождите 5 дней"));
        QCOMPARE(notice(form.get())->text(), QString("Контакты записаны в файл level2.txt: написать кураторам"));
        today += 1;
        form->check_reminders();
        QCOMPARE(notice(form.get())->text(),
                 QString("С сегодняшнего дня можно снова заказать 2 уровень: нажмите здесь"));
        click_notice(form.get());
        QCOMPARE(messages.texts.last(), QString("Контакты записаны в файл level2.txt"));
        const std::string level_file = t.read("keys/key1.lvk");
        QCOMPARE(records::read_int16(level_file.data() + 1216), std::int16_t{2});
    }

    // After the third order no day comes: the notice says every contact has been handed out.
    void after_the_third_order_no_day_is_promised() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain(), 9, kToday - 1, 3));
        three_keys_sold(t);
        Messages messages;
        const auto form = started(t);
        click(form.get(), names::main_form::kOrderLevelButton);
        QCOMPARE(notice(form.get())->text(), QString("Все контакты для заказа следующего уровня уже выданы"));
    }

    // An order date from outside beyond any calendar (after 9999) still makes the member wait, but no day is
    // promised: the notice never reads "possible from" with nothing after it.
    void an_order_date_beyond_the_calendar_promises_no_day() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain(), 9, 3.0e6, 1));
        three_keys_sold(t);
        Messages messages;
        const auto form = started(t);
        const QString before = notice(form.get())->text();
        click(form.get(), names::main_form::kOrderLevelButton);
        QVERIFY(messages.texts.last().startsWith("Подождите 5 дней"));
        QVERIFY2(!notice(form.get())->text().contains("возможен с"), qPrintable(notice(form.get())->text()));
        QCOMPARE(notice(form.get())->text(), before);
    }

    // A level file copied into keys of the running program is taken within about a second, as "Добавить файл
    // уровня" takes one: its button enabled, the working level the highest, the notice line telling it.
    void a_level_file_copied_into_keys_is_taken() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        const auto form = started(t);
        auto* level2 = child<QPushButton>(form.get(), names::main_form::kLevelButtons[1]);
        QVERIFY(!level2->isEnabled());
        const std::string bytes = level_file_bytes(sample_chain("x"));
        t.write("keys/key2.lvk", bytes);
        QVERIFY(wait_until([&] { return level2->isEnabled(); }, 3000));
        QCOMPARE(form->session().working_level, std::int16_t{2});
        QCOMPARE(child<QLabel>(form.get(), names::main_form::kWorkingLevelCaption)->text(), QString("2 уровня"));
        QCOMPARE(notice(form.get())->text(), QString("Добавлен файл уровня keys\\key2.lvk: 2 уровень"));
        // The refresh gave it the own card, as every held level file; nothing else was written or moved.
        QCOMPARE(t.read("keys/key2.lvk").substr(304, 152), t.read("keys/key1.lvk").substr(304, 152));
        QCOMPARE(t.read("keys/key2.lvk").substr(456), bytes.substr(456));
        QVERIFY(!std::filesystem::exists(t.native("recovered")));
        QCOMPARE(messages.texts, QStringList());
    }

    // While an operation of the window holds the folder (an import's progress lets the timers run), a level file
    // that arrives waits: nothing is taken or written in the middle of that operation, and it is taken after it.
    void a_level_file_arriving_during_an_operation_waits_for_its_end() {
        TempFolder t;
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        Messages messages;
        const auto form = started(t);
        auto* level2 = child<QPushButton>(form.get(), names::main_form::kLevelButtons[1]);
        const std::string bytes = level_file_bytes(sample_chain("x"));
        {
            const workflow::FolderWork importing;
            t.write("keys/key2.lvk", bytes);
            QTest::qWait(1500); // three looks
            QVERIFY(!level2->isEnabled());
            QCOMPARE(t.read("keys/key2.lvk"), bytes);
        }
        QVERIFY(wait_until([&] { return level2->isEnabled(); }, 3000));
    }

    // A damaged one is told and never taken; a folder without levels takes its first one.
    void a_damaged_level_file_is_refused_and_a_first_one_taken() {
        TempFolder t;
        Messages messages;
        const auto form = started(t);
        auto* level1 = child<QPushButton>(form.get(), names::main_form::kLevelButtons[0]);
        t.write("keys/key1.lvk", std::string(455, 'x'));
        QVERIFY(wait_until([&] { return notice(form.get())->text().contains("keys\\key1.lvk"); }, 3000));
        QCOMPARE(notice(form.get())->text(),
                 QString("Файл keys\\key1.lvk — не файл уровня: в нём нет записей 3–7 целиком (455 байт)"));
        QTest::qWait(1200);
        QVERIFY(!level1->isEnabled());
        QVERIFY(!child<QPushButton>(form.get(), names::main_form::kCreateKeyButton)->isEnabled());
        QCOMPARE(t.read("keys/key1.lvk"), std::string(455, 'x'));
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
        QVERIFY(wait_until([&] { return level1->isEnabled(); }, 3000));
        QVERIFY(child<QPushButton>(form.get(), names::main_form::kCreateKeyButton)->isEnabled());
        QCOMPARE(member_name(form.get()),
                 QString::fromStdString(std::string(sample_chain()[0].shown(records::Field::Name).view())));
        QCOMPARE(messages.texts, QStringList());
    }
};

QTEST_MAIN(NextStepsTest)
#include "next_steps_test.moc"
