// Saves a PNG of every window of the program, driven as a member would: ladderwise-screenshots OUTDIR
// Runs in the current folder, which should be a demo working folder.
#include "windows/appearance.h"
#include "windows/balance_chart.h"
#include "windows/client_search.h"
#include "windows/edit_contacts.h"
#include "windows/health_window.h"
#include "windows/import_window.h"
#include "windows/language.h"
#include "windows/letter_editor.h"
#include "windows/main_form.h"
#include "windows/message_box.h"
#include "windows/my_network.h"
#include "windows/object_names.h"
#include "windows/profit_calc.h"
#include "windows/questions.h"
#include "windows/send_offer.h"
#include "windows/splash_window.h"
#include "windows/statistics.h"
#include "windows/tools_window.h"
#include "windows/your_clients.h"
#include "windows/your_profit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <tuple>

namespace {

namespace names = windows::object_names;

QString out_dir;

void settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

void save(QWidget* window, const QString& name) {
    settle();
    const QString path = QDir(out_dir).filePath(name + ".png");
    if (!window->grab().save(path)) {
        std::cerr << "cannot write " << path.toStdString() << "\n";
    }
}

void click(QWidget* parent, const char* name) {
    parent->findChild<QPushButton*>(name)->click();
}

// The entry box's right-click menu as the screen shows it, over the window it opened from: the menu is a window
// of its own, so it is grabbed from the display (a real one, as under Xvfb) while it is open.
void save_context_menu(QLineEdit* box, const QString& name) {
    box->window()->raise();
    box->setFocus();
    box->setSelection(0, static_cast<int>(box->text().indexOf('@'))); // a part chosen: cutting and copying offered
    QGuiApplication::clipboard()->setText("anna.k");                  // and something to paste
    settle();
    const QPoint at(8, box->height() - 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event); // the menu pops up and stays open
    QWidget* menu = nullptr;
    for (int i = 0; i < 50 && !menu; ++i) {
        settle();
        menu = QApplication::activePopupWidget();
    }
    if (!menu) {
        std::cerr << "no context menu to grab\n";
        return;
    }
    settle();
    // The box with its caption, and the menu below it.
    const QRect field(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect around = field.adjusted(-160, -10, 0, 0).united(menu->frameGeometry()).adjusted(0, 0, 12, 12);
    const QPixmap shot = menu->screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height());
    const QString path = QDir(out_dir).filePath(name + ".png");
    if (!shot.save(path)) {
        std::cerr << "cannot write " << path.toStdString() << "\n";
    }
    menu->close();
    box->deselect();
    settle();
}

// A few things for the check to find, as a folder copied between machines might hold them.
void damage_demo_folder() {
    std::ofstream("level2.txt.tmp~", std::ios::binary) << "an order cut short";
    std::ofstream("base.lvk", std::ios::binary | std::ios::app) << std::string(40, '\0');
    std::filesystem::copy_file("clients/key2_1.lvk", "clients/key2_3.lvk");
}

const auto& client = names::main_form::kClientBoxes;

// Waits for the check and refresh after load, as the member sees the window when they are done.
void finish_loading(windows::MainForm& form) {
    form.start_background_work();
    settle();
    while (form.background_work_running()) {
        settle();
    }
}

void register_client(windows::MainForm& form, int level, const char* name, const char* email, const char* icq) {
    click(&form, names::main_form::kLevelButtons[static_cast<std::size_t>(level - 1)]);
    form.findChild<QLineEdit*>(client[0])->setText(name);
    form.findChild<QLineEdit*>(client[1])->setText(email);
    form.findChild<QLineEdit*>(client[3])->setText(icq);
    click(&form, names::main_form::kCreateKeyButton);
}

void shoot_splash() {
    windows::SplashWindow splash;
    splash.setAttribute(Qt::WA_DeleteOnClose, false);
    splash.show();
    save(&splash, "splash");
}

// The main window after two registrations, with a third client typed and a few things for the check to find.
void shoot_main(windows::MainForm& form) {
    for (const auto& [box, text] : {std::pair{client[0], "anna.k"},
                                    {client[1], "anna.k@example.org"},
                                    {client[3], "5550101"},
                                    {client[4], "Z12345678901"}}) {
        form.findChild<QLineEdit*>(box)->setText(text);
    }
    click(&form, names::main_form::kCreateKeyButton);
    form.findChild<QLineEdit*>(client[0])->setText("boris.m");
    click(&form, names::main_form::kCreateKeyButton);
    form.findChild<QLineEdit*>(client[0])->setText("new.client");
    damage_demo_folder();
    finish_loading(form);
    save(&form, "main");
}

// The windows the main window's buttons open.
void shoot_main_buttons(windows::MainForm& form) {
    save_context_menu(form.findChild<QLineEdit*>(client[1]), "context-menu-ru");

    click(&form, names::main_form::kEditOwnButton);
    save(form.edit_contacts(), "edit_contacts");
    form.edit_contacts()->close();

    click(&form, names::main_form::kClientBaseButton);
    auto* browser = form.your_clients();
    click(browser, names::client_base::kListButtons.back());
    auto* combo = browser->findChild<QComboBox*>(names::client_base::kNames);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    save(browser, "your_clients");

    click(&form, names::main_form::kBalanceButton);
    save(form.your_profit(), "your_profit");

    click(&form, names::main_form::kCalculatorButton);
    click(form.profit_calc(), names::calculator::kStartButton);
    save(form.profit_calc(), "profit_calc");

    click(&form, names::main_form::kServiceButton);
    save(form.tools_window(), "tools");
    click(form.tools_window(), names::tools::kCheckFiles);
    save(form.health_window(), "health");
}

// The client search after a few more registrations at both levels, with a search typed and a client picked;
// and its printed list as a PDF, which scripts/screenshots renders to print.png.
windows::ClientSearch* shoot_search(windows::MainForm& form) {
    for (const auto& [level, name, email, icq] : {std::tuple{1, "clara.v", "clara@mail.example", "5550102"},
                                                  {1, "dmitry.s", "dmitry.s@inbox.example", ""},
                                                  {2, "elena.p", "elena@mail.example", "5550104"},
                                                  {2, "fedor.k", "fedor.k@list.example", "5550105"},
                                                  {1, "galina.m", "galina@mail.example", ""}}) {
        register_client(form, level, name, email, icq);
    }
    auto* search = form.open_client_search();
    search->findChild<QLineEdit*>(names::client_search::kQuery)->setText("mail");
    search->findChild<QTableView*>(names::client_search::kTable)->selectRow(1);
    save(search, "search");
    search->findChild<QLineEdit*>(names::client_search::kQuery)->clear();
    search->save_pdf(QDir::current().filePath("print.pdf"));
    return search;
}

// The import window over a file written here, with the contact of the given row picked.
void shoot_import(windows::MainForm& form, const char* file, const std::string& bytes, int row, const QString& name,
                  const std::function<void(windows::ImportWindow*)>& adjust = {}) {
    std::ofstream(file, std::ios::binary) << bytes;
    windows::Answers answers;
    answers.open_file = [file](const QString&) { return QDir::current().filePath(file); };
    windows::set_answers(answers);
    click(form.tools_window(), names::tools::kImportClients);
    if (adjust) {
        adjust(form.import_window());
    }
    form.import_window()->findChild<QTableView*>(names::import_window::kTable)->selectRow(row);
    save(form.import_window(), name);
    form.import_window()->close();
    settle();
}

void shoot_imports(windows::MainForm& form) {
    click(&form, names::main_form::kServiceButton);
    // The preview of an import, before anything is written: a small contact file with a name already in the base,
    // one with Cyrillic letters, one without a name, and a note longer than its field.
    shoot_import(form, "contacts.csv",
                 "Name,E-mail,ICQ,WMID,Notes\r\n"
                 "irina.s,irina.s@mail.example,5550106,Z12345678901,\r\n"
                 "anna.k,anna@other.example,,,\r\n"
                 "Пётр,petr@mail.example,5550107,,\r\n"
                 "pavel.n,pavel.n@list.example,,,met at the spring seminar and wants the starter package\r\n"
                 ",unknown@mail.example,,,\r\n"
                 "roman.v,roman.v@mail.example,5550108,,\r\n",
                 2, "import");
    // A file without a header: the member says what each column is, here the name and the ICQ number, the
    // addresses being the window's own guess.
    shoot_import(form, "plain.csv",
                 "Ravi K Menon,ravi.menon@mail.example,5550121\r\n"
                 "Lena Fischer,lena.f@list.example,5550122\r\n"
                 "Tomas Novak,t.novak@mail.example,\r\n"
                 "Aiko Tanaka,aiko@other.example,5550124\r\n",
                 0, "import-columns", [](windows::ImportWindow* window) {
                     auto* columns = window->findChild<QTableWidget*>(names::import_window::kColumnTable);
                     for (const auto& [row, choice] : {std::pair{0, 1}, std::pair{2, 8}}) {
                         auto* use = qobject_cast<QComboBox*>(columns->cellWidget(row, 3));
                         use->setCurrentIndex(choice);
                         emit use->activated(choice);
                     }
                 });
    // An address book's card with three e-mails: the preferred one and the next are kept, the third named on the
    // contact's line and under the table.
    shoot_import(form, "cards.vcf",
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:olga.m\r\nEMAIL;TYPE=HOME:olga.home@mail.example\r\n"
                 "EMAIL;TYPE=WORK,PREF:olga.m@work.example\r\nEMAIL:olga.old@list.example\r\nTEL:+7 900 555 0101\r\n"
                 "END:VCARD\r\n"
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:dmitry.k\r\nEMAIL:dmitry.k@mail.example\r\nTEL:+7 900 555 0102\r\n"
                 "NOTE:met at the spring seminar\r\nEND:VCARD\r\n",
                 0, "import-dropped-email");
}

// The statistics of many runs of the calculator, the balance chart and the network, from the tools window.
void shoot_overview(windows::MainForm& form) {
    click(form.tools_window(), names::tools::kStatistics);
    form.statistics()->findChild<QLineEdit*>("seed")->setText("12345");
    click(form.statistics(), "start");
    while (!form.statistics()->findChild<QLabel*>("state")->text().startsWith(QString::fromUtf8("Готово"))) {
        settle();
    }
    save(form.statistics(), "statistics");
    click(form.tools_window(), names::tools::kBalanceChart);
    save(form.balance_chart(), "balance_chart");
    click(form.tools_window(), names::tools::kMyNetwork);
    save(form.my_network(), "network");
}

// The template of the letter that sends a client the key, and the offer of the key for a client that has no
// e-mail address to send it to.
void shoot_letters(windows::MainForm& form, windows::ClientSearch* search) {
    click(form.tools_window(), names::tools::kClientLetter);
    save(form.letter_editor(mail::LetterKind::Client), "letter-editor");
    form.letter_editor(mail::LetterKind::Client)->close();
    click(&form, names::main_form::kLevelButtons[1]);
    for (const char* box : client) {
        if (auto* line = form.findChild<QLineEdit*>(box)) {
            line->clear();
        }
    }
    form.findChild<QLineEdit*>(client[0])->setText("oleg.n");
    click(&form, names::main_form::kCreateKeyButton);
    search->refresh();
    search->findChild<QLineEdit*>(names::client_search::kQuery)->setText("oleg.n");
    search->findChild<QTableView*>(names::client_search::kTable)->selectRow(0);
    click(search, names::client_search::kSendKey);
    settle();
    if (auto* offer = search->findChild<windows::SendOffer*>()) {
        save(offer, "send-offer");
        offer->close();
    } else {
        std::cerr << "no offer of the key to grab\n";
    }
}

// The main window in English, over the folder as it was for the Russian one.
void shoot_english(const std::filesystem::path& folder) {
    windows::install_language(catalogue::Language::English);
    windows::MainForm english(records::Folder(folder), [] { return 46378.0; });
    english.load(0);
    finish_loading(english);
    english.findChild<QLineEdit*>(client[0])->setText("new.client");
    save(&english, "main-en");
    english.close();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: ladderwise-screenshots OUTDIR\n";
        return 2;
    }
    // The settings and backups of this run stay in the demo folder.
    const auto here = std::filesystem::current_path();
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((here / ".config").string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((here / ".data").string()));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    windows::apply_program_look();
    windows::install_language(catalogue::Language::Russian);
    out_dir = QString::fromLocal8Bit(argv[1]);
    windows::set_message_handler(
        [](QWidget*, const QString& text) { std::cout << "message: " << text.toStdString() << "\n"; });

    shoot_splash();
    windows::MainForm form(records::Folder(here), [] { return 46378.0; });
    form.load(0);
    settle();
    shoot_main(form);
    // The folder as the main window shows it now, for the same window in English at the end.
    const auto english_folder = here.parent_path() / (here.filename().string() + "-en");
    std::filesystem::remove_all(english_folder);
    std::filesystem::copy(here, english_folder, std::filesystem::copy_options::recursive);
    shoot_main_buttons(form);
    auto* search = shoot_search(form);
    shoot_imports(form);
    shoot_overview(form);
    shoot_letters(form, search);
    shoot_english(english_folder);
    std::filesystem::remove_all(english_folder);
    return 0;
}
