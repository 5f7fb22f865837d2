/*
 * Leads a contact file from reading through a preview to registration. The preview fills the level
 * box and the model, and a plan is made for the level picked there; picking another level makes a
 * new plan from the same contacts. Confirming makes the plan once more under the folder guard and
 * runs it only when it equals the one shown. The model holds contacts, plan and report, and
 * show_summary derives the buttons, the level box and the bottom text from it, so it has to follow
 * each change of plan or report.
 */
#include "windows/import_window.h"

#include "windows/appearance.h"
#include "windows/folder_guard.h"
#include "windows/message_box.h"
#include "windows/object_names.h"

#include "exchange/contact_file.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <filesystem>
#include <optional>

namespace windows {

namespace {

namespace names = object_names::import_window;

// Initial widths of the columns, in characters of the default font.
constexpr std::array<int, ImportPreviewModel::ColumnCount> kColumnChars = {4, 6, 14, 20, 13, 9, 13, 15, 35, 20};

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Whether two plans of the same contacts would do the same: the same packages, the same refusals and notes.
bool same_plan(const workflow::ImportPlan& a, const workflow::ImportPlan& b) {
    // The sizes are compared before the loop, which indexes both lists with one counter.
    if (a.level != b.level || a.failure != b.failure || a.contacts.size() != b.contacts.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.contacts.size(); ++i) {
        const auto& x = a.contacts[i];
        const auto& y = b.contacts[i];
        // The typed texts count as well: a contact may keep its package and message and still be
        // registered with other text.
        if (x.registers != y.registers || x.package != y.package || x.message != y.message || x.typed != y.typed) {
            return false;
        }
    }
    return true;
}

// Keeps the order of the file, on which the model relies when it pairs contacts with planned ones
// by row.
std::vector<workflow::ImportContact> import_contacts(const std::vector<exchange::ParsedContact>& parsed) {
    std::vector<workflow::ImportContact> contacts;
    contacts.reserve(parsed.size());
    for (const auto& contact : parsed) {
        contacts.push_back({contact.texts, contact.line});
    }
    return contacts;
}

} // namespace

ImportWindow::ImportWindow(records::Folder folder, std::function<workflow::Session()> session, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)), session_(std::move(session)) {
    setObjectName(names::kWindow);
    setWindowTitle(tr("Импорт клиентов"));
    // Closing deletes the window, so it must be made with new, and a pointer kept elsewhere is
    // dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    apply_background(this);
    // Made before build, which hands the model to the table and connects to its signals.
    model_ = new ImportPreviewModel(this);
    build();
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(1100, 540);
}

