// The windows in both languages: Qt's own texts following the program's language, the program's texts from the
// translation compiled in with no window text left out of it, the member's choice in the tools window, and files
// written the same, byte for byte, whatever the language.
#include "every_window.h"
#include "service_support.h"
#include "window_test_support.h"

#include "windows/language.h"
#include "windows/language_settings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace testing_support;
using namespace window_testing;
using catalogue::Language;
namespace names = windows::object_names;

namespace {

// What the entry boxes' context menu says, shortcuts left out.
QStringList context_menu_of(QWidget* box) {
    std::unique_ptr<QMenu> menu;
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        menu.reset(line->createStandardContextMenu());
    } else {
        menu.reset(qobject_cast<QPlainTextEdit*>(box)->createStandardContextMenu());
    }
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section('\t', 0, 0);
        }
    }
    return texts;
}

void add_model_headings(const QAbstractItemModel* model, QStringList& texts) {
    for (int c = 0; c < model->columnCount(); ++c) {
        texts << model->headerData(c, Qt::Horizontal).toString();
    }
}

void add_tree(const QTreeWidgetItem* item, QStringList& texts) {
    for (int c = 0; c < item->columnCount(); ++c) {
        texts << item->text(c) << item->toolTip(c);
    }
    for (int i = 0; i < item->childCount(); ++i) {
        add_tree(item->child(i), texts);
    }
}

