// The main window's part in the folder's health, backups and received level files: the "Сервис" button under
// "Расчет" and its tools window, the notice line at the foot of the lower band, the keyboard shortcuts of the
// tools, level files dropped on the window, and the check and automatic backup run in the background after start.
#include "windows/main_form.h"

#include "windows/background_work.h"
#include "windows/backup_actions.h"
#include "windows/backup_settings.h"
#include "windows/balance_chart.h"
#include "windows/client_search.h"
#include "windows/controls.h"
#include "windows/health_window.h"
#include "windows/import_folder.h"
#include "windows/import_window.h"
#include "windows/language.h"
#include "windows/language_settings.h"
#include "windows/letter_editor.h"
#include "windows/level_intake.h"
#include "windows/message_box.h"
#include "windows/my_network.h"
#include "windows/object_names.h"
#include "windows/picture.h"
#include "windows/placement.h"
#include "windows/profit_calc.h"
#include "windows/questions.h"
#include "windows/sending.h"
#include "windows/statistics.h"
#include "windows/text_bridge.h"
#include "workflow/folder_guard.h"

#include "catalogue/language_choice.h"
#include "records/contact_card.h"
#include "tools/simulation.h"
#include "workflow/ordering.h"
#include "workflow/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace windows {

namespace {

namespace names = object_names::main_form;
namespace tool_names = object_names::tools;
using messages::MessageId;

// The starting number of clients the calculator shows, as its box starts.
constexpr std::int64_t kCalculatorStart = 4;

// Read twice in build_service, for the button's tooltip and for the shortcut, so the keys shown
// and the keys that work stay the same.
const QKeySequence kServiceKeys(Qt::CTRL | Qt::Key_T);

// A copy finished within one look is taken at the next: about a second from its arrival.
constexpr int kArrivalLookMs = 500;
// The notice of an open order can therefore come up to a minute after the day begins.
constexpr int kReminderLookMs = 60 * 1000;

// The items of the language's drop-down list: automatic, then every language of the catalogue in its order.
int language_choice_item(std::optional<catalogue::Language> chosen) {
    const auto& all = catalogue::kLanguages;
    // No choice and a language the catalogue does not hold both end at end(), which is item 0,
    // automatic. The first language is at distance 0 from begin() and becomes item 1.
    const auto at = chosen ? std::find(all.begin(), all.end(), *chosen) : all.end();
    return at == all.end() ? 0 : static_cast<int>(at - all.begin()) + 1;
}

// The inverse of language_choice_item: item 1 is kLanguages[0], and the last item equals the
// array's size. Item 0 and anything outside the list, such as the -1 of an empty selection, mean
// automatic; they must be turned away before the cast, where a negative number would become a huge
// index.
std::optional<catalogue::Language> language_of_choice_item(int item) {
    if (item < 1 || item > static_cast<int>(catalogue::kLanguages.size())) {
        return std::nullopt;
    }
    return catalogue::kLanguages[static_cast<std::size_t>(item - 1)];
}

// The languages are named in their own words, whatever the windows speak.
QStringList language_choices() {
    //: The choice of the windows' language: "automatic" leaves it to --lang, LADDERWISE_LANG and the system's
    //: language.
    QStringList choices = {QCoreApplication::translate("windows::MainForm", "Автоматически")};
    // Must keep the array's order, since the item numbers in the two functions above are positions
    // in it, moved up by one for "automatic".
    for (const catalogue::Language language : catalogue::kLanguages) {
        choices << QString::fromUtf8(catalogue::language_name(language));
    }
    return choices;
}

// The local files a drag brings that are named like level files (".lvk", in any case).
QStringList level_files(const QMimeData* data) {
    QStringList files;
    // No data and no links give the empty list, which the drop handlers read as "not a level
    // file".
    if (!data || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        // Only the name is looked at here; the content is judged later, when the file is taken. A
        // link that is not a local file has no path to read and is left out.
        if (url.isLocalFile() && url.toLocalFile().endsWith(".lvk", Qt::CaseInsensitive)) {
            files << url.toLocalFile();
        }
    }
    return files;
}

} // namespace

