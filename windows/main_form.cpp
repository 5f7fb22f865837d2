#include "windows/main_form.h"

#include "windows/appearance.h"
#include "windows/client_search.h"
#include "windows/controls.h"
#include "windows/edit_contacts.h"
#include "windows/level_caption.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "windows/picture.h"
#include "windows/profit_calc.h"
#include "windows/splash_window.h"
#include "windows/text_bridge.h"
#include "windows/your_clients.h"
#include "windows/your_profit.h"
#include "workflow/folder_guard.h"

#include "records/contact_card.h"
#include "workflow/opening.h"
#include "workflow/ordering.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <filesystem>

namespace windows {

namespace {

namespace names = object_names::main_form;

constexpr QSize kClientSize(660, 600);

constexpr const char* kContext = "windows::MainForm";

// The captions of the client entry and of the own card, in field order.
const std::array<const char*, 6> kRowCaptions = {
    QT_TRANSLATE_NOOP("windows::MainForm", "Имя/Логин"),
    QT_TRANSLATE_NOOP("windows::MainForm", "Первый E-mail"),
    QT_TRANSLATE_NOOP("windows::MainForm", "Второй E-mail"),
    QT_TRANSLATE_NOOP("windows::MainForm", "Номер ICQ"),
    QT_TRANSLATE_NOOP("windows::MainForm", "Номер WMID (WebMoney)"),
    QT_TRANSLATE_NOOP("windows::MainForm", "Дополнительно"),
};

// The client entry and the own card: right-aligned captions, boxes beside them.
CardRows card_rows(int top, const std::array<const char*, 6>& box_names) {
    CardRows rows{{}, {}, box_names, QRect(262, top, 180, 22), QRect(450, top, 190, 22), 26, 40};
    for (std::size_t i = 0; i < rows.captions.size(); ++i) {
        rows.captions[i] = QCoreApplication::translate(kContext, kRowCaptions[i]);
    }
    return rows;
}

// "2 уровня" after "Создание ключа ", and "2 уровень" for the title strip.
QString level_info_caption(int level) {
    //: The working level after "Создание ключа " (the key being made is one of this level).
    return QCoreApplication::translate("windows::MainForm", "%1 уровня").arg(level);
}

QString level_info2_caption(int level) {
    return level_caption(level);
}

QFrame* band(QWidget* parent, const QRect& at) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(at);
    return frame;
}

QFont heading_font() {
    return named_font("MS Sans Serif", 12);
}

} // namespace

FocusKind classify(const QWidget* main_form, const QWidget* focused) {
    if (!focused) {
        return FocusKind::Outside;
    }
    if (focused == main_form) {
        return FocusKind::MainWindow;
    }
    if (qobject_cast<const QMessageBox*>(focused) || qobject_cast<const QDialog*>(focused)) {
        return FocusKind::MessageBox;
    }
    // A context menu or a drop-down list belongs to the window it opened from; the splash counts for nothing.
    if (qobject_cast<const SplashWindow*>(focused) || focused->windowType() == Qt::Popup ||
        focused->windowType() == Qt::ToolTip) {
        return FocusKind::Ignored;
    }
    return FocusKind::ProgramWindow;
}

MainForm::MainForm(records::Folder folder, std::function<double()> today, QWidget* parent)
    : QWidget(parent), folder_(std::move(folder)), today_(std::move(today)) {
    setObjectName(names::kWindow);
    setWindowTitle("Ladderwise - Rungforce");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientSize);
    apply_background(this);
    build_title_strip();
    build_level_choice();
    build_client_entry();
    build_tool_buttons();
    build_own_card();
    build_service();
    set_tab_order();
    window_order_ = new WindowOrder(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        QWidget* widget = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (window && top->windowHandle() == window) {
                widget = top;
            }
        }
        const FocusKind kind = classify(this, widget);
        if (kind == FocusKind::MainWindow || kind == FocusKind::ProgramWindow) {
            window_order_->entered(widget);
        }
        focus_changed(kind);
    });
}

MainForm::~MainForm() = default;

