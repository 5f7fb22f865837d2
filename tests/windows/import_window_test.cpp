// The import window: the preview of every contact of a CSV or vCard file before anything is written, the level it
// is made for, the registrations on confirm (the same files as registering the contacts one by one), a stop between
// contacts, a cancel, a folder changed after the preview, and the files refused as a whole.
#include "service_support.h"
#include "window_test_support.h"

#include "windows/import_window.h"
#include "windows/object_names.h"

#include "records/file_system.h"
#include "records/level_file.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>

using namespace testing_support;
using namespace window_testing;
namespace names = windows::object_names::import_window;
using Column = windows::ImportPreviewModel::Column;
using Files = std::map<std::string, std::string>;

namespace {

// The contacts of the file, and what the window says it will do with each at level 2, where "taken" is in the base
// and clients\key2_1.lvk is its package. {alpha} stands for the line the first "alpha" is on.
struct Contact {
    std::string name;
    std::string email;
    std::string other;
    QString outcome;
    QString note;
};

const std::string kLongOther(60, 'o');
const std::string kLongEmail = std::string(22, 'm') + "@mail.org"; // 31 characters

const std::vector<Contact> kContacts = {
    {"alpha", "alpha@mail.example", "", "Будет зарегистрирован: clients\\key2_2.lvk", ""},
    {"", "nobody@mail.example", "", "Отказ", "Введите имя; Имя не указано; из e-mail получится имя «nobody»"},
    {"Мария", "maria@mail.example", "", "Отказ",
     "«Имя/Логин»: символ «М» недопустим. Для ввода используйте только латинские буквы и цифры"},
    {"taken", "t@mail.example", "", "Отказ", "Имя «taken» уже есть в базе клиентов: введите другое имя"},
    {"alpha", "again@mail.example", "", "Отказ",
     "Имя «alpha» уже есть в этом файле, в строке {alpha}: введите другое имя"}, // earlier in the same file
    {"longnote", "ln@mail.example", kLongOther, "Будет зарегистрирован: clients\\key2_3.lvk",
     "Текст поля «Дополнительно» обрезан до 50 символов"},
    {"longmail", kLongEmail, "", "Отказ", "Текст поля «Первый E-mail» длиннее 30 символов"},
    {"beta", "beta@mail.example", "", "Будет зарегистрирован: clients\\key2_4.lvk", ""},
};

QString note_of(const Contact& c, const std::vector<int>& lines) {
    return QString(c.note).replace("{alpha}", QString::number(lines[0]));
}

// The contacts registered at the start of the file's order, as the member would type them into the client entry.
std::vector<records::CardTexts> typed_registrations() {
    return {texts({"alpha", "alpha@mail.example"}),
            texts({"longnote", "ln@mail.example", "", "", "", kLongOther.substr(0, 50)}),
            texts({"beta", "beta@mail.example"})};
}

// The file in the format, and the line where each contact begins.
std::pair<std::string, std::vector<int>> contact_file(const QString& format) {
    std::string bytes;
    std::vector<int> lines;
    if (format == "csv") {
        bytes = "Name,E-mail,Notes\r\n";
        for (std::size_t i = 0; i < kContacts.size(); ++i) {
            bytes += kContacts[i].name + "," + kContacts[i].email + "," + kContacts[i].other + "\r\n";
            lines.push_back(static_cast<int>(i) + 2);
        }
        return {bytes, lines};
    }
    int line = 1;
    for (const auto& c : kContacts) {
        lines.push_back(line);
        bytes += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + c.name + "\r\nEMAIL;TYPE=INTERNET:" + c.email + "\r\n";
        line += 4;
        if (!c.other.empty()) {
            bytes += "NOTE:" + c.other + "\r\n";
            ++line;
        }
        bytes += "END:VCARD\r\n";
        ++line;
    }
    return {bytes, lines};
}

// Levels 1 and 2 held, "taken" registered at level 2.
void lay_folder(const TempFolder& t) {
    t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
    t.write("keys/key2.lvk", level_file_bytes(sample_chain()));
    workflow::create_folders(t.folder());
    workflow::Session session{.working_level = 2, .own_card = sample_chain()[0]};
    QVERIFY(workflow::register_client(t.folder(), session, texts({"taken"})).succeeded());
}

// The folder's files, but for the lock that only a window holds.
Files files_of(const TempFolder& t) {
    Files files = t.snapshot();
    files.erase("ladderwise.lock");
    return files;
}

QString native(const TempFolder& t, const std::string& name) {
    return QString::fromStdString(t.native(name).string());
}

// The shortcut, in the main window made the active one.
void press_ctrl_i(windows::MainForm* form) {
    form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form));
    QTest::keyClick(form, Qt::Key_I, Qt::ControlModifier);
}

