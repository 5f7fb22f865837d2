// MainForm: the working level, the client entry, the own card, and the doors to the other windows.
#pragma once

#include "windows/activation.h"

#include "records/folder.h"
#include "workflow/session.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace windows {

class LimitedTextEdit;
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

    // The Load event: splash, folders, start-up scan, refresh. The program passes 2000 ms; tests pass 0.
    void load(int splash_wait_ms);
    // The Activate event: the refresh, then the eligibility check.
    void activated();
    // Fed from the application's focus-window changes.
    void focus_changed(FocusKind now);

    const workflow::Session& session() const { return session_; }
    EditContacts* edit_contacts() const;
    YourClients* your_clients() const;
    YourProfit* your_profit() const;
    ProfitCalc* profit_calc() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void refresh();
    void check_eligibility();
    void choose_level(int level);
    void make_key();
    void buy_new_level();
    template <class Window, class Make> void open(QPointer<Window>& slot, Make make);

    records::Folder folder_;
    std::function<double()> today_;
    workflow::Session session_;
    ActivationTracker tracker_;

    std::array<QPushButton*, 7> level_buttons_{};
    QPushButton* buy_new_level_ = nullptr;
    QPushButton* make_key_ = nullptr;
    QPushButton* edit_my_ = nullptr;
    QLabel* level_info_ = nullptr;
    QLabel* level_info2_ = nullptr;
    std::array<QWidget*, 6> client_boxes_{}; // ClName..ClOther
    std::array<QWidget*, 6> own_boxes_{};    // MyName..MyOther

    QPointer<EditContacts> edit_contacts_;
    QPointer<YourClients> your_clients_;
    QPointer<YourProfit> your_profit_;
    QPointer<ProfitCalc> profit_calc_;
};

// Which kind of window has the focus, for the activation rule.
FocusKind classify(const QWidget* main_form, const QWidget* focused);

} // namespace windows