EditContacts* MainForm::edit_contacts() const {
    return edit_contacts_;
}
YourClients* MainForm::your_clients() const {
    return your_clients_;
}
YourProfit* MainForm::your_profit() const {
    return your_profit_;
}
ProfitCalc* MainForm::profit_calc() const {
    return profit_calc_;
}

ClientSearch* MainForm::open_client_search() {
    const QString member =
        from_stored(records::shown_texts(session_.own_card)[static_cast<std::size_t>(records::Field::Name)]);
    const QDate today = date_of_day(today_());
    open(client_search_, [&] { return new ClientSearch(folder_, member, today, this); });
    client_search_->set_member(member, today);
    return client_search_;
}

void MainForm::build_title_strip() {
    new Picture(":/pictures/logo.svg", QRect(8, 6, 84, 84), this);
    new Picture(":/pictures/banner.svg", QRect(100, 6, 478, 54), this);
    new Picture(":/pictures/corner.svg", QRect(588, 6, 64, 64), this);
    top_level_caption_ = make_label(this, names::kTopLevelCaption, "", QRect(100, 60, 420, 32));
    top_level_caption_->setFont(named_font("Times New Roman", 15.75, true, true));
    new Picture(":/pictures/rule_h.svg", QRect(8, 96, 644, 4), this);
}

// The upper band's heading and its left side: the held levels and the order of the next one.
void MainForm::build_level_choice() {
    //: The upper band's heading; the working level follows it, as in "Создание ключа 2 уровня".
    auto* key_heading = make_label(this, names::kKeyHeading, tr("Создание ключа "), QRect(300, 102, 160, 24));
    key_heading->setFont(heading_font());
    key_heading->adjustSize();
    key_heading->move(300, 102);
    working_level_caption_ =
        make_label(this, names::kWorkingLevelCaption, "", QRect(300 + key_heading->width(), 102, 130, 24));
    working_level_caption_->setFont(heading_font());
    working_level_caption_->setFixedHeight(key_heading->height());
    band(this, QRect(8, 128, 644, 212));

    //: A button that makes the level the working level, the one keys are made for.
    const std::array<const char*, 7> level_captions = {
        QT_TR_NOOP("1 уровень "), QT_TR_NOOP("2 уровень"), QT_TR_NOOP("3 уровень"), QT_TR_NOOP("4 уровень"),
        QT_TR_NOOP("5 уровень"),  QT_TR_NOOP("6 уровень"), QT_TR_NOOP("7 уровень")};
    for (std::size_t i = 0; i < level_buttons_.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        level_buttons_[i] = make_button(this, names::kLevelButtons[i], tr(level_captions[i]),
                                        QRect(20, 138 + static_cast<int>(i) * 28, 110, 24));
        level_buttons_[i]->setEnabled(false);
        connect(level_buttons_[i], &QPushButton::clicked, this, [this, level] { choose_working_level(level); });
    }
    order_level_button_ =
        make_button(this, names::kOrderLevelButton, tr("Заказать новый уровень"), QRect(140, 138 + 6 * 28, 150, 24));
    order_level_button_->setEnabled(false);
    connect(order_level_button_, &QPushButton::clicked, this, &MainForm::order_next_level);
}

void MainForm::build_client_entry() {
    client_card_ = CardBoxes(this, card_rows(138, names::kClientBoxes), CardAccess::Editable);
    //: Registers the client typed in: writes the client's package (the "key") and the client's record.
    create_key_button_ = make_button(this, names::kCreateKeyButton, tr("Создать ключ"), QRect(530, 310, 110, 24));
    create_key_button_->setEnabled(false);
    connect(create_key_button_, &QPushButton::clicked, this, &MainForm::create_key);
    new Picture(":/pictures/divider.svg", QRect(470, 344, 182, 24), this);
}

