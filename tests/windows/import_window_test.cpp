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
#include <QComboBox>
#include <QLabel>
#include <QProgressDialog>
#include <QTableView>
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
// and clients\key2_1.lvk is its package.
struct Contact {
    std::string name;
    std::string email;
    std::string other;
    QString outcome;
    QString note;
};

const std::string kLongOther(60, 'o');
const std::string kLongEmail = std::string(22, 'm') + "@mail.org"; // 31 characters
const QString kTaken = "Введите другое имя";

const std::vector<Contact> kContacts = {
    {"alpha", "alpha@mail.example", "", "Будет зарегистрирован: clients\\key2_2.lvk", ""},
    {"", "nobody@mail.example", "", "Отказ", "Введите имя"},
    {"Мария", "maria@mail.example", "", "Отказ",
     "Использованы недопустимые символы. Для ввода используйте только латинские буквы и цифры"},
    {"taken", "t@mail.example", "", "Отказ", kTaken},
    {"alpha", "again@mail.example", "", "Отказ", kTaken}, // earlier in the same file
    {"longnote", "ln@mail.example", kLongOther, "Будет зарегистрирован: clients\\key2_3.lvk",
     "Текст поля «Дополнительно» обрезан до 50 символов"},
    {"longmail", kLongEmail, "", "Отказ", "Текст поля «Первый E-mail» длиннее 30 символов"},
    {"beta", "beta@mail.example", "", "Будет зарегистрирован: clients\\key2_4.lvk", ""},
};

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
            QCOMPARE(cell(w, row, Column::Note), kContacts[i].note);
        }
        QCOMPARE(cell(w, 5, Column::Other), QString::fromStdString(kLongOther.substr(0, 50))); // as it will be kept
        QVERIFY2(summary(w).startsWith("Контактов в файле: 8. Будет зарегистрировано: 3, отказано: 5."),
                 qPrintable(summary(w)));
        QVERIFY(child<QPushButton>(w, names::kImportButton)->isEnabled());

        // Another level: the same contacts planned there.
        choose_level(w, 0);
        QCOMPARE(cell(w, 0, Column::Outcome), QString("Будет зарегистрирован: clients\\key1_1.lvk"));
        QCOMPARE(cell(w, 3, Column::Note), kTaken); // the base holds the names of every level
        QCOMPARE(cell(w, 7, Column::Outcome), QString("Будет зарегистрирован: clients\\key1_3.lvk"));
        // The picked contact whole, below the table.
        child<QTableView>(w, names::kTable)->selectRow(6);
        QCOMPARE(child<QLabel>(w, names::kDetails)->text(),
                 QString("Контакт 7, строка %1: longmail — Отказ. Текст поля «Первый E-mail» длиннее 30 символов")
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
            // The first call of the file layer in the second registration: counted on a copy of the folder.
            TempFolder probe;
            for (const auto& [name, bytes] : before) {
                bytes == "<dir>" ? probe.make_dirs(name) : probe.write(name, bytes);
            }
            int calls = 0;
            {
                const records::fault::Armed counting(0, 0);
                workflow::plan_import(probe.folder(), 2, w->model().contacts());
                workflow::register_client(probe.folder(), session, typed[0]);
                calls = records::fault::calls();
            }
            failing.emplace(calls + 1, EIO);
        }
        click(w, names::kImportButton);
        failing.reset();
        if (how == "fail") {
            QCOMPARE(messages.texts.size(), 1);
            // The registration first looks the base up; the import stops there, naming the file and the reason.
            QCOMPARE(messages.texts[0], QString("Не удалось проверить наличие файла base.lvk: Input/output error"));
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
        QCOMPARE(cell(w, 1, Column::Note), how == "stop" ? QString() : QString("Введите имя"));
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
        QCOMPARE(cell(w, 7, Column::Note), kTaken);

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
        QTest::newRow("no name column") << QByteArray("Email,Phone\r\na@b.example,1\r\n")
                                        << "Файл {file} не прочитан: строка 1: в заголовке нет столбца с именем (Name, "
                                           "Имя, Display Name, Full Name "
                                           "или First Name и Last Name)";
        QTest::newRow("declared UTF-8, but not") << QByteArray("\xEF\xBB\xBFName\r\nbad\xFF\r\n")
                                                 << "Файл {file} не прочитан: строка 2: файл помечен как UTF-8, но "
                                                    "содержит недопустимые байты";
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFEN\0a\0m\0e\0", 10)
                                << "Файл {file} не прочитан: он в кодировке UTF-16; сохраните его в UTF-8";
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
};

QTEST_MAIN(ImportWindowTest)
#include "import_window_test.moc"