void ImportWindow::build() {
    auto* column = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    file_caption_ = new QLabel(this);
    file_caption_->setObjectName(names::kFile);
    file_caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path never widens the window: it is cut at the label's edge, and whole in the tooltip.
    file_caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* level_caption = new QLabel(tr("&Уровень:"), this);
    level_ = new QComboBox(this);
    level_->setObjectName(names::kLevel);
    level_->setAccessibleName(tr("Уровень"));
    level_caption->setBuddy(level_);
    // activated comes only from the member's own pick, not from clear, addItem or setCurrentIndex.
    // So preview can fill the box without a plan being made at each step, and calls replan once
    // itself.
    connect(level_, &QComboBox::activated, this, [this] { replan(); });
    top->addWidget(file_caption_, 1);
    top->addWidget(level_caption);
    top->addWidget(level_);
    column->addLayout(top);

    table_ = new QTableView(this);
    table_->setObjectName(names::kTable);
    table_->setAccessibleName(tr("Контакты файла"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    // Rows of one height: the view then never measures rows it does not show, whatever their number.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    auto* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const int char_width = table_->fontMetrics().horizontalAdvance('x');
    for (int c = 0; c < ImportPreviewModel::ColumnCount; ++c) {
        // With an "x" 7 pixels wide, the Name column gets 14 * 7 + 12 = 110 pixels. A column added
        // to the enum without a width in kColumnChars would count as 0 characters and get 12
        // pixels; the last column is stretched in any case.
        header->resizeSection(c, kColumnChars[static_cast<std::size_t>(c)] * char_width + 12);
    }
    connect(model_, &QAbstractItemModel::modelReset, table_, [this] { table_->doItemsLayout(); });
    column->addWidget(table_, 1);

    // The picked contact whole: a cell shows only as much of a reason as its column holds.
    details_ = new QLabel(this);
    details_->setObjectName(names::kDetails);
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two lines are reserved even while the label is empty, so that picking a contact with a short
    // text does not move the table's lower edge.
    details_->setMinimumHeight(2 * details_->fontMetrics().lineSpacing());
    details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The selection model exists only once setModel has been called, and another setModel would
    // replace it and leave this connection behind.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ImportWindow::show_details);
    connect(model_, &QAbstractItemModel::modelReset, this, &ImportWindow::show_details);
    // set_report keeps the current row, so its sentence has to be written anew to turn from the
    // plan into the result.
    connect(model_, &QAbstractItemModel::dataChanged, this, &ImportWindow::show_details);
    column->addWidget(details_);

    auto* bottom = new QHBoxLayout;
    summary_ = new QLabel(this);
    summary_->setObjectName(names::kSummary);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    import_button_ = button(this, names::kImportButton, tr("Импортировать"));
    connect(import_button_, &QPushButton::clicked, this, &ImportWindow::confirm);
    cancel_button_ = button(this, names::kCancelButton, tr("Отмена"));
    connect(cancel_button_, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(summary_, 1);
    bottom->addSpacing(12);
    bottom->addWidget(import_button_);
    bottom->addWidget(cancel_button_);
    column->addLayout(bottom);
}

// The file is read first, then the levels held, and only when both have succeeded are the caption,
// the level box and the model touched. A false return therefore leaves an earlier preview as it
// was.
bool ImportWindow::preview(const QString& file, int working_level) {
    // The path goes in as UTF-16 and the name comes out as UTF-8, so letters outside the system's
    // code page survive on Windows.
    const std::filesystem::path path(file.toStdU16String());
    const std::u8string name = path.filename().u8string();
    const QString shown = QDir::toNativeSeparators(file);
    // Before the window is first shown, its messages belong to the window that asked for the file.
    QWidget* teller = isVisible() || !parentWidget() ? this : parentWidget();
    const exchange::ContactFile read = exchange::read_contact_file(
        records::Folder(path.parent_path()), std::string(name.begin(), name.end()), shown.toStdString());
    if (!read.ok()) {
        show_message(teller, *read.refusal);
        return false;
    }
    std::vector<int> held;
    {
        const FolderGuard reading;
        auto levels = workflow::import_levels(folder_);
        if (levels.failure.message) {
            report(teller, levels.failure);
            return false;
        }
        held = std::move(levels.value);
    }
    if (held.empty()) {
        show_message(teller, messages::Message{.id = messages::MessageId::NoLevelHeld});
        return false;
    }
    file_ = file;
    file_caption_->setText(tr("Файл: %1").arg(shown));
    file_caption_->setToolTip(shown);
    level_->clear();
    for (const int level : held) {
        level_->addItem(tr("%1 уровень").arg(level), level);
    }
    const int at = level_->findData(working_level);
    // The fallback takes the last entry, so it counts on import_levels listing the levels in
    // rising order. With levels 1, 2 and 4 held and a working level of 3, findData gives -1 and
    // index 2, level 4, is picked. held is not empty here, so count() - 1 is at least 0.
    level_->setCurrentIndex(at >= 0 ? at : level_->count() - 1);
    // The contacts go in with an empty plan because replan reads them back from the model; the
    // rows appear with its set_plan.
    model_->set_preview(import_contacts(read.contacts), {});
    replan();
    return true;
}

void ImportWindow::replan() {
    // The number comes from the item's data, as its text is a translated phrase.
    const int level = level_->currentData().toInt();
    // Declared outside the block so that the guard is released before a failure is reported: a
    // message box may stay open as long as the member likes.
    workflow::ImportPlan plan;
    {
        const FolderGuard reading;
        plan = workflow::plan_import(folder_, level, model_->contacts());
    }
    model_->set_plan(plan);
    // Before the window is first shown, its messages belong to the window that asked for the file.
    report(isVisible() || !parentWidget() ? this : parentWidget(), plan.failure);
    show_summary();
}

void ImportWindow::show_details() {
    const QModelIndex at = table_->currentIndex();
    // The row is checked against the present count, since a reset can leave fewer rows than
    // before, and summary does not check it.
    details_->setText(at.isValid() && at.row() < model_->rowCount() ? model_->summary(at.row()) : QString());
}

void ImportWindow::show_summary() {
    const auto& plan = model_->plan();
    const auto& done = model_->report();
    const auto all = static_cast<std::int64_t>(plan.contacts.size());
    // Once there is a report the level is locked: picking another would call replan, and set_plan
    // would drop the report. A window thus runs one import at most.
    level_->setEnabled(!done);
    import_button_->setEnabled(!done && plan.registering() > 0);
    cancel_button_->setText(done ? tr("Закрыть") : tr("Отмена"));
    if (!done) {
        summary_->setText(tr("Контактов в файле: %1. Будет зарегистрировано: %2, отказано: %3. "
                             "Ничего не записано, пока не нажата кнопка «Импортировать».")
                              .arg(all)
                              .arg(plan.registering())
                              .arg(all - plan.registering()));
        return;
    }
    QString text = tr("Зарегистрировано: %1, отказано: %2.").arg(done->registered).arg(done->refused);
    // What the report counts as neither registered nor refused: of 10 contacts with 5 registered
    // and 2 refused, 3 remain.
    const std::int64_t untried = all - done->registered - done->refused;
    if (untried > 0) {
        text += " " + (done->stopped ? tr("Импорт остановлен, не выполнено: %1.").arg(untried)
                                     : tr("Не выполнено: %1.").arg(untried));
    }
    if (done->failure.message) {
        text += " " + message_text(*done->failure.message);
    }
    summary_->setText(text);
}

void ImportWindow::confirm() {
    // The slot is public and can be called without the button, so it checks for itself what
    // show_summary uses to enable the button.
    if (model_->report() || model_->plan().registering() == 0) {
        return;
    }
    workflow::ImportPlan now;
    std::optional<workflow::ImportReport> done;
    {
        // Held from the check of the plan to the last registration: nothing of the program's own changes the
        // folder between what the member saw and what is written.
        const FolderGuard writing;
        // Planned at the level of the plan shown, so the comparison is between two plans of the
        // same level and contacts.
        now = workflow::plan_import(folder_, model_->plan().level, model_->contacts());
        if (same_plan(now, model_->plan())) {
            // done is filled only here; left empty, it tells the code below that the plans
            // differed and nothing was run.
            done = run(now);
        }
    }
    if (!done) {
        // The new plan becomes the one shown, so the next press compares against it. Table and
        // summary are renewed before the messages, and the member reads them with the new state
        // behind.
        model_->set_plan(now);
        show_summary();
        report(this, now.failure);
        show_message(this, tr("Файлы рабочей папки изменились после просмотра, и импорт из файла %1 теперь дал бы "
                              "другой результат. Ничего не записано. Проверьте, что будет с каждым контактом, "
                              "и нажмите «Импортировать» снова.")
                               .arg(QDir::toNativeSeparators(file_)));
        return;
    }
    const bool registered = done->registered > 0;
    // Failure and notices are copied out first, because the report itself is moved into the model
    // below.
    const messages::Outcome failure = done->failure;
    const std::vector<messages::Message> notices = done->notices;
    model_->set_report(std::move(*done));
    show_summary();
    for (const messages::Message& notice : notices) {
        show_message(this, notice);
    }
    // Also sent when the import stopped or failed midway, as the contacts registered until then
    // are in the folder. It goes out before the failure is reported, so the main window need not
    // wait for that box to be closed.
    if (registered) {
        emit imported();
    }
    report(this, failure);
}

// Shows the progress dialog, asks for the session and hands run_import the callback step, through
// which the count comes in and the member's wish to stop goes back.
workflow::ImportReport ImportWindow::run(const workflow::ImportPlan& plan) {
    const int total = static_cast<int>(plan.contacts.size());
    QProgressDialog progress(tr("Регистрация клиентов…"), tr("Остановить"), 0, total, this);
    progress.setObjectName(names::kProgress);
    progress.setWindowTitle(kCaption);
    // Nothing else of the program is touched while the import runs.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // By default the dialog resets and hides itself when the value reaches total, which would be
    // before run_import has returned. Here it stays until it is destroyed at the end of this
    // method.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    apply_background(&progress);
    progress.show();
    // Lets the dialog be drawn before the first registration keeps the thread busy.
    QApplication::processEvents();
    workflow::Session session = session_();
    // The captures by reference are sound because run_import is finished with step before progress
    // and total go out of scope.
    const auto step = [&](std::size_t tried) {
        //: The progress of an import: contacts tried so far, registered or refused, of all in the file.
        progress.setLabelText(tr("Обработано контактов: %1 из %2").arg(tried).arg(total));
        progress.setValue(static_cast<int>(tried));
        // The member's answer, between two registrations.
        QApplication::processEvents();
        // False after "Остановить" ends the run at this contact; those registered before it stay
        // registered.
        return !progress.wasCanceled();
    };
    return workflow::run_import(folder_, session, plan, step);
}

} // namespace windows
