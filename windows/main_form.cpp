#include "windows/main_form.h"

#include "windows/appearance.h"
#include "windows/edit_contacts.h"
#include "windows/limited_text_edit.h"
#include "windows/message_box.h"
#include "windows/picture.h"
#include "windows/profit_calc.h"
#include "windows/splash_window.h"
#include "windows/text_bridge.h"
#include "windows/your_clients.h"
#include "windows/your_profit.h"

#include "records/contact_card.h"
#include "workflow/ordering.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace windows {

namespace {

constexpr QSize kClientSize(660, 600);
const std::array<const char*, 6> kRowLabels = {"Имя/Логин", "Первый E-mail",         "Второй E-mail",
                                               "Номер ICQ", "Номер WMID (WebMoney)", "Дополнительно"};
const std::array<const char*, 6> kClientBoxNames = {"ClName", "ClEmail1", "ClEmail2", "ClICQ", "ClWMID", "ClOther"};
const std::array<const char*, 6> kOwnBoxNames = {"MyName", "MyEmail1", "MyEmail2", "MyICQ", "MyWMID", "MyOther"};

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& at, bool enabled) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(at);
    b->setEnabled(enabled);
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& at,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    if (name) {
        l->setObjectName(name);
    }
    l->setGeometry(at);
    l->setAlignment(alignment);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// "2 уровня" after "Создание ключа ", and "2 уровень" for the title strip.
QString level_info_caption(int level) {
    return QString("%1 уровня").arg(level);
}

QString level_info2_caption(int level) {
    return QString("%1 уровень").arg(level);
}

QFrame* band(QWidget* parent, const QRect& at) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(at);
    return frame;
}

// Six rows of right-aligned label and box, starting at top; the last box two lines high.
std::array<QWidget*, 6> card_rows(QWidget* parent, int top, const std::array<const char*, 6>& names, bool editable) {
    std::array<QWidget*, 6> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int y = top + static_cast<int>(i) * 26;
        auto* caption =
            label(parent, nullptr, kRowLabels[i], QRect(262, y, 180, 22), Qt::AlignRight | Qt::AlignVCenter);
        const auto field = records::kCardFields[i];
        const int width = static_cast<int>(records::field_width(field));
        QWidget* box = nullptr;
        if (field == records::Field::Other) {
            auto* edit = new LimitedTextEdit(editable ? width : 1 << 20, parent);
            edit->setReadOnly(!editable);
            edit->setGeometry(450, y, 190, 40);
            box = edit;
        } else {
            auto* line = new QLineEdit(parent);
            line->setMaxLength(editable ? width : 32767);
            line->setReadOnly(!editable);
            line->setGeometry(450, y, 190, 22);
            box = line;
        }
        box->setObjectName(names[i]);
        box->setAccessibleName(kRowLabels[i]);
        caption->setBuddy(box);
        if (!editable) {
            QPalette p = box->palette();
            p.setColor(QPalette::Base, kBackground.lighter(106));
            box->setPalette(p);
        }
        boxes[i] = box;
    }
    return boxes;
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
    setObjectName("MainForm");
    setWindowTitle("Ladderwise - Rungforce");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientSize);
    apply_background(this);
    build();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        QWidget* widget = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (window && top->windowHandle() == window) {
                widget = top;
            }
        }
        focus_changed(classify(this, widget));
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