// Every text a window shows of its own: its title, captions, buttons, check boxes, placeholders, tool tips,
// accessible names, list items, the headings of tables and trees, the texts of charts; and what its text boxes
// and trees hold, which is the program's words around the folder's data.
QStringList shown_texts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->window() != window) {
            continue; // a window of its own, looked at by itself
        }
        texts << w->toolTip() << w->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            texts << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            texts << button->text();
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            texts << line->placeholderText();
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            texts << edit->placeholderText() << edit->toPlainText();
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                texts << list->itemText(i);
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            add_tree(tree->headerItem(), texts);
            add_tree(tree->invisibleRootItem(), texts);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            add_model_headings(view->model(), texts);
            for (int r = 0; r < view->model()->rowCount(); ++r) {
                texts << view->model()->headerData(r, Qt::Vertical).toString();
            }
        } else if (auto* chart_view = qobject_cast<QChartView*>(w)) {
            const QChart* chart = chart_view->chart();
            texts << chart->title();
            for (const QAbstractAxis* axis : chart->axes()) {
                texts << axis->titleText();
                if (auto* categories = qobject_cast<QBarCategoryAxis*>(const_cast<QAbstractAxis*>(axis))) {
                    texts << categories->categories();
                }
            }
            for (const QAbstractSeries* series : chart->series()) {
                texts << series->name();
                if (const auto* bars = qobject_cast<const QBarSeries*>(series)) {
                    for (const QBarSet* set : bars->barSets()) {
                        texts << set->label();
                    }
                }
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

bool has_cyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

    PrivateUserFolders user_;

private slots:
    void cleanup() { windows::install_language(Language::Russian); }

    // The boxes' context menus, the standard buttons, the file and print dialogs: Russian in a Russian program,
    // English in an English one; the message box's OK is "OK" in both.
    void qt_texts_follow_the_program() {
        const struct {
            Language language;
            QStringList menu;
            QString cancel;
            QString look_in;
            QString preview;
        } cases[] = {
            {Language::Russian,
             {"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать", "В&ставить", "Удалить",
              "Выделить всё"},
             "Отмена",
             "Перейти к:",
             "Просмотр печати"},
            {Language::English,
             {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"},
             "Cancel",
             "Look in:",
             "Print Preview"},
        };
        for (const auto& c : cases) {
            QVERIFY2(windows::install_language(c.language),
                     qPrintable("no translation of Qt's own: " + windows::qt_translation_file(c.language)));
            QCOMPARE(windows::program_language(), c.language);
            QLineEdit line;
            QCOMPARE(context_menu_of(&line), c.menu);
            QPlainTextEdit text;
            QCOMPARE(context_menu_of(&text), c.menu);
            QDialogButtonBox buttons(QDialogButtonBox::Cancel);
            QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), c.cancel);
            QMessageBox box(QMessageBox::NoIcon, windows::kCaption, "text", QMessageBox::Ok);
            QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("OK"));
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            QCOMPARE(child<QLabel>(&dialog, "lookInLabel")->text(), c.look_in);
            QPrinter printer;
            QPrintPreviewDialog preview(&printer);
            QCOMPARE(preview.windowTitle(), c.preview);
        }
    }

    // The main window's own texts: the sources' Russian, or the English of the translation compiled in; and the
    // core's messages in the same language.
    void the_program_speaks_the_language_installed() {
        QVERIFY(QFile::exists(":/i18n/ladderwise_en.qm"));
        const struct {
            Language language;
            QString create_key;
            QString level_one;
            QString heading;
            QString message;
        } cases[] = {
            {Language::Russian, "Создать ключ", "1 уровень ", "Создание ключа ", "Введите имя"},
            {Language::English, "Create key", "Level 1", "New key ", "Enter a name"},
        };
        for (const auto& c : cases) {
            QVERIFY(windows::install_language(c.language));
            TempFolder t;
            t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
            Messages messages;
            const auto form = started(t);
            QCOMPARE(child<QPushButton>(form.get(), names::main_form::kCreateKeyButton)->text(), c.create_key);
            QCOMPARE(child<QPushButton>(form.get(), names::main_form::kLevelButtons[0])->text(), c.level_one);
            QCOMPARE(child<QLabel>(form.get(), names::main_form::kKeyHeading)->text(), c.heading);
            click(form.get(), names::main_form::kCreateKeyButton);
            QCOMPARE(messages.texts, QStringList{c.message});
        }
    }

    // A text of a window that did not go through the translation shows up as Russian in the English program.
    void no_window_text_is_left_russian_in_english() {
        QVERIFY(windows::install_language(Language::English));
        TempFolder t;
        write_busy_folder(t);
        const EveryWindow all = open_every_window(t);
        for (QWidget* window : all.windows) {
            for (const QString& text : shown_texts(window)) {
                // The languages of the choice are named in their own words.
                if (text != "Русский") {
                    QVERIFY2(!has_cyrillic(text), qPrintable(window->objectName() + ": " + text));
                }
            }
        }
        // And the same windows in Russian show no English of the translation.
        windows::install_language(Language::Russian);
        TempFolder ru;
        write_busy_folder(ru);
        const EveryWindow russian = open_every_window(ru);
        for (QWidget* window : russian.windows) {
            const QStringList texts = shown_texts(window);
            for (const char* english : {"Create key", "Client base", "Check again", "Level 1", "Tools"}) {
                QVERIFY2(!texts.contains(english), qPrintable(window->objectName() + ": " + english));
            }
        }
    }

    // The choice in the tools window is remembered in the user's settings and decides the next start's language
    // over --lang; "automatic" gives the decision back.
    void the_member_chooses_in_the_tools_window() {
        qunsetenv("LADDERWISE_LANG");
        windows::choose_language(std::nullopt);
        TempFolder t;
        const auto form = started(t);
        click(form.get(), names::main_form::kServiceButton);
        auto* tools = form->tools_window();
        auto* list = child<QComboBox>(tools, names::tools::kLanguage);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->itemText(1), QString("Русский"));
        QCOMPARE(list->itemText(2), QString("English"));
        QCOMPARE(child<QLabel>(tools, names::tools::kLanguageNote)->text(),
                 QString("Язык сменится при следующем запуске"));
        QCOMPARE(windows::starting_language("ru"), Language::Russian);

        list->setCurrentIndex(2);
        emit list->activated(2);
        QCOMPARE(windows::chosen_language(), std::optional(Language::English));
        QCOMPARE(windows::starting_language("ru"), Language::English);
        // The window goes on in the language it started in.
        QCOMPARE(child<QPushButton>(form.get(), names::main_form::kCreateKeyButton)->text(), QString("Создать ключ"));
        // A tools window made afresh shows the choice.
        tools->close();
        QTRY_VERIFY(!form->tools_window());
        click(form.get(), names::main_form::kServiceButton);
        QCOMPARE(child<QComboBox>(form->tools_window(), names::tools::kLanguage)->currentIndex(), 2);

        auto* again = child<QComboBox>(form->tools_window(), names::tools::kLanguage);
        again->setCurrentIndex(0);
        emit again->activated(0);
        QCOMPARE(windows::chosen_language(), std::nullopt);
        QCOMPARE(windows::starting_language("ru"), Language::Russian);
        qputenv("LADDERWISE_LANG", "en");
        QCOMPARE(windows::starting_language(""), Language::English);
        QCOMPARE(windows::starting_language("ru"), Language::Russian);
        qunsetenv("LADDERWISE_LANG");
    }

    // The start's decision in a process of its own, whose locale Qt reads from its environment: the member's
    // choice, --lang, LADDERWISE_LANG, the system's languages, and Russian under the C and POSIX locales.
    void the_start_takes_the_first_source_that_decides_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("c") << QStringList{"LANG=C"} << ""
                           << ""
                           << "ru";
        QTest::newRow("c_utf8") << QStringList{"LANG=C.UTF-8"} << ""
                                << ""
                                << "ru";
        QTest::newRow("posix") << QStringList{"LC_ALL=POSIX", "LANG=en_US.UTF-8"} << ""
                               << ""
                               << "ru";
        QTest::newRow("c_with_language") << QStringList{"LANG=C", "LANGUAGE=en"} << ""
                                         << ""
                                         << "ru";
        QTest::newRow("english_system") << QStringList{"LANG=en_US.UTF-8"} << ""
                                        << ""
                                        << "en";
        QTest::newRow("russian_system") << QStringList{"LANG=ru_RU.UTF-8"} << ""
                                        << ""
                                        << "ru";
        QTest::newRow("german_system") << QStringList{"LANG=de_DE.UTF-8"} << ""
                                       << ""
                                       << "ru";
        QTest::newRow("german_then_english") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de:en"} << ""
                                             << ""
                                             << "en";
        QTest::newRow("variable_over_system") << QStringList{"LANG=ru_RU.UTF-8", "LADDERWISE_LANG=en"} << ""
                                              << ""
                                              << "en";
        QTest::newRow("option_over_variable") << QStringList{"LANG=en_US.UTF-8", "LADDERWISE_LANG=en"} << "ru"
                                              << ""
                                              << "ru";
        QTest::newRow("choice_over_option") << QStringList{"LANG=C", "LADDERWISE_LANG=ru"} << "ru"
                                            << "en"
                                            << "en";
    }

    void the_start_takes_the_first_source_that_decides() {
        QFETCH(QStringList, environment);
        QFETCH(QString, option);
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        QTemporaryDir home;
        if (!chosen.isEmpty()) {
            QSettings settings(home.filePath("config/Ladderwise/Ladderwise.conf"), QSettings::IniFormat);
            settings.setValue("language/chosen", chosen);
        }
        QProcess probe;
        probe.setEnvironment(QStringList{"HOME=" + home.path(), "XDG_CONFIG_HOME=" + home.filePath("config")} +
                             environment);
        probe.start(LADDERWISE_LANGUAGE_PROBE, option.isEmpty() ? QStringList() : QStringList{option});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), expected);
    }

    // Drives the main window over twin folders, once in each language: registrations, the order of the next
    // level with its Russian labels, the own contacts saved, exports; every file is the same, byte for byte.
    void files_are_the_same_in_both_languages() {
        QMap<Language, std::map<std::string, std::string>> folders;
        for (const Language language : {Language::Russian, Language::English}) {
            QVERIFY(windows::install_language(language));
            TempFolder t;
            t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
            Messages messages;
            const auto form = started(t);
            for (const char* name : {"anna", "boris", "clara"}) {
                child<QLineEdit>(form.get(), names::main_form::kClientBoxes[0])->setText(name);
                child<QLineEdit>(form.get(), names::main_form::kClientBoxes[1])
                    ->setText(QString(name) + "@example.org");
                child<QPlainTextEdit>(form.get(), names::main_form::kClientBoxes[5])->setPlainText("note\ntwo");
                click(form.get(), names::main_form::kCreateKeyButton);
            }
            // Back from another of the program's windows: the check whether the next level may be ordered.
            form->focus_changed(windows::FocusKind::ProgramWindow);
            form->focus_changed(windows::FocusKind::MainWindow);
            click(form.get(), names::main_form::kOrderLevelButton);
            const QString order = language == Language::Russian ? "Контакты записаны в файл level2.txt"
                                                                : "The contacts were written to the file level2.txt";
            QVERIFY2(messages.texts.contains(order), qPrintable(messages.texts.join('\n')));
            click(form.get(), names::main_form::kEditOwnButton);
            child<QPlainTextEdit>(form->edit_contacts(), names::own_contacts::kBoxes[5])->setPlainText("own note");
            click(form->edit_contacts(), names::own_contacts::kOkButton);
            auto* search = form->open_client_search();
            QVERIFY(search->export_to(QString::fromStdString(t.native("clients.csv").string()),
                                      exchange::ExportFormat::CsvExcel, false));
            QVERIFY(search->export_to(QString::fromStdString(t.native("clients.vcf").string()),
                                      exchange::ExportFormat::VCard, false));
            form->close();
            folders[language] = t.snapshot();
        }
        const auto& russian = folders[Language::Russian];
        const auto& english = folders[Language::English];
        for (const char* file : {"level2.txt", "base.lvk", "clients/key1_1.lvk", "clients/key1_3.lvk", "keys/key1.lvk",
                                 "clients.csv", "clients.vcf"}) {
            QVERIFY2(russian.contains(file), file);
        }
        QVERIFY(russian.at("level2.txt").find("\xC8\xEC\xFF/\xEB\xEE\xE3\xE8\xED") != std::string::npos); // Имя/логин
        QCOMPARE(english.size(), russian.size());
        for (const auto& [file, bytes] : russian) {
            QVERIFY2(english.contains(file), file.c_str());
            QVERIFY2(english.at(file) == bytes, file.c_str());
        }
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