// The lower band's heading and its left side: the doors to the client base, the balance and the calculator.
void MainForm::build_tool_buttons() {
    //: The lower band's heading, over the member's own card.
    auto* own_heading = make_label(this, names::kOwnHeading, tr("Моя информация"), QRect(300, 346, 200, 24));
    own_heading->setFont(heading_font());
    band(this, QRect(8, 372, 644, 220));
    const std::array<const char*, 3> button_names = {names::kClientBaseButton, names::kBalanceButton,
                                                     names::kCalculatorButton};
    //: The doors to the client base, the balance of purchases and sales, and the profit calculator.
    const std::array<QString, 3> captions = {tr("База клиентов"), tr("Баланс"), tr("Расчет")};
    const std::array<const char*, 3> pictures = {":/pictures/tool_clients.svg", ":/pictures/tool_balance.svg",
                                                 ":/pictures/tool_calc.svg"};
    for (std::size_t i = 0; i < tool_buttons_.size(); ++i) {
        const int y = 392 + static_cast<int>(i) * 44;
        tool_buttons_[i] = make_button(this, button_names[i], captions[i], QRect(20, y, 130, 30));
        new Picture(pictures[i], QRect(160, y - 1, 32, 32), this);
    }
    connect(tool_buttons_[0], &QPushButton::clicked, this,
            [this] { open(your_clients_, [this] { return new YourClients(folder_, session_.working_level, this); }); });
    connect(tool_buttons_[1], &QPushButton::clicked, this,
            [this] { open(your_profit_, [this] { return new YourProfit(folder_, this); }); });
    connect(tool_buttons_[2], &QPushButton::clicked, this,
            [this] { open(profit_calc_, [this] { return new ProfitCalc(this); }); });
}

void MainForm::build_own_card() {
    own_card_ = CardBoxes(this, card_rows(384, names::kOwnBoxes), CardAccess::ReadOnly);
    //: Opens the editor of the member's own contacts.
    edit_own_button_ = make_button(this, names::kEditOwnButton, tr("Редактировать"), QRect(530, 556, 110, 24));
    edit_own_button_->setEnabled(false);
    connect(edit_own_button_, &QPushButton::clicked, this,
            [this] { open(edit_contacts_, [this] { return new EditContacts(folder_, session_, this); }); });
}

// Reading order: levels, the client entry, then the tools and the own card.
void MainForm::set_tab_order() {
    QList<QWidget*> chain(level_buttons_.begin(), level_buttons_.end());
    chain << order_level_button_ << client_card_.tab_chain() << create_key_button_;
    chain << QList<QWidget*>(tool_buttons_.begin(), tool_buttons_.end()) << service_button_;
    chain << own_card_.tab_chain() << edit_own_button_ << notice_;
    set_tab_chain(chain);
}

bool MainForm::load(int splash_wait_ms) {
    // The lock before the splash and before anything is made: a second window ends at once, having written
    // nothing. Then the rest of the opening every face runs, and what it tells.
    const workflow::OpeningPlan plan = workflow::window_plan();
    workflow::OpenedFolder opened = workflow::lock_working_folder(folder_, plan);
    if (!opened.go()) {
        show_message(nullptr, *opened.stop->message);
        return false;
    }
    lock_ = std::move(opened.lock);
    show_splash(splash_wait_ms);
    show();
    workflow::finish_opening(folder_, plan, opened);
    if (!opened.go()) {
        // What an ended run left could not be settled: nothing may be written over it. The member is told why.
        show_message(this, *opened.stop->message);
        hide();
        return false;
    }
    for (const messages::Outcome& note : opened.notes) {
        if (note.went_wrong()) {
            report(this, note);
        } else {
            tell_once(*note.message);
        }
    }
    session_ = opened.session;
    show_held_levels(opened.scan.loaded, false);
    refresh();
    service_after_load();
    tracker_.start_up_finished();
    // The end of start-up is the main window's first activation, whether or not the window system has handed it
    // the focus yet (without a window manager it never does); the tracker keeps it from running twice.
    QTimer::singleShot(0, this, [this] { focus_changed(FocusKind::MainWindow); });
    return true;
}