// Called once the other boxes are built: the search for text boxes at the end finds only children
// that exist by then. It creates notice_, background_ and both timers, which the methods below use
// without asking whether they are there.
void MainForm::build_service() {
    // The fourth tool button: the size, spacing and picture of the three above it.
    const int y = 392 + 3 * 44;
    // y is 392 + 132 = 524, so the button ends at 554 and the notice line, 34 below y, starts at
    // 558. The picture is 2 pixels taller than the button and starts 1 higher, which centres it.
    service_button_ = make_button(this, names::kServiceButton, tr("Сервис"), QRect(20, y, 130, 30));
    service_button_->setToolTip(kServiceKeys.toString(QKeySequence::NativeText));
    new Picture(":/pictures/tool_service.svg", QRect(160, y - 1, 32, 32), this);
    connect(service_button_, &QPushButton::clicked, this, &MainForm::open_tools);

    // Under it, inside the band, left of "Редактировать".
    notice_ = new NoticeLine(names::kNoticeLine, QRect(20, y + 34, 500, 28), this);
    connect(notice_, &NoticeLine::opened, this, &MainForm::notice_opened);

    background_ = new BackgroundWork(this);
    connect(background_, &BackgroundWork::checked, this, &MainForm::show_check);
    connect(background_, &BackgroundWork::backup_failed, this, [this](const messages::Message& failure, bool made) {
        const QString text = message_text(failure);
        // With made set the failure's text stands alone; otherwise it becomes the reason inside
        // the general "backup failed" notice.
        notice_->post(Notice::BackupFailed,
                      made ? text : message_text({.id = MessageId::NoticeBackupFailed, .reason = text.toStdString()}));
    });
    // A later backup that works takes back the notice of an earlier failure.
    connect(background_, &BackgroundWork::backed_up, this, [this] { notice_->withdraw(Notice::BackupFailed); });
    connect(background_, &BackgroundWork::finished, this, &MainForm::background_work_finished);

    auto* service = new QShortcut(kServiceKeys, this);
    connect(service, &QShortcut::activated, this, &MainForm::open_tools);
    // The same sections fill the tools window, so an action's key is declared in one place.
    // Actions with an empty key sequence get no shortcut here.
    for (const ToolSection& section : tool_sections()) {
        for (const ToolAction& action : section.actions) {
            if (!action.shortcut.isEmpty()) {
                auto* shortcut = new QShortcut(action.shortcut, this);
                // run is copied because the list of sections is a temporary that ends with this
                // loop. The window is looked up at each key press, so the dialogs go over the one
                // the member is in at that moment.
                connect(shortcut, &QShortcut::activated, this, [this, run = action.run] { run(window_in_use()); });
            }
        }
    }

    // Both timers are only prepared here; service_after_load starts them, when the session's
    // levels are known.
    arrivals_timer_ = new QTimer(this);
    arrivals_timer_->setInterval(kArrivalLookMs);
    connect(arrivals_timer_, &QTimer::timeout, this, &MainForm::look_for_level_files);
    reminder_timer_ = new QTimer(this);
    reminder_timer_->setInterval(kReminderLookMs);
    connect(reminder_timer_, &QTimer::timeout, this, &MainForm::check_reminders);

    setAcceptDrops(true);
    // The boxes take drops of text themselves; a level file dropped on one is the window's.
    for (QWidget* box : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) {
            box->installEventFilter(this);
            if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
                // A QPlainTextEdit receives drops through its viewport, a separate child widget,
                // so a filter on the box alone would miss them.
                text->viewport()->installEventFilter(this);
            }
        }
    }
}

QList<ToolSection> MainForm::tool_sections() {
    // Built afresh at each call, once for the shortcuts and once for each new tools window. The
    // actions hold this and read the form's state when they run, not when the list is made.
    return {folder_files_section(), overview_section(), clients_section(), settings_section()};
}

