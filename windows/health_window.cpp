#include "windows/health_window.h"

#include "windows/appearance.h"
#include "windows/controls.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "windows/picture.h"
#include "windows/questions.h"

#include "health/repair.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace windows {

namespace {

namespace names = object_names::folder_health;
using messages::MessageId;

const QColor kWarning(150, 40, 20);

QLabel* bold_label(const QString& text, QWidget* parent, double points = 9.75) {
    auto* label = new QLabel(text, parent);
    label->setFont(named_font("MS Sans Serif", points, true));
    return label;
}

} // namespace

// The time comes as a function, so that each check and repair asks for the current value and not
// the one from when the window opened.
HealthWindow::HealthWindow(records::Folder folder, std::function<double()> now, QWidget* parent)
    : QWidget(parent), folder_(std::move(folder)), now_(std::move(now)) {
    setObjectName(names::kWindow);
    make_tool_window(this, tr("Проверка файлов"), QSize(760, 520));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 8);
    auto* top = new QHBoxLayout;
    auto* emblem = new Picture(":/pictures/emblem.svg", this);
    emblem->setFixedSize(48, 48);
    top->addWidget(emblem);
    auto* caption = bold_label(tr("Проверка файлов рабочей папки"), this, 12);
    top->addWidget(caption, 1);
    layout->addLayout(top);

    summary_ = new QLabel(this);
    summary_->setObjectName(names::kSummary);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    problems_ = new QTableWidget(0, 3, this);
    problems_->setObjectName(names::kProblems);
    problems_->setHorizontalHeaderLabels({tr("Файл"), tr("Замечание"), tr("Что сделает исправление")});
    problems_->setAccessibleName(tr("Замечания"));
    problems_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    problems_->setSelectionBehavior(QAbstractItemView::SelectRows);
    problems_->setAlternatingRowColors(true);
    problems_->setWordWrap(true);
    problems_->verticalHeader()->setVisible(false);
    problems_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Widths fixed from the start, so that each row is as tall as its wrapped text before the window is shown.
    problems_->setColumnWidth(0, 170);
    problems_->setColumnWidth(1, 320);
    problems_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(problems_, 3);

    auto* buttons = new QHBoxLayout;
    // The empty rectangle is only a placeholder: the layout places the button, and the fixed size
    // below sets its dimensions.
    check_again_ = make_button(this, names::kCheckAgain, tr("Проверить снова"), QRect());
    check_again_->setFixedSize(130, 26);
    repair_ = make_button(this, names::kRepair, tr("Исправить"), QRect());
    repair_->setFixedSize(130, 26);
    buttons->addWidget(check_again_);
    buttons->addStretch(1);
    buttons->addWidget(repair_);
    layout->addLayout(buttons);
    connect(check_again_, &QPushButton::clicked, this, &HealthWindow::check);
    connect(repair_, &QPushButton::clicked, this, &HealthWindow::repair);

    //: The heading over what the last repair did.
    layout->addWidget(bold_label(tr("Сделано"), this));
    actions_ = new QPlainTextEdit(this);
    actions_->setObjectName(names::kActions);
    actions_->setReadOnly(true);
    actions_->setAccessibleName(tr("Сделано"));
    actions_->setPlaceholderText(tr("Исправление ещё не запускалось"));
    layout->addWidget(actions_, 1);
    apply_background(this);
    set_tab_chain({problems_, check_again_, repair_, actions_});
    // Comes last because show_report() uses the summary, the table and the repair button. It runs
    // in the constructor, which therefore returns only when the check is done, after waiting for
    // any other work that holds the guard.
    check();
}

void HealthWindow::check() {
    report_ = health::check_folder(folder_, std::floor(now_()));
    show_report();
}

void HealthWindow::show_report() {
    QPalette look = summary_->palette();
    look.setColor(QPalette::WindowText, report_.clean() ? QColor(0, 110, 0) : kWarning);
    summary_->setPalette(look);
    summary_->setText(message_text(health::summary(report_)));
    problems_->setRowCount(static_cast<int>(report_.problems.size()));
    bool fixable = false;
    for (int row = 0; row < problems_->rowCount(); ++row) {
        const health::Problem& problem = report_.problems[static_cast<std::size_t>(row)];
        const QStringList cells = {QString::fromStdString(problem.file()), message_text(problem.what),
                                   message_text(health::fix_message(problem))};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            problems_->setItem(row, column, item);
        }
        // What the next start finishes is not the button's to do: the window's start has already tried it.
        fixable = fixable || (problem.fix != health::Fix::None && problem.fix != health::Fix::AtStart);
    }
    problems_->setCurrentItem(nullptr);
    repair_->setEnabled(fixable);
}

void HealthWindow::repair() {
    const auto asks = std::count_if(report_.problems.begin(), report_.problems.end(),
                                    [](const health::Problem& p) { return p.fix == health::Fix::AddRecord; });
    // One question for all the records to add, before the work starts.
    const bool add_records =
        asks > 0 && ask_yes_no(this, message_text({.id = MessageId::AddRecordsQuestion, .number = asks}));
    health::RepairReport result;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        result = health::repair_folder(folder_, now_(), [&](const health::Problem&) { return add_records; });
        QApplication::restoreOverrideCursor();
    }
    QStringList lines;
    for (const auto& action : result.actions) {
        lines << message_text(action);
    }
    if (result.failure.message) {
        lines << message_text(*result.failure.message);
    }
    actions_->setPlainText(lines.join('\n'));
    report_ = result.after;
    show_report();
    emit repaired();
}

} // namespace windows
