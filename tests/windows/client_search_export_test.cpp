#include "file_size_limit.h"
#include "search_fixture.h"
#include "tests/exchange/python_check.h"
#include "window_test_support.h"

#include "windows/client_search.h"
#include "windows/client_table_model.h"

#include "exchange/client_rows.h"
#include "exchange/export_format.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

using namespace testing_support;
using namespace window_testing;
using namespace search_testing;
using exchange::ExportFormat;

// Lets QVariant carry the format through the columns of the test data; it has to stand outside any
// namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ExportFormat)

namespace {

// The fixture and two cards a spreadsheet would take for formulas.
std::vector<SampleClient> export_clients() {
    auto list = clients();
    // Lands at index 7, after the seven of the fixture. Its texts begin with =, -, @ and +,
    // characters that can make a spreadsheet read a cell as a formula.
    list.push_back({4, {"=SUM(A1)", "-minus@example.org", "", "", "@wm", "+7 999"}, "clients\\key4_1.lvk"});
    return list;
}

// The clients as a Python list of [level, six texts, package], in the given order of the fixture.
std::string expected_rows(const std::vector<SampleClient>& list, const std::vector<int>& order) {
    std::string out = "[";
    for (const int i : order) {
        const auto& c = list[static_cast<std::size_t>(i)];
        // The level goes in as text like the other fields, since Python's csv module hands back
        // strings.
        out += "[" + exchange_testing::py(std::to_string(c.level));
        for (const auto& text : c.texts) {
            out += ", " + exchange_testing::py(text);
        }
        // Python accepts a comma after the last element, so the last row needs no case of its own.
        out += ", " + exchange_testing::py(c.package) + "],\n";
    }
    return out + "]";
}

// A check of tests/windows/python run on the file, after the given lines.
exchange_testing::PythonRun run_check(const char* script, const TempFolder& t, const std::string& before,
                                      const std::string& file) {
    std::ifstream in(std::string(LADDERWISE_PYTHON_CHECKS) + "/" + script, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A script that cannot be opened also reads as empty. Without this check Python would run the
    // given lines alone, test nothing and end with success.
    if (text.empty()) {
        return {-1, std::string("no script ") + script};
    }
    return exchange_testing::run_python(t, before + "\n" + text, file);
}

QString native(const TempFolder& t, const std::string& name) {
    return QString::fromStdString(t.native(name).string());
}

std::string file_names(const TempFolder& t) {
    std::string names;
    for (const auto& [name, bytes] : t.snapshot()) {
        names += name + " ";
    }
    return names;
}

// Answers the next save dialog of the window with the filter and the name typed.
void answer_dialog(const char* name, const QString& filter, const QString& path) {
    // Queued, not run: the caller goes on to choose_export(), which blocks in the dialog's own
    // event loop, and that loop runs this. It must therefore be set up before the dialog opens.
    // The capture is by value because this function has returned by then.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QString(name));
        // Picked from the list with the keyboard, as the member picks it.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        QVERIFY(types);
        const int at = types->findText(filter);
        QVERIFY(at >= 0);
        // One key press per step towards the wanted entry, so the dialog sees the change as it
        // would from a user.
        while (types->currentIndex() != at) {
            QTest::keyClick(types, types->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
        }
        dialog->selectFile(path);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

class ClientSearchExportTest : public QObject {
    Q_OBJECT

private slots:
    // The file holds what the command line's list writes for the same level and text (the same code), or every
    // client of the base.
    void export_is_the_list_data() {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("shown_only");
        for (const auto format : {ExportFormat::Csv, ExportFormat::CsvExcel, ExportFormat::VCard}) {
            const auto name = exchange::format_name(format);
            QTest::addRow("%s, every client", name.data()) << format << "" << tools::kAllLevels << true;
            QTest::addRow("%s, a search", name.data()) << format << "mail" << tools::kAllLevels << true;
            QTest::addRow("%s, a level", name.data()) << format << "" << 2 << true;
            QTest::addRow("%s, a search at a level", name.data()) << format << "anna" << 7 << true;
            QTest::addRow("%s, no match", name.data()) << format << "qzx" << tools::kAllLevels << true;
            // The window still shows a search at level 7, but the file must hold the whole base,
            // so the level and the text must be ignored.
            QTest::addRow("%s, a search but all asked for", name.data()) << format << "anna" << 7 << false;
        }
    }
    void export_is_the_list() {
        QFETCH(ExportFormat, format);
        QFETCH(QString, query);
        QFETCH(int, level);
        QFETCH(bool, shown_only);
        TempFolder t;
        exchange_testing::write_base(t, export_clients());
        auto w = opened(t);
        // The box has all levels at index 0 and level n at index n.
        child<QComboBox>(w.get(), "SearchLevel")->setCurrentIndex(level == tools::kAllLevels ? 0 : level);
        type_query(w.get(), query);
        // The extension matches no format, so the format can come just from the argument.
        QVERIFY(w->export_to(native(t, "out.x"), format, shown_only));
        const auto listed =
            exchange::read_client_rows(records::ClientBase::open(t.folder()), shown_only ? level : tools::kAllLevels,
                                       shown_only ? query.toStdString() : std::string());
        QCOMPARE(t.read("out.x"), exchange::write_export(listed.rows, format));
        QCOMPARE(child<QLabel>(w.get(), "SearchStatus")->text(),
                 QString("Записано клиентов: %1, файл %2").arg(listed.rows.size()).arg(native(t, "out.x")));
    }

    void csv_read_back_by_pythons_csv_module() {
        TempFolder t;
        const auto list = export_clients();
        exchange_testing::write_base(t, list);
        auto w = opened(t);
        // In the order shown: sorted by name.
        QHeaderView* header = table(w.get())->horizontalHeader();
        header->setSortIndicator(windows::ClientTableModel::Name, Qt::AscendingOrder);
        // Indexes into the list in the order of the names regardless of Latin case: "=SUM(A1)",
        // the two "anna" in stored order, "boris", "ivan.petrov", "IVANOVA" ('.' sorts before
        // 'o'), "Olga", then the Cyrillic name.
        const std::vector<int> by_name = {7, 4, 6, 2, 0, 5, 1, 3};
        QVERIFY(w->export_to(native(t, "plain.csv"), ExportFormat::Csv, true));
        QVERIFY(w->export_to(native(t, "excel.csv"), ExportFormat::CsvExcel, true));

        const auto plain =
            run_check("read_csv.py", t, "excel = False\nexpected = " + expected_rows(list, by_name), "plain.csv");
        QVERIFY2(plain.status == 0, plain.output.c_str());
        const auto excel =
            run_check("read_csv.py", t, "excel = True\nexpected = " + expected_rows(list, by_name), "excel.csv");
        QVERIFY2(excel.status == 0, excel.output.c_str());
    }

    void vcard_read_back_by_vobject() {
        TempFolder t;
        const auto list = export_clients();
        exchange_testing::write_base(t, list);
        auto w = opened(t);
        type_query(w.get(), "anna");
        QVERIFY(w->export_to(native(t, "anna.vcf"), ExportFormat::VCard, true));
        // Indexes 4 and 6 are the two clients named "anna", in stored order.
        const auto run = run_check("read_vcard.py", t, "expected = " + expected_rows(list, {4, 6}), "anna.vcf");
        QVERIFY2(run.status == 0, run.output.c_str());
    }

    void save_dialog_picks_the_format_and_the_name() {
        TempFolder t;
        exchange_testing::write_base(t, export_clients());
        auto w = opened(t);
        const QString excel = windows_label(ExportFormat::CsvExcel);
        answer_dialog("ExportDialog", excel, native(t, "picked"));
        w->choose_export();
        // The name was given without an extension; the chosen format adds it.
        QVERIFY2(t.exists("picked.csv"), file_names(t).c_str());
        // The Excel variant starts with the UTF-8 byte order mark and separates fields with
        // semicolons.
        QVERIFY(t.read("picked.csv").starts_with("\xEF\xBB\xBFLevel;Name;"));

        answer_dialog("ExportDialog", windows_label(ExportFormat::VCard), native(t, "cards"));
        w->choose_export();
        QVERIFY2(t.exists("cards.vcf"), file_names(t).c_str());
        QVERIFY(t.read("cards.vcf").starts_with("BEGIN:VCARD\r\n"));

        // Everything asked for while a search narrows the table.
        type_query(w.get(), "anna");
        child<QCheckBox>(w.get(), "ExportShownOnly")->setChecked(false);
        answer_dialog("ExportDialog", windows_label(ExportFormat::Csv), native(t, "all.csv"));
        w->choose_export();
        QCOMPARE(t.read("all.csv"),
                 exchange::write_export(exchange::read_client_rows(records::ClientBase::open(t.folder())).rows,
                                        ExportFormat::Csv));
    }

    void failures_leave_the_target_as_it_was_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("size_limit");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("start");
        QTest::newRow("a folder that does not exist") << "missing/out.csv" << false << ""
                                                      << "Не удалось";
        QTest::newRow("a folder in the target's place") << "taken" << false << ""
                                                        << "На месте файла";
        QTest::newRow("the disk full while writing") << "old.csv" << true << "File too large"
                                                     << "Не удалось";
    }
    void failures_leave_the_target_as_it_was() {
        QFETCH(QString, target);
        QFETCH(bool, size_limit);
        QFETCH(QString, reason);
        QFETCH(QString, start);
        TempFolder t;
        exchange_testing::write_base(t, export_clients());
        t.write("old.csv", "the old export\r\n");
        t.make_dirs("taken");
        Messages messages;
        auto w = opened(t);
        const auto before = t.snapshot();
        bool written = true;
        {
            std::optional<FileSizeLimit> limit;
            if (size_limit) {
                limit.emplace(100);
            }
            written = w->export_to(native(t, target.toStdString()), ExportFormat::Csv, true);
        }
        QVERIFY(!written);
        QCOMPARE(t.snapshot(), before); // the old file whole, nothing left beside it
        QCOMPARE(messages.texts.size(), 1);
        const QString path = QDir::toNativeSeparators(native(t, target.toStdString()));
        QVERIFY2(messages.texts[0].contains(path), qPrintable(messages.texts[0]));
        QVERIFY2(messages.texts[0].contains(reason), qPrintable(messages.texts[0]));
        QVERIFY2(messages.texts[0].startsWith(start), qPrintable(messages.texts[0]));
        QCOMPARE(child<QLabel>(w.get(), "SearchStatus")->text(), QString());
    }

    void records_left_out_are_told() {
        TempFolder t;
        auto list = export_clients();
        // Level 0 lies outside 1 to 7. The record goes in second place, so the export has to skip
        // it and carry on with those behind it.
        list.insert(list.begin() + 1, {0, {"damaged", "", "", "", "", ""}, ""});
        exchange_testing::write_base(t, list);
        Messages messages;
        auto w = opened(t);
        // Seven clients of the fixture, the one with formula-like texts and the damaged one.
        QCOMPARE(names(w.get()).size(), 9); // the table shows it
        // Leaving a record out does not make the export a failure: the file is written and one
        // message gives the count.
        QVERIFY(w->export_to(native(t, "out.csv"), ExportFormat::Csv, true));
        QCOMPARE(
            messages.texts,
            QStringList{
                QString("В файл %1 не вошли записи базы, уровень которых не от 1 до 7: 1.").arg(native(t, "out.csv"))});
        QVERIFY(t.read("out.csv").find("damaged") == std::string::npos);
    }

private:
    static QString windows_label(ExportFormat format) {
        return QString::fromUtf8(exchange::format_label(format)) + " (*" +
               QString::fromUtf8(exchange::format_extension(format)) + ")";
    }
};

QTEST_MAIN(ClientSearchExportTest)
#include "client_search_export_test.moc"
