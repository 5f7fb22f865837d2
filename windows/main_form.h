// MainForm: the working level, the client entry, the own card, and the doors to the other windows.
#pragma once

#include "windows/activation.h"
#include "windows/card_boxes.h"

#include "records/folder.h"
#include "workflow/session.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace windows {

class ClientSearch;
class EditContacts;
class YourClients;
class YourProfit;
class ProfitCalc;

class MainForm : public QWidget {
    Q_OBJECT
public:
    // today: the local calendar date as a day number, asked for at each order.
    MainForm(records::Folder folder, std::function<double()> today, QWidget* parent = nullptr);
    ~MainForm() override;

    // Start-up: the splash, the working folders, the scan of the held levels and the first refresh. The program
    // shows the splash for 2000 ms; tests pass 0.
    void load(int splash_wait_ms);
    // Fed from the application's focus-window changes.
    void focus_changed(FocusKind now);

    const workflow::Session& session() const { return session_; }
    EditContacts* edit_contacts() const;
    YourClients* your_clients() const;
    YourProfit* your_profit() const;
    ProfitCalc* profit_calc() const;
    // The client search (Ctrl+F): opened, or brought to the front when it is open.
    ClientSearch* open_client_search();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_title_strip();
    void build_level_choice();
    void build_client_entry();
    void build_tool_buttons();
    void build_own_card();
    void set_tab_order();
    // The main window has become active: the refresh, then the check whether the next level may be ordered.
    void activated();
    void refresh();
    void check_eligibility();
    void choose_working_level(int level);
    void create_key();
    void order_next_level();
    template <class Window, class Make> void open(QPointer<Window>& slot, Make make);

    records::Folder folder_;
    std::function<double()> today_;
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
    QPointer<ClientSearch> client_search_;
};

// Which kind of window has the focus, for the activation rule.
FocusKind classify(const QWidget* main_form, const QWidget* focused);

} // namespace windows