void MainForm::show_held_levels(const std::vector<int>& levels, bool exact) {
    if (exact) {
        for (QPushButton* button : level_buttons_) {
            button->setEnabled(false);
        }
        create_key_button_->setEnabled(!levels.empty());
        edit_own_button_->setEnabled(!levels.empty());
        working_level_caption_->clear();
        top_level_caption_->clear();
        if (levels.empty()) {
            own_card_.set_texts(records::CardTexts{});
        }
    }
    for (const int n : levels) {
        create_key_button_->setEnabled(true);
        edit_own_button_->setEnabled(true);
        level_buttons_[static_cast<std::size_t>(n - 1)]->setEnabled(true);
        working_level_caption_->setText(level_info_caption(n));
        top_level_caption_->setText(level_info2_caption(n));
    }
}

void MainForm::focus_changed(FocusKind now) {
    if (tracker_.focus_changed(now)) {
        activated();
    }
}

void MainForm::activated() {
    refresh();
    check_reminders();
    if (settle_ms_ <= 0) {
        check_eligibility();
        return;
    }
    // The congratulation is a modal box: it waits until the member is seen to stay in the main window, and a
    // window opened meanwhile (the click that brought the member back opened it) puts it off to the next return.
    opened_since_activation_ = false;
    QTimer::singleShot(settle_ms_, this, [this] {
        // Without a window manager no window may count as active: then only a window of the program's own that
        // took the member's attention puts the congratulation off.
        const QWidget* active = QApplication::activeWindow();
        if (!opened_since_activation_ && (!active || active == this)) {
            check_eligibility();
        }
    });
}

void MainForm::refresh(QWidget* parent) {
    if (!parent) {
        parent = this;
    }
    const auto result = [&] {
        const workflow::FolderWork writing;
        return workflow::refresh(folder_, session_);
    }();
    if (!result.ran) {
        return;
    }
    own_card_.set_texts(result.shown);
    client_card_.set_text(records::Field::Name, records::StoredText());
    client_card_.box(records::Field::Name)->setEnabled(true);
    for (const auto& notice : result.notices) {
        if (told_.emplace(static_cast<int>(notice.id), notice.path).second) {
            show_message(parent, notice);
        }
    }
    report(parent, result.failure);
}

void MainForm::tell_once(const messages::Message& message) {
    if (told_.emplace(static_cast<int>(message.id), message.path).second) {
        show_message(this, message);
    }
}

void MainForm::check_eligibility() {
    const auto eligibility = workflow::check_eligibility(folder_, session_.working_level);
    report(this, eligibility);
    if (eligibility.succeeded()) {
        order_level_button_->setEnabled(true);
    }
}

void MainForm::choose_working_level(int level) {
    session_.working_level = static_cast<std::int16_t>(level);
    working_level_caption_->setText(level_info_caption(level));
    refresh();
}

void MainForm::create_key() {
    const records::CardTexts typed = client_card_.texts();
    const auto outcome = [&] {
        const workflow::FolderWork writing;
        return workflow::register_client(folder_, session_, typed);
    }();
    report(this, outcome);
    if (outcome.succeeded()) {
        refresh();
        if (outcome.message) {
            key_written(typed, outcome.message->path);
        }
    }
}

void MainForm::order_next_level() {
    const int working = session_.working_level;
    const auto outcome = [&] {
        const workflow::FolderWork writing;
        return workflow::order_next_level(folder_, working, today_());
    }();
    report(this, outcome);
    if (outcome.succeeded() && outcome.message && outcome.message->id == messages::MessageId::OrderWritten) {
        order_written(working + 1, outcome.message->path);
    } else if (outcome.kind == messages::Outcome::Kind::Refused && outcome.message &&
               outcome.message->id == messages::MessageId::WaitBetweenOrders) {
        order_waits(working);
    }
}

void MainForm::closeEvent(QCloseEvent* event) {
    // The program ends here: the work in the background stops at once, and the other windows go without their
    // own closing steps.
    stop_service();
    delete edit_contacts_.data();
    delete your_clients_.data();
    delete your_profit_.data();
    delete profit_calc_.data();
    delete client_search_.data();
    event->accept();
}

} // namespace windows