// Ctrl+I in the main window with the file as the answer to its question.
windows::ImportWindow* import_from(windows::MainForm* form, Answering& answers, const QString& file) {
    answers.files.push_back(file);
    press_ctrl_i(form);
    return form->import_window();
}

QString cell(const QWidget* w, int row, int column) {
    const auto* model = child<QTableView>(w, names::kTable)->model();
    return model->index(row, column).data().toString();
}

QString header(const QWidget* w, int column) {
    return child<QTableView>(w, names::kTable)->model()->headerData(column, Qt::Horizontal).toString();
}

QString summary(const QWidget* w) {
    return child<QLabel>(w, names::kSummary)->text();
}

void choose_level(QWidget* w, int index) {
    auto* level = child<QComboBox>(w, names::kLevel);
    level->setCurrentIndex(index);
    emit level->activated(index);
}

} // namespace

class ImportWindowTest : public QObject {
    Q_OBJECT

    PrivateUserFolders user_;

private slots:
    void the_preview_tells_each_contact_and_writes_nothing_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("CSV") << "csv";
        QTest::newRow("vCard") << "vcf";
    }
    void the_preview_tells_each_contact_and_writes_nothing() {
        QFETCH(QString, format);
        TempFolder t, outside;
        lay_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        const auto [bytes, lines] = contact_file(format);
        outside.write("contacts." + format.toStdString(), bytes);
        const QString file = native(outside, "contacts." + format.toStdString());
        const Files before = files_of(t);

        auto* w = import_from(form.get(), answers, file);
        QVERIFY(w && w->isVisible());
        QCOMPARE(answers.asked, QStringList{"Импорт клиентов"});
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
        QCOMPARE(w->windowTitle(), QString("Импорт клиентов"));
        QCOMPARE(child<QLabel>(w, names::kFile)->text(), "Файл: " + file);
        QCOMPARE(w->palette().color(QPalette::Window), QColor(210, 230, 220));
        auto* level = child<QComboBox>(w, names::kLevel);
        QCOMPARE(level->count(), 2);
        QCOMPARE(level->itemText(0), QString("1 уровень"));
        QCOMPARE(level->currentText(), QString("2 уровень")); // the main window's working level
        QCOMPARE(header(w, Column::Outcome), QString("Что будет"));

        QCOMPARE(child<QTableView>(w, names::kTable)->model()->rowCount(), static_cast<int>(kContacts.size()));
        for (std::size_t i = 0; i < kContacts.size(); ++i) {
            const int row = static_cast<int>(i);
            QCOMPARE(cell(w, row, Column::Number), QString::number(row + 1));
            QCOMPARE(cell(w, row, Column::Line), QString::number(lines[i]));
            QCOMPARE(cell(w, row, Column::Name), QString::fromStdString(kContacts[i].name));
            QCOMPARE(cell(w, row, Column::Email1), QString::fromStdString(kContacts[i].email));
            QCOMPARE(cell(w, row, Column::Outcome), kContacts[i].outcome);
            QCOMPARE(cell(w, row, Column::Note), note_of(kContacts[i], lines));
        }
        QCOMPARE(cell(w, 5, Column::Other), QString::fromStdString(kLongOther.substr(0, 50))); // as it will be kept
        QVERIFY2(summary(w).startsWith("Контактов в файле: 8. Будет зарегистрировано: 3, отказано: 5."),
                 qPrintable(summary(w)));
        QVERIFY(child<QPushButton>(w, names::kImportButton)->isEnabled());

        // Another level: the same contacts planned there.
        choose_level(w, 0);
        QCOMPARE(cell(w, 0, Column::Outcome), QString("Будет зарегистрирован: clients\\key1_1.lvk"));
        QCOMPARE(cell(w, 3, Column::Note), note_of(kContacts[3], lines)); // the base holds the names of every level
        QCOMPARE(cell(w, 7, Column::Outcome), QString("Будет зарегистрирован: clients\\key1_3.lvk"));
        // The picked contact whole, below the table.
        child<QTableView>(w, names::kTable)->selectRow(6);
        QCOMPARE(child<QLabel>(w, names::kDetails)->text(),
                 QString("Контакт 7, строка %1: longmail — Отказ.\nТекст поля «Первый E-mail» длиннее 30 символов")
                     .arg(lines[6]));

        QCOMPARE(files_of(t), before);
        click(w, names::kCancelButton);
        QTRY_VERIFY(!form->import_window());
        QCOMPARE(files_of(t), before);
        QVERIFY(messages.texts.isEmpty());
    }

    // What the window registers is what registering the planned contacts one by one would leave, byte for byte;
    // stopped after the first contact, or failing in the second registration, the first one alone.
    void confirm_registers_the_planned_packages_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("registered");
        QTest::addColumn<QString>("said");
        QTest::newRow("the whole file") << "whole" << 3 << "Зарегистрировано: 3, отказано: 5.";
        QTest::newRow("stopped after the first contact")
            << "stop" << 1 << "Зарегистрировано: 1, отказано: 0. Импорт остановлен, не выполнено: 7.";
        QTest::newRow("the second registration fails")
            << "fail" << 1 << "Зарегистрировано: 1, отказано: 4. Не выполнено: 3.";
    }
    void confirm_registers_the_planned_packages() {
        QFETCH(QString, how);
        QFETCH(int, registered);
        QFETCH(QString, said);
        TempFolder t, twin, outside;
        lay_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        outside.write("contacts.csv", contact_file("csv").first);
        auto* w = import_from(form.get(), answers, native(outside, "contacts.csv"));
        QVERIFY(w);
        const Files before = files_of(t);
        auto* entry = child<QLineEdit>(form.get(), windows::object_names::main_form::kClientBoxes[0]);
        entry->setText("pending");
        for (const auto& [name, bytes] : before) {
            bytes == "<dir>" ? twin.make_dirs(name) : twin.write(name, bytes);
        }
        workflow::Session session = form->session();
        const auto typed = typed_registrations();

        std::optional<records::fault::Armed> failing;
        if (how == "stop") {
            // The progress is up before the first registration; its stop is taken after that one.
            QTimer::singleShot(0, w, [w] { child<QProgressDialog>(w, names::kProgress)->cancel(); });
        } else if (how == "fail") {
            // The first call of the file layer after the first package is written: counted on a copy of the folder.
            TempFolder probe;
            for (const auto& [name, bytes] : before) {
                bytes == "<dir>" ? probe.make_dirs(name) : probe.write(name, bytes);
            }
            int calls = 0;
            {
                const records::fault::Armed counting(0, 0);
                const auto plan = workflow::plan_import(probe.folder(), 2, w->model().contacts());
                workflow::Session probing = session;
                workflow::run_import(probe.folder(), probing, plan, [&](std::size_t) {
                    calls = calls == 0 ? records::fault::calls() : calls;
                    return true;
                });
            }
            failing.emplace(calls + 1, EIO);
        }
        click(w, names::kImportButton);
        failing.reset();
        if (how == "fail") {
            QCOMPARE(messages.texts.size(), 1);
            // The second package cannot be made; the import keeps the first, naming the file and the reason.
            QCOMPARE(messages.texts[0], QString("Не удалось создать файл clients\\key2_3.lvk: Input/output error"));
            QCOMPARE(summary(w), said + " " + messages.texts[0]);
            QCOMPARE(cell(w, 5, Column::Outcome), QString("Не зарегистрирован"));
            QCOMPARE(cell(w, 5, Column::Note), messages.texts[0]);
        } else {
            QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
            QCOMPARE(summary(w), said);
            QCOMPARE(cell(w, 5, Column::Note),
                     how == "stop" ? QString() : QString("Текст поля «Дополнительно» обрезан до 50 символов"));
        }
        QCOMPARE(header(w, Column::Outcome), QString("Результат"));
        QCOMPARE(cell(w, 0, Column::Outcome), QString("Зарегистрирован: clients\\key2_2.lvk"));
        QCOMPARE(cell(w, 1, Column::Outcome), how == "stop" ? QString("Не выполнено") : QString("Отказ"));
        QCOMPARE(cell(w, 1, Column::Note),
                 how == "stop" ? QString() : QString("Введите имя; Имя не указано; из e-mail получится имя «nobody»"));
        QCOMPARE(cell(w, 7, Column::Outcome),
                 how == "whole" ? QString("Зарегистрирован: clients\\key2_4.lvk") : QString("Не выполнено"));
        QVERIFY(!child<QPushButton>(w, names::kImportButton)->isEnabled());
        QCOMPARE(child<QPushButton>(w, names::kCancelButton)->text(), QString("Закрыть"));
        QCOMPARE(entry->text(), QString()); // the main window refreshed, as after "Создать ключ"

        for (int i = 0; i < registered; ++i) {
            QVERIFY(workflow::register_client(twin.folder(), session, typed[static_cast<std::size_t>(i)]).succeeded());
            workflow::refresh(twin.folder(), session);
        }
        QCOMPARE(files_of(t), twin.snapshot());
        QVERIFY(files_of(t) != before);
    }

    // The folder changed between the preview and the confirm: the window shows the new plan and writes nothing
    // until asked again.
    void a_preview_gone_stale_is_shown_again() {
        TempFolder t, outside;
        lay_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        outside.write("contacts.csv", contact_file("csv").first);
        const QString file = native(outside, "contacts.csv");
        auto* w = import_from(form.get(), answers, file);
        QVERIFY(w);
        child<QLineEdit>(form.get(), windows::object_names::main_form::kClientBoxes[0])->setText("beta");
        click(form.get(), windows::object_names::main_form::kCreateKeyButton);
        QCOMPARE(messages.texts, QStringList{"Файл clients\\key2_2.lvk готов к отправке"});
        const Files before = files_of(t);

        click(w, names::kImportButton);
        QCOMPARE(messages.texts.size(), 2);
        QVERIFY2(messages.texts[1].startsWith("Файлы рабочей папки изменились после просмотра, и импорт из файла " +
                                              file + " теперь дал бы другой результат. Ничего не записано."),
                 qPrintable(messages.texts[1]));
        QCOMPARE(files_of(t), before);
        QCOMPARE(cell(w, 0, Column::Outcome), QString("Будет зарегистрирован: clients\\key2_3.lvk"));
        QCOMPARE(cell(w, 7, Column::Note), QString("Имя «beta» уже есть в базе клиентов: введите другое имя"));

        click(w, names::kImportButton);
        QCOMPARE(messages.texts.size(), 2);
        QCOMPARE(summary(w), QString("Зарегистрировано: 2, отказано: 6."));
        QVERIFY(t.exists("clients/key2_4.lvk") && !t.exists("clients/key2_5.lvk"));
    }

    // A file refused as a whole is told naming it; no window opens and nothing is written.
    void a_file_that_cannot_be_read_is_named_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no such file
        QTest::addColumn<QString>("said");     // {file} stands for the file's path
        QTest::newRow("no such file") << QByteArray() << "Не удалось открыть файл {file}: No such file or directory";
        QTest::newRow("blank lines only")
            << QByteArray("\r\n\r\n") << "Файл {file} не прочитан: в нём нет ни одного контакта";
        QTest::newRow("declared UTF-8, but not") << QByteArray("\xEF\xBB\xBFName\r\nbad\xFF\r\n")
                                                 << "Файл {file} не прочитан: строка 2: файл помечен как UTF-8, но "
                                                    "содержит недопустимые байты";
        QTest::newRow("nothing but a byte-order mark")
            << QByteArray("\xFF\xFE", 2) << "Файл {file} не прочитан: в нём нет ни одного контакта";
        QTest::newRow("a card never closed") << QByteArray("BEGIN:VCARD\r\nFN:a\r\n")
                                             << "Файл {file} не прочитан: строка 1: карточка не закрыта строкой "
                                                "END:VCARD";
        QTest::newRow("too large") << QByteArray("large") << "Файл {file} не прочитан: он больше 64 МБ";
    }
    void a_file_that_cannot_be_read_is_named() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        TempFolder t, outside;
        lay_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        const QString file = native(outside, "contacts.csv");
        if (bytes == "large") {
            outside.write("contacts.csv", "Name\r\n");
            std::filesystem::resize_file(outside.native("contacts.csv"), (64u << 20) + 1);
        } else if (!bytes.isEmpty()) {
            outside.write("contacts.csv", bytes.toStdString());
        }
        const Files before = files_of(t);
        QVERIFY(!import_from(form.get(), answers, file));
        QCOMPARE(messages.texts, QStringList{QString(said).replace("{file}", file)});
        QCOMPARE(files_of(t), before);
    }

    void without_a_level_no_file_is_asked_for() {
        TempFolder t;
        Messages messages;
        Answering answers;
        const auto form = started(t);
        press_ctrl_i(form.get());
        QCOMPARE(messages.texts, QStringList{"Нет ни одного уровня: в папке keys нет файлов уровней"});
        QVERIFY(answers.asked.isEmpty());
        QVERIFY(!form->import_window());
    }

    // A file without a header: the window shows its columns with their first values, says the member has to tell
    // what they are, and imports nothing until then; a choice reads the file again with it.
    void the_member_says_what_the_columns_are() {
        TempFolder t, outside;
        lay_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        outside.write("plain.csv", "Ravi Menon,ravi@mail.example,5550100\r\nAnn Lee,ann@mail.example,5550101\r\n");
        auto* w = import_from(form.get(), answers, native(outside, "plain.csv"));
        QVERIFY(w);
        auto* columns = child<QWidget>(w, names::kColumns);
        QVERIFY(columns->isVisible());
        auto* header_row = child<QCheckBox>(w, names::kHeaderRow);
        QVERIFY2(!header_row->isChecked(), "an address in the first line: it is a contact");
        auto* table = child<QTableWidget>(w, names::kColumnTable);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 2)->text(), QString("Ravi Menon, Ann Lee"));
        QCOMPARE(child<QLabel>(w, names::kReading)
                     ->text()
                     .contains("В первой строке файла нет ни одного известного столбца: укажите, что в каждом столбце"),
                 true);
        QVERIFY(!child<QPushButton>(w, names::kImportButton)->isEnabled());
        QVERIFY(summary(w).endsWith("Сначала укажите, что в каждом столбце файла."));
        // The addresses as the window guesses, until the member says.
        QCOMPARE(cell(w, 0, Column::Email1), QString("ravi@mail.example"));
        QCOMPARE(cell(w, 0, Column::Name), QString());

        const auto choose = [&](int row, const QString& words) {
            auto* use = qobject_cast<QComboBox*>(table->cellWidget(row, 3));
            QVERIFY(use);
            const int at = use->findText(words);
            QVERIFY(at >= 0);
            use->setCurrentIndex(at);
            emit use->activated(at);
        };
        choose(0, "Имя");
        choose(2, "ICQ");
        QCOMPARE(cell(w, 0, Column::Name), QString("Ravi Menon"));
        QCOMPARE(cell(w, 1, Column::ICQ), QString("5550101"));
        QCOMPARE(cell(w, 0, Column::Outcome), QString("Будет зарегистрирован: clients\\key2_2.lvk"));
        QVERIFY(child<QLabel>(w, names::kReading)->isHidden());
        QVERIFY(child<QPushButton>(w, names::kImportButton)->isEnabled());

        // The first line as a header: one contact fewer, the header named in its row.
        header_row->click();
        QCOMPARE(w->model().rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QString("Ravi Menon"));
        header_row->click();
        QCOMPARE(w->model().rowCount(), 2);

        click(w, names::kImportButton);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
        QCOMPARE(summary(w), QString("Зарегистрировано: 2, отказано: 0."));
        QVERIFY(t.exists("clients/key2_3.lvk"));
    }

    // Every e-mail the card has no room for is named on its contact's line and in the details under the table;
    // the card properties no field takes are listed.
    void a_dropped_email_is_named() {
        TempFolder t, outside;
        lay_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        outside.write("cards.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:three.mails\r\nTEL:+1 555 0100\r\n"
                                   "EMAIL:home@mail.example\r\nEMAIL;TYPE=pref:work@mail.example\r\n"
                                   "EMAIL:old@mail.example\r\nEND:VCARD\r\n");
        auto* w = import_from(form.get(), answers, native(outside, "cards.vcf"));
        QVERIFY(w);
        QVERIFY2(child<QWidget>(w, names::kColumns)->isHidden(), "a vCard has no columns");
        QCOMPARE(child<QLabel>(w, names::kLeftOut)->text(), QString("Не используются свойства карточек: TEL (1)"));
        QCOMPARE(cell(w, 0, Column::Email1), QString("work@mail.example")); // the preferred one first
        QCOMPARE(cell(w, 0, Column::Email2), QString("home@mail.example"));
        const QString dropped = "E-mail old@mail.example не будет сохранён: в карточке только два поля E-mail";
        QCOMPARE(cell(w, 0, Column::Note), dropped);
        QCOMPARE(child<QLabel>(w, names::kDetails)->text(),
                 "Контакт 1, строка 1: three.mails — Будет зарегистрирован: clients\\key2_2.lvk.\n" + dropped);
        QVERIFY(messages.texts.isEmpty());
    }

    // The offers of a name from the e-mail and of the cut of a long name are applied only when their box is
    // checked, and the import then registers what the plan showed.
    void the_offers_apply_when_checked() {
        TempFolder t, outside;
        lay_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        outside.write("offers.csv",
                      "Name,E-mail\r\n,solo@mail.example\r\nA name far longer than twenty,x@mail.example\r\n");
        auto* w = import_from(form.get(), answers, native(outside, "offers.csv"));
        QVERIFY(w);
        auto* from_email = child<QCheckBox>(w, names::kNameFromEmail);
        auto* cut = child<QCheckBox>(w, names::kCutLongNames);
        QCOMPARE(from_email->text(), QString("Взять имя из e-mail у контактов без имени: 1"));
        QCOMPARE(cut->text(), QString("Обрезать имена длиннее 20 символов: 1"));
        QVERIFY(from_email->isEnabled() && !from_email->isChecked());
        QCOMPARE(w->model().plan().registering(), 0);
        from_email->click();
        QCOMPARE(cell(w, 0, Column::Name), QString("solo"));
        QCOMPARE(cell(w, 0, Column::Note), QString("Имя «solo» взято из e-mail"));
        cut->click();
        QCOMPARE(cell(w, 1, Column::Name), QString("A name far longer th"));
        QCOMPARE(w->model().plan().registering(), 2);
        click(w, names::kImportButton);
        QCOMPARE(summary(w), QString("Зарегистрировано: 2, отказано: 0."));
        QVERIFY(!from_email->isEnabled() && !cut->isEnabled());
    }

    // The file dialog starts in the working folder the first time, then in the folder the last file came from.
    void the_file_dialog_starts_where_the_last_file_was() {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Ladderwise", "Ladderwise").remove("import");
        TempFolder t, outside;
        lay_folder(t);
        Messages messages;
        Answering answers;
        const auto form = started(t);
        outside.write("contacts.csv", contact_file("csv").first);
        QVERIFY(import_from(form.get(), answers, native(outside, "contacts.csv")));
        form->import_window()->close();
        QTRY_VERIFY(!form->import_window());
        QVERIFY(import_from(form.get(), answers, native(outside, "contacts.csv")));
        QCOMPARE(answers.start_folders.size(), 2);
        QCOMPARE(QDir(answers.start_folders[0]).canonicalPath(),
                 QDir(QString::fromStdString(t.folder().root().string())).canonicalPath());
        QCOMPARE(QDir(answers.start_folders[1]).canonicalPath(),
                 QDir(QString::fromStdString(outside.folder().root().string())).canonicalPath());
    }
};

QTEST_MAIN(ImportWindowTest)
#include "import_window_test.moc"