ToolSection MainForm::folder_files_section() {
    // Each entry gives its caption, object name, shortcut and action in that order. The last entry
    // adds a function that tells whether its box is ticked, and its action flips the stored
    // setting.
    return {tr("Файлы папки"),
            {
                {tr("Проверка файлов"), tool_names::kCheckFiles, QKeySequence(Qt::Key_F5),
                 [this](QWidget*) { open_health(); }},
                {tr("Добавить файл уровня…"), tool_names::kAddLevelFile, QKeySequence(Qt::CTRL | Qt::Key_L),
                 [this](QWidget* from) { choose_level_file(from); }},
                //: Makes a backup of the working folder now.
                {tr("Резервная копия"), tool_names::kBackUp, QKeySequence(Qt::CTRL | Qt::Key_B),
                 [this](QWidget* from) { back_up_now(from, folder_, now()); }},
                {tr("Восстановить из копии…"), tool_names::kRestore, {}, [this](QWidget* from) { restore(from); }},
                //: Chooses the folder the backups go to.
                {tr("Папка для копий…"),
                 tool_names::kBackupsFolder,
                 {},
                 [this](QWidget* from) { pick_backups_folder(from, folder_); }},
                //: A check box: the automatic backup, at most one a day, after start.
                {tr("Ежедневная копия"),
                 tool_names::kAutomaticBackups,
                 {},
                 [](QWidget*) { set_automatic_backups(!automatic_backups()); },
                 [] { return automatic_backups(); }},
            }};
}

ToolSection MainForm::overview_section() {
    return {tr("Обзор"),
            {
                //: Opens the statistics of many runs of the calculator.
                {tr("Статистика"), tool_names::kStatistics, {}, [this](QWidget*) { open_statistics(); }},
                {tr("График баланса"),
                 tool_names::kBalanceChart,
                 {},
                 [this](QWidget*) { open(balance_chart_, [this] { return new BalanceChart(folder_, this); }); }},
                {tr("Моя сеть"),
                 tool_names::kMyNetwork,
                 {},
                 [this](QWidget*) {
                     // The working level and the day are handed over only when the window is
                     // built. If it is already open, open() brings it to the front and this
                     // function is not called.
                     open(my_network_,
                          [this] { return new MyNetwork(folder_, session_.working_level, today_(), this); });
                 }},
            }};
}

ToolSection MainForm::clients_section() {
    return {tr("Клиенты"),
            {
                {tr("Поиск клиентов"), tool_names::kClientSearch, QKeySequence(Qt::CTRL | Qt::Key_F),
                 [this](QWidget*) { open_client_search(); }},
                {tr("Импорт клиентов…"), tool_names::kImportClients, QKeySequence(Qt::CTRL | Qt::Key_I),
                 [this](QWidget* from) { import_clients(from); }},
            }};
}

ToolSection MainForm::settings_section() {
    // The language entry is a list instead of an action: choices, chosen and choose must number
    // the items alike, with 0 for automatic. language_choice_item and language_of_choice_item keep
    // that numbering.
    return {tr("Настройки"),
            {
                {.caption = tr("Язык"),
                 .name = tool_names::kLanguage,
                 .choices = language_choices(),
                 .chosen = [] { return language_choice_item(chosen_language()); },
                 .choose = [](int item) { choose_language(language_of_choice_item(item)); },
                 .note = tr("Язык сменится при следующем запуске"),
                 .note_name = tool_names::kLanguageNote},
                {LetterEditor::caption(mail::LetterKind::Client) + "…",
                 tool_names::kClientLetter,
                 {},
                 [this](QWidget*) { open_letter_editor(mail::LetterKind::Client); }},
                {LetterEditor::caption(mail::LetterKind::Order) + "…",
                 tool_names::kOrderLetter,
                 {},
                 [this](QWidget*) { open_letter_editor(mail::LetterKind::Order); }},
            }};
}

// The statistics start from the calculator's quantity when its window is open, as the member last left it.
void MainForm::open_statistics() {
    std::int64_t starting = kCalculatorStart;
    if (profit_calc_) {
        const auto* box = profit_calc_->findChild<QLineEdit*>(object_names::calculator::kQuantity);
        // Text that is not a quantity falls back to the calculator's start, 4.
        starting = tools::parse_quantity(box->text().toStdString()).value_or(kCalculatorStart);
    }
    // starting matters only for a new window; when the statistics are already open the function is
    // not run and their own number stays.
    open(statistics_, [this, starting] {
        auto* statistics = new Statistics(starting, this);
        statistics->set_working_folder(folder_);
        return statistics;
    });
}

void MainForm::open_tools() {
    open(tools_, [this] { return new ToolsWindow(tool_sections(), this); });
}

