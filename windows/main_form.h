// MainForm: the working level, the client entry, the own card, and the doors to the other windows.
#pragma once

#include "windows/activation.h"
#include "windows/card_boxes.h"
#include "windows/notice_line.h"
#include "windows/tools_window.h"
#include "windows/window_order.h"

#include "health/level_arrivals.h"
#include "tools/client_queries.h"

#include "mail/letter.h"
#include "records/folder.h"
#include "records/folder_lock.h"
#include "workflow/session.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace health {
struct CheckReport;
}

namespace windows {

class ClientSearch;
class ImportWindow;
class EditContacts;
class YourClients;
class YourProfit;
class ProfitCalc;
class BackgroundWork;
class HealthWindow;
class Statistics;
class BalanceChart;
class MyNetwork;
class LetterEditor;

class MainForm : public QWidget {
    Q_OBJECT
public:
    // today: the local calendar date as a day number, asked for at each order.
    MainForm(records::Folder folder, std::function<double()> today, QWidget* parent = nullptr);
    ~MainForm() override;

    // Start-up: the folder's lock, the splash, the working folders, the recovery of what an ended run left, the
    // scan of the held levels and the first refresh. The program shows the splash for 2000 ms; tests pass 0.
    // False when another window of the program has the folder open (nothing written, nothing shown), or when what
    // an ended run left could not be settled (nothing written over it): the member has been told why, and the
    // program ends. The lock is held while the window lives.
    bool load(int splash_wait_ms);
    // Fed from the application's focus-window changes.
    void focus_changed(FocusKind now);

    const workflow::Session& session() const { return session_; }
    EditContacts* edit_contacts() const;
    YourClients* your_clients() const;
    YourProfit* your_profit() const;
    ProfitCalc* profit_calc() const;
    // The client search (Ctrl+F): opened, or brought to the front when it is open.
    ClientSearch* open_client_search();

    // The folder's health, backups and received level files (main_form_tools.cpp).
    //
    // The check of the folder and the automatic backup, off the interface thread, once the main window is on
    // screen; the program calls it after load.
    void start_background_work();
    bool background_work_running() const;
    // A received level file, as "Добавить файл уровня" and a drop take it; the new level shows at once.
    void take_level_file(const QString& file, QWidget* from = nullptr);
    // The local date and time as a day number, for backups and the names in recovered; by default the clock.
    void set_clock(std::function<double()> now);
    // The tools window's actions in their sections; a new tool is a new entry here (its shortcut works from the
    // main window too).
    QList<ToolSection> tool_sections();
    ToolSection folder_files_section();
    ToolSection overview_section();
    ToolSection clients_section();
    ToolSection settings_section();
    ToolsWindow* tools_window() const;
    HealthWindow* health_window() const;
    Statistics* statistics() const;
    BalanceChart* balance_chart() const;
    MyNetwork* my_network() const;
    ImportWindow* import_window() const;
    LetterEditor* letter_editor(mail::LetterKind kind) const;

    // The member's next steps (main_form_tools.cpp).
    //
    // Looks at keys for level files that appeared while the program runs, and takes those that pass the checks
    // of "Добавить файл уровня"; a timer does it twice a second from start-up on.
    void look_for_level_files();
    // Tells the member, on the day it comes, that the order refused by the wait between orders is possible; a
    // timer asks every minute.
    void check_reminders();
    // How long after the main window's activation its congratulation waits, shown only if the member is still in
    // the main window then (a window just opened is never covered). 0, the default: at once, as tests call it.
    void set_activation_settle(int ms);

signals:
    // The check and backup after start have ended (not when the window stopped them as it closed).
    void background_work_finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_title_strip();
    void build_level_choice();
    void build_client_entry();
    void build_tool_buttons();
    void build_own_card();
    void set_tab_order();
    // The main window has become active: the refresh, then the check whether the next level may be ordered.
    void activated();
    // Messages go over parent (the window whose work asked for it), the main window by default.
    void refresh(QWidget* parent = nullptr);
    // Shows a message that is to be told once in a run, unless it has been told already.
    void tell_once(const messages::Message& message);
    void check_eligibility();
    void choose_working_level(int level);
    void create_key();
    void order_next_level();
    template <class Window, class Make> void open(QPointer<Window>& slot, Make make);
    // A window of the program is being shown: placed on screen the first time, watched for its closing.
    void opened(QWidget* window, bool fresh);
    // The window the member is in, for the dialogs of what was started there: an active window of the program,
    // else the main window.
    QWidget* window_in_use();
    // The held levels as start-up shows them: each one's button enabled, the last the working level. exact: also
    // disable the buttons of levels no longer held (after a restore).
    void show_held_levels(const std::vector<int>& levels, bool exact);