void MainForm::build() {
    // Title strip.
    new Picture(":/pictures/logo.svg", QRect(8, 6, 84, 84), this);
    new Picture(":/pictures/banner.svg", QRect(100, 6, 478, 54), this);
    new Picture(":/pictures/corner.svg", QRect(588, 6, 64, 64), this);
    level_info2_ = label(this, "LevelInfo2", "", QRect(100, 60, 420, 32));
    level_info2_->setFont(named_font("Times New Roman", 15.75, true, true));
    new Picture(":/pictures/rule_h.svg", QRect(8, 96, 644, 4), this);

    // Upper band: levels on the left, client entry on the right.
    const QFont heading = named_font("MS Sans Serif", 12);
    auto* key_heading = label(this, "Метка13", "Создание ключа ", QRect(300, 102, 160, 24));
    key_heading->setFont(heading);
    key_heading->adjustSize();
    key_heading->move(300, 102);
    level_info_ = label(this, "LevelInfo", "", QRect(300 + key_heading->width(), 102, 130, 24));
    level_info_->setFont(heading);
    level_info_->setFixedHeight(key_heading->height());
    band(this, QRect(8, 128, 644, 212));

    const std::array<const char*, 7> level_captions = {"1 уровень ", "2 уровень", "3 уровень", "4 уровень",
                                                       "5 уровень",  "6 уровень", "7 уровень"};
    for (int i = 0; i < 7; ++i) {
        const QString name = QString("Level%1").arg(i + 1);
        level_buttons_[static_cast<std::size_t>(i)] =
            button(this, name.toLatin1().constData(), level_captions[static_cast<std::size_t>(i)],
                   QRect(20, 138 + i * 28, 110, 24), false);
        connect(level_buttons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { choose_level(i + 1); });
    }
    buy_new_level_ = button(this, "BuyNewLevel", "Заказать новый уровень", QRect(140, 138 + 6 * 28, 150, 24), false);
    connect(buy_new_level_, &QPushButton::clicked, this, &MainForm::buy_new_level);

    client_boxes_ = card_rows(this, 138, kClientBoxNames, true);
    make_key_ = button(this, "MakeKey", "Создать ключ", QRect(530, 310, 110, 24), false);
    connect(make_key_, &QPushButton::clicked, this, &MainForm::make_key);

    new Picture(":/pictures/divider.svg", QRect(470, 344, 182, 24), this);

    // Lower band: tools on the left, own card on the right.
    auto* own_heading = label(this, "Метка14", "Моя информация", QRect(300, 346, 200, 24));
    own_heading->setFont(heading);
    band(this, QRect(8, 372, 644, 220));
    const std::array<std::pair<const char*, const char*>, 3> tools = {
        std::pair{"Комманда3", "База клиентов"}, {"Комманда4", "Баланс"}, {"Комманда5", "Расчет"}};
    const std::array<const char*, 3> tool_pictures = {":/pictures/tool_clients.svg", ":/pictures/tool_balance.svg",
                                                      ":/pictures/tool_calc.svg"};
    std::array<QPushButton*, 3> tool_buttons{};
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const int y = 392 + static_cast<int>(i) * 44;
        tool_buttons[i] = button(this, tools[i].first, tools[i].second, QRect(20, y, 130, 30), true);
        new Picture(tool_pictures[i], QRect(160, y - 1, 32, 32), this);
    }
    connect(tool_buttons[0], &QPushButton::clicked, this,
            [this] { open(your_clients_, [this] { return new YourClients(folder_, session_.working_level, this); }); });
    connect(tool_buttons[1], &QPushButton::clicked, this,
            [this] { open(your_profit_, [this] { return new YourProfit(folder_, this); }); });
    connect(tool_buttons[2], &QPushButton::clicked, this,
            [this] { open(profit_calc_, [this] { return new ProfitCalc(this); }); });

    own_boxes_ = card_rows(this, 384, kOwnBoxNames, false);
    edit_my_ = button(this, "EditMy", "Редактировать", QRect(530, 556, 110, 24), false);
    connect(edit_my_, &QPushButton::clicked, this,
            [this] { open(edit_contacts_, [this] { return new EditContacts(folder_, session_, this); }); });

    // Reading order: levels, the client entry, then the tools and the own card.
    QList<QWidget*> order(level_buttons_.begin(), level_buttons_.end());
    order << buy_new_level_;
    order << QList<QWidget*>(client_boxes_.begin(), client_boxes_.end()) << make_key_;
    order << QList<QWidget*>(tool_buttons.begin(), tool_buttons.end());
    order << QList<QWidget*>(own_boxes_.begin(), own_boxes_.end()) << edit_my_;
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

template <class Window, class Make> void MainForm::open(QPointer<Window>& slot, Make make) {
    if (!slot) {
        slot = make();
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

void MainForm::load(int splash_wait_ms) {
    show_splash(splash_wait_ms);
    show();
    report(this, workflow::create_folders(folder_));
    const auto scan = workflow::startup_scan(folder_, session_);
    for (const int n : scan.loaded) {
        make_key_->setEnabled(true);
        edit_my_->setEnabled(true);
        level_buttons_[static_cast<std::size_t>(n - 1)]->setEnabled(true);
        level_info_->setText(level_info_caption(n));
        level_info2_->setText(level_info2_caption(n));
    }
    report(this, scan.failure);
    refresh();
    tracker_.start_up_finished();
    // The end of the Load event is the main window's first activation, whether or not the window system has
    // handed it the focus yet (without a window manager it never does); the tracker keeps it from running twice.
    QTimer::singleShot(0, this, [this] { focus_changed(FocusKind::MainWindow); });
}

void MainForm::focus_changed(FocusKind now) {
    if (tracker_.focus_changed(now)) {
        activated();
    }
}

void MainForm::activated() {
    refresh();
    check_eligibility();
}

void MainForm::refresh() {
    const auto result = workflow::refresh(folder_, session_);
    if (!result.ran) {
        return;
    }
    for (std::size_t i = 0; i < own_boxes_.size(); ++i) {
        set_box_text(own_boxes_[i], from_stored(result.shown[i]));
    }
    set_box_text(client_boxes_[0], QString());
    client_boxes_[0]->setEnabled(true);
    report(this, result.failure);
}

void MainForm::check_eligibility() {
    const auto eligibility = workflow::check_eligibility(folder_, session_.working_level);
    report(this, eligibility);
    if (eligibility.succeeded()) {
        buy_new_level_->setEnabled(true);
    }
}

void MainForm::choose_level(int level) {
    session_.working_level = static_cast<std::int16_t>(level);
    level_info_->setText(level_info_caption(level));
    refresh();
}

void MainForm::make_key() {
    records::CardTexts typed;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        typed[i] = to_stored(box_text(client_boxes_[i]));
    }
    const auto outcome = workflow::register_client(folder_, session_, typed);
    report(this, outcome);
    if (outcome.succeeded()) {
        refresh();
    }
}

void MainForm::buy_new_level() {
    report(this, workflow::order_next_level(folder_, session_.working_level, today_()));
}

void MainForm::closeEvent(QCloseEvent* event) {
    // The program ends here: the other windows go without their own closing steps.
    delete edit_contacts_.data();
    delete your_clients_.data();
    delete your_profit_.data();
    delete profit_calc_.data();
    event->accept();
}

} // namespace windows