void MainForm::open_health() {
    // Must be read before open(), which fills the slot and would make the window look old.
    const bool fresh = !health_;
    open(health_, [this] {
        // Goes through now() at each call, so a clock set later by set_clock also reaches a window
        // that is already open.
        const auto clock = [this] { return now(); };
        auto* window = new HealthWindow(folder_, clock, this);
        // false, because a repair can bring a level back but is no reason to disable the buttons
        // of the others.
        connect(window, &HealthWindow::repaired, this, [this] { reload_levels(false); });
        return window;
    });
    // A window that was already there would otherwise come to the front with its earlier findings.
    if (!fresh) {
        health_->check();
    }
    // The window shows the findings from here on; the notice line has told what it had to.
    notice_->withdraw(Notice::CheckFound);
}

// Also run by reload_levels and take_arrived_level, after the session has its new level, so that
// the "no level" notice follows it. Starting a timer that already runs just begins its interval
// again.
void MainForm::service_after_load() {
    arrivals_timer_->start();
    reminder_timer_->start();
    if (session_.working_level == 0) {
        notice_->post(Notice::NoLevel, message_text({.id = MessageId::NoticeNoLevel}));
    } else {
        notice_->withdraw(Notice::NoLevel);
    }
}

void MainForm::start_background_work() {
    // Once the window is on screen and the first activation has run, so that start-up takes no longer.
    QTimer::singleShot(0, this, [this] {
        // Read once and used twice, so the flag and the folder agree: the backups folder is looked
        // up only when the automatic backup is on.
        const bool back_up = automatic_backups();
        background_->start({folder_, now(), back_up, back_up ? backups_folder(folder_) : std::nullopt});
    });
}

bool MainForm::background_work_running() const {
    return background_->running();
}

// The background work is stopped first. The windows are deleted here, because children left to the
// QWidget base would go only after MainForm's own members, and their callbacks read members such
// as folder_ and session_. Deleting a null pointer does nothing, so windows never opened need no
// test.
void MainForm::stop_service() {
    background_->stop();
    delete tools_.data();
    delete health_.data();
    delete statistics_.data();
    delete balance_chart_.data();
    delete my_network_.data();
    delete import_.data();
    delete client_letter_.data();
    delete order_letter_.data();
}

void MainForm::show_check(const health::CheckReport& report) {
    // A stopped check proves nothing either way, so the notice stays as it was.
    if (report.stopped) {
        return;
    }
    // A failure of the check itself comes before any count: the problems found up to then would
    // not be the whole picture.
    if (report.failure.message) {
        notice_->post(Notice::CheckFound, message_text(*report.failure.message));
    } else if (!report.problems.empty()) {
        notice_->post(Notice::CheckFound, message_text({.id = MessageId::NoticeCheckFound,
                                                        .number = static_cast<std::int64_t>(report.problems.size())}));
    } else {
        notice_->withdraw(Notice::CheckFound);
    }
}

void MainForm::notice_opened(Notice notice) {
    // What happens to the notice depends on its kind. LevelArrived and BackupFailed go as soon as
    // they are opened. KeyReady and OrderReady stay until their letter succeeds, NoLevel until a
    // level is held, and CheckFound is withdrawn by open_health.
    switch (notice) {
    case Notice::NoLevel:
        choose_level_file(this);
        return;
    case Notice::LevelArrived:
        notice_->withdraw(Notice::LevelArrived);
        return;
    case Notice::KeyReady:
        send_written_key();
        return;
    case Notice::OrderReady:
        write_to_uplines();
        return;
    case Notice::OrderWait:
        order_again();
        return;
    case Notice::CheckFound:
        open_health();
        return;
    case Notice::BackupFailed:
        notice_->withdraw(Notice::BackupFailed);
        open_tools();
        return;
    }
}

// As start-up's scan: every held level's button enabled, the highest the working level, then the refresh.
void MainForm::reload_levels(bool exact) {
    workflow::ScanResult scan;
    {
        // Marks the folder as in use for this block alone, so that look_for_level_files keeps away
        // meanwhile. It ends before report, which may show a message.
        const workflow::FolderWork reading;
        // After a restore the folder may hold lower levels than before, so the old working level
        // must not carry over into the scan.
        if (exact) {
            session_.working_level = 0;
        }
        scan = workflow::startup_scan(folder_, session_);
    }
    show_held_levels(scan.loaded, exact);
    report(this, scan.failure);
    refresh();
    service_after_load();
}