    // The folder's health, backups and received level files (main_form_tools.cpp).
    void build_service();
    void service_after_load();
    void stop_service();
    void open_tools();
    void open_statistics();
    void open_health();
    void reload_levels(bool exact);
    void choose_level_file(QWidget* from);
    void restore(QWidget* from);
    // "Импорт клиентов…": a contact file asked for, then its preview in the import window.
    void import_clients(QWidget* from);
    void open_letter_editor(mail::LetterKind kind);
    // A level file found in keys by look_for_level_files, which passed the checks: taken as the scan takes one.
    void take_arrived_level(int level);
    void key_written(const records::CardTexts& typed, const std::string& package);
    void order_written(int level_to_order, const std::string& order_file);
    void order_waits(int working_level);
    void send_written_key();
    void write_to_uplines();
    void order_again();
    QString my_name() const;
    void show_check(const health::CheckReport& report);
    void notice_opened(Notice notice);
    double now() const;

    records::Folder folder_;
    std::optional<records::FolderLock> lock_; // taken by load()
    std::function<double()> today_;
    std::set<std::pair<int, std::string>> told_; // the messages told once: identifier and path
    workflow::Session session_;
    ActivationTracker tracker_;

    QLabel* top_level_caption_ = nullptr;     // the highest level held
    QLabel* working_level_caption_ = nullptr; // the level keys are made for
    std::array<QPushButton*, 7> level_buttons_{};
    QPushButton* order_level_button_ = nullptr;
    CardBoxes client_card_;
    QPushButton* create_key_button_ = nullptr;
    std::array<QPushButton*, 3> tool_buttons_{}; // client base, balance, calculator
    CardBoxes own_card_;
    QPushButton* edit_own_button_ = nullptr;

    QPointer<EditContacts> edit_contacts_;
    QPointer<YourClients> your_clients_;
    QPointer<YourProfit> your_profit_;
    QPointer<ProfitCalc> profit_calc_;

    // The folder's health, backups and received level files.
    std::function<double()> now_;
    QPushButton* service_button_ = nullptr;
    NoticeLine* notice_ = nullptr;
    BackgroundWork* background_ = nullptr;
    QPointer<ToolsWindow> tools_;
    QPointer<HealthWindow> health_;
    QPointer<Statistics> statistics_;
    QPointer<BalanceChart> balance_chart_;
    QPointer<MyNetwork> my_network_;
    QPointer<ClientSearch> client_search_;
    QPointer<ImportWindow> import_;

    // The member's next steps.
    WindowOrder* window_order_ = nullptr;
    QPointer<LetterEditor> client_letter_;
    QPointer<LetterEditor> order_letter_;
    health::LevelArrivals arrivals_;
    QTimer* arrivals_timer_ = nullptr;
    QTimer* reminder_timer_ = nullptr;
    std::optional<tools::ClientDetails> written_key_; // the client of the last key written, for its letter
    int ordered_level_ = 0;                           // the level of the last order file written
    std::optional<std::pair<int, double>> waiting_;   // a working level and the day its next order goes through
    int order_open_level_ = 0;                        // the working level whose next order is possible again
    int settle_ms_ = 0;
    bool opened_since_activation_ = false;
};

// Built the first time it is asked for, then brought to the front unchanged.
template <class Window, class Make> void MainForm::open(QPointer<Window>& slot, Make make) {
    const bool fresh = !slot;
    if (fresh) {
        slot = make();
    }
    opened(slot, fresh);
    slot->show();
    slot->raise();
    slot->activateWindow();
}

// Which kind of window has the focus, for the activation rule.
FocusKind classify(const QWidget* main_form, const QWidget* focused);

} // namespace windows