void MainForm::take_level_file(const QString& file, QWidget* from) {
    // The windows:: is needed: without it the name would mean this method itself. Without a from,
    // as after a drop, the questions go over the main window. The levels are read again only when
    // the file was taken.
    if (windows::take_level_file(from ? from : this, folder_, file, now())) {
        reload_levels(false);
    }
}

void MainForm::choose_level_file(QWidget* from) {
    const QString file = ask_open_file(from, tr("Добавить файл уровня"), QDir::homePath(), tr("Файлы уровня (*.lvk)"));
    if (!file.isEmpty()) {
        take_level_file(file, from);
    }
}

void MainForm::restore(QWidget* from) {
    if (restore_from_backup(from, folder_, now())) {
        // true, because the restored folder may lack levels held until now, and their buttons must
        // be disabled.
        reload_levels(true);
    }
}

void MainForm::import_clients(QWidget* from) {
    // Asked before the file dialog, so the member does not choose a file for nothing.
    if (session_.working_level == 0) {
        show_message(from, messages::Message{.id = MessageId::NoLevelHeld});
        return;
    }
    const QString file =
        ask_open_file(from, tr("Импорт клиентов"), import_folder(folder_),
                      tr("Контакты (*.csv *.tsv *.vcf *.vcard);;CSV (*.csv *.tsv *.txt);;vCard (*.vcf *.vcard);;"
                         "Все файлы (*)"));
    if (file.isEmpty()) {
        return;
    }
    // Remembered before the preview, so even a file that cannot be shown sets where the next
    // dialog starts.
    remember_import_folder(file);
    // open() is not used here, because the preview must run between making the window and showing
    // it.
    const bool fresh = !import_;
    if (fresh) {
        import_ = new ImportWindow(
            folder_, [this] { return session_; }, this);
        // As after "Создать ключ": the own card and the client entry shown afresh.
        connect(import_, &ImportWindow::imported, this, [this] { refresh(import_); });
    }
    if (!import_->preview(file, session_.working_level)) {
        // A new window with nothing to preview is removed unseen, which empties the QPointer, so
        // the next import starts fresh. A window that was already open is kept.
        if (fresh) {
            delete import_.data();
        }
        return;
    }
    opened(import_, fresh);
    import_->show();
    import_->raise();
    import_->activateWindow();
}

void MainForm::set_clock(std::function<double()> now) {
    now_ = std::move(now);
}

double MainForm::now() const {
    if (now_) {
        return now_();
    }
    // The day number plus the part of the day gone by: at noon 43,200,000 / 86,400,000 ms adds
    // 0.5, at 18:00 it adds 0.75.
    return today_() + QTime::currentTime().msecsSinceStartOfDay() / 86'400'000.0;
}

// Like the getters below, null until the window is first opened and again once it has been
// deleted.
ToolsWindow* MainForm::tools_window() const {
    return tools_;
}
HealthWindow* MainForm::health_window() const {
    return health_;
}
Statistics* MainForm::statistics() const {
    return statistics_;
}
BalanceChart* MainForm::balance_chart() const {
    return balance_chart_;
}
MyNetwork* MainForm::my_network() const {
    return my_network_;
}
ImportWindow* MainForm::import_window() const {
    return import_;
}

void MainForm::dragEnterEvent(QDragEnterEvent* event) {
    // A drag without a level file is not accepted, so the pointer shows that it cannot be dropped
    // here.
    if (!level_files(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainForm::dropEvent(QDropEvent* event) {
    const QStringList files = level_files(event->mimeData());
    if (files.isEmpty()) {
        return;
    }
    // The list of paths is copied into the call below, since the drag's data does not outlive the
    // drop.
    event->acceptProposedAction();
    // After the drop has ended, so that the questions are not asked inside the drag.
    QTimer::singleShot(0, this, [this, files] {
        for (const QString& file : files) {
            take_level_file(file);
        }
    });
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // The drag-enter and drag-move events derive from QDropEvent in Qt, so one cast serves the
        // three cases.
        auto* drop = static_cast<QDropEvent*>(event);
        // Any other drag, such as text, goes on to the box, which handles it as usual.
        if (level_files(drop->mimeData()).isEmpty()) {
            break;
        }
        if (event->type() == QEvent::Drop) {
            dropEvent(drop);
        } else {
            drop->acceptProposedAction();
        }
        // Keeps the event from the box, which would otherwise insert the file's address as text.
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

LetterEditor* MainForm::letter_editor(mail::LetterKind kind) const {
    return kind == mail::LetterKind::Client ? client_letter_ : order_letter_;
}

void MainForm::open_letter_editor(mail::LetterKind kind) {
    // Both branches are members, so the expression is a reference to the chosen slot and open()
    // stores the new editor there, not in a copy.
    open(kind == mail::LetterKind::Client ? client_letter_ : order_letter_,
         [this, kind] { return new LetterEditor(kind, this); });
}

void MainForm::opened(QWidget* window, bool fresh) {
    // Placed only when new, so a window the member has moved keeps its position when brought back.
    // open() calls this before show(), so the window does not jump on screen.
    if (fresh) {
        place_near(window, this);
    }
    window_order_->watch(window);
    opened_since_activation_ = true;
}

QWidget* MainForm::window_in_use() {
    QWidget* active = QApplication::activeWindow();
    // The program's windows are made with this form as their parent, which is how they are known
    // here. A dialog is passed over, and so is having no active window; both give the main form.
    if (active && (active == this || active->parentWidget() == this) && !qobject_cast<QDialog*>(active)) {
        return active;
    }
    return this;
}

void MainForm::set_activation_settle(int ms) {
    settle_ms_ = ms;
}

QString MainForm::my_name() const {
    return from_stored(session_.own_card.shown(records::Field::Name));
}

void MainForm::look_for_level_files() {
    if (background_->running() || workflow::inside_folder_work()) {
        // The check or the backup holds the folder, or this look runs inside an operation whose progress lets
        // events through (an import): the next look, once they are done.
        return;
    }
    // Indexed by level number, so place 0 stays unused: level_buttons_[0] is level 1 and goes to
    // shown[1]. An enabled button is the form's record that a level is held.
    std::array<bool, 8> shown{};
    for (std::size_t i = 0; i < level_buttons_.size(); ++i) {
        shown[i + 1] = level_buttons_[i]->isEnabled();
    }
    std::vector<health::LevelArrivals::Arrival> found;
    {
        // Ends before the arrivals are taken, as take_arrived_level opens its own for the folder
        // work it needs.
        const workflow::FolderWork reading;
        found = arrivals_.look(folder_, shown);
    }
    for (const auto& arrival : found) {
        if (arrival.outcome.succeeded()) {
            take_arrived_level(arrival.level);
        }
        // Separate from the test above: an arrival that did not succeed is not taken, but its
        // message is still shown.
        if (arrival.outcome.message) {
            notice_->post(Notice::LevelArrived, message_text(*arrival.outcome.message));
        }
    }
}

void MainForm::take_arrived_level(int level) {
    // Taken from the buttons and not from session_.working_level, since the member may be working
    // on a lower level than the highest held. With none held it stays 0, so any arriving level is
    // loaded.
    int highest = 0;
    for (std::size_t i = 0; i < level_buttons_.size(); ++i) {
        if (level_buttons_[i]->isEnabled()) {
            highest = static_cast<int>(i) + 1;
        }
    }
    // With levels 2 and 4 held, an arriving 5 is loaded and becomes the working level, while an
    // arriving 3 only has its button enabled and the member's choice stays.
    if (level > highest) {
        // As the scan: the highest held level is the working one.
        messages::Outcome loaded;
        {
            const workflow::FolderWork reading;
            loaded = workflow::load_level(folder_, session_, level);
        }
        // false leaves the other buttons as they are, since the list names the new level alone.
        show_held_levels({level}, false);
        if (loaded.kind != messages::Outcome::Kind::Done) {
            report(this, loaded);
        }
    } else {
        level_buttons_[static_cast<std::size_t>(level - 1)]->setEnabled(true);
    }
    refresh();
    service_after_load();
}

void MainForm::key_written(const records::CardTexts& typed, const std::string& package) {
    tools::ClientDetails client;
    client.package_path = records::StoredText(package);
    // Kept with the client, because the member may choose another working level before sending the
    // letter.
    client.level = session_.working_level;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        client.card[i] = records::StoredText(records::trim_spaces(typed[i].view()));
    }
    // Replaces the client of the key before, so the notice's letter is about the last key written.
    written_key_ = client;
    notice_->post(Notice::KeyReady, message_text({.id = MessageId::NoticeKeyReady, .path = package}));
}

void MainForm::send_written_key() {
    // If the letter does not succeed, the client and the notice both stay and the member can try
    // again from the notice.
    if (written_key_ && send_key(this, folder_, *written_key_, my_name()).succeeded()) {
        notice_->withdraw(Notice::KeyReady);
    }
}

void MainForm::order_written(int level_to_order, const std::string& order_file) {
    ordered_level_ = level_to_order;
    // A written order settles any wait: without this the reminder timer could still announce an
    // order that has already been made.
    waiting_.reset();
    order_open_level_ = 0;
    notice_->withdraw(Notice::OrderWait);
    notice_->post(Notice::OrderReady, message_text({.id = MessageId::NoticeOrderReady, .path = order_file}));
}

void MainForm::write_to_uplines() {
    if (ordered_level_ > 0 && send_order(this, folder_, ordered_level_, my_name()).succeeded()) {
        notice_->withdraw(Notice::OrderReady);
    }
}

void MainForm::order_waits(int working_level) {
    // Called on the spot, so the folder work ends with the reading. A message shown by report lets
    // timer events through, and they should not find the folder still marked as in use.
    const auto wait = [&] {
        const workflow::FolderWork reading;
        return workflow::order_wait(folder_, working_level);
    }();
    report(this, wait.failure);
    // A new refusal makes an earlier "order possible" out of date; order_again would otherwise act
    // on it.
    order_open_level_ = 0;
    if (!wait.value.card_left) {
        // After the third order the wait ends in nothing: no day to tell of.
        waiting_.reset();
        notice_->post(Notice::OrderWait, message_text({.id = MessageId::NothingLeftToOrder}));
        return;
    }
    if (!wait.value.day) {
        return;
    }
    const QDate date = date_of_day(*wait.value.day);
    if (!date.isValid()) {
        return; // an order date from outside that no calendar holds: no day to promise
    }
    // The level is stored with the day, since the working level may have changed by the time the
    // day comes. The notice names the level above: working level 3 waits for the order of level 4.
    waiting_ = std::make_pair(working_level, *wait.value.day);
    const QString day = program_locale().toString(date, "d MMMM yyyy");
    notice_->post(
        Notice::OrderWait,
        message_text({.id = MessageId::NoticeNextOrder, .number = working_level + 1, .entry = day.toStdString()}));
}

void MainForm::check_reminders() {
    // Less-than, not unequal: if the day passed while the computer slept, the next look still
    // tells. For day 100, a look on 99 returns, and one on 100 or 103 goes on.
    if (!waiting_ || today_() < waiting_->second) {
        return;
    }
    order_open_level_ = waiting_->first;
    // Cleared after its level has been copied, so the reminder is posted once and the later looks
    // return at the top.
    waiting_.reset();
    notice_->post(Notice::OrderWait, message_text({.id = MessageId::NoticeOrderOpen, .number = order_open_level_ + 1}));
}

void MainForm::order_again() {
    if (order_open_level_ == 0) {
        // The day has not come: the member has read it, and what waited under it shows again.
        notice_->withdraw(Notice::OrderWait);
        return;
    }
    const int level = order_open_level_;
    // Cleared before the order starts, so that whatever order_waits or order_written sets while it
    // runs is not wiped afterwards.
    order_open_level_ = 0;
    notice_->withdraw(Notice::OrderWait);
    // Goes back to the level that waited, but only if it is still held: a restore in the meantime
    // may have disabled its button.
    if (level != session_.working_level && level_buttons_[static_cast<std::size_t>(level - 1)]->isEnabled()) {
        choose_working_level(level);
    }
    // Tested again after the switch, so that no order is started from a different level when the
    // switch did not happen.
    if (level == session_.working_level) {
        order_next_level();
    }
}

} // namespace windows
