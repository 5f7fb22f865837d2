#include "windows/import_window.h"

#include "records/contact_card.h"
#include "windows/appearance.h"
#include "windows/import_columns.h"
#include "windows/level_caption.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "workflow/folder_guard.h"

#include "charsets/uchardet_detector.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

namespace windows {

namespace {

namespace names = object_names::import_window;

// Initial widths of the columns, in characters of the default font.
constexpr std::array<int, ImportPreviewModel::ColumnCount> kColumnChars = {4, 6, 14, 20, 13, 9, 13, 15, 35, 20};

const QColor kWarningText(150, 40, 30);

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Whether two plans of the same contacts would do the same: the same packages, the same refusals and notes.
bool same_plan(const workflow::ImportPlan& a, const workflow::ImportPlan& b) {
    return a.level == b.level && a.failure == b.failure && a.options == b.options && a.contacts == b.contacts;
}

QLabel* wrapped_label(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

ImportWindow::ImportWindow(records::Folder folder, std::function<workflow::Session()> session, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)), session_(std::move(session)) {
    setObjectName(names::kWindow);
    setWindowTitle(tr("Импорт клиентов"));
    setAttribute(Qt::WA_DeleteOnClose);
    apply_background(this);
    model_ = new ImportPreviewModel(this);
    reading_.detect = charsets::uchardet_detector();
    build();
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(1100, 680);
}

void ImportWindow::build() {
    auto* column = new QVBoxLayout(this);
    column->addLayout(build_file_row());
    // How the file was read: the notes of the reader, a warning among them in the colour of a refusal.
    reading_label_ = wrapped_label(this, names::kReading);
    column->addWidget(reading_label_);

    split_ = new QSplitter(Qt::Vertical, this);
    split_->setChildrenCollapsible(false);
    build_columns();
    split_->addWidget(columns_);
    split_->addWidget(build_contacts());
    // The columns keep the height that shows their rows; the contacts take what the window gains.
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    column->addWidget(split_, 1);
    column->addLayout(build_buttons());
}

QLayout* ImportWindow::build_file_row() {
    auto* top = new QHBoxLayout;
    file_caption_ = new QLabel(this);
    file_caption_->setObjectName(names::kFile);
    file_caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path never widens the window: it is cut at the label's edge, and whole in the tooltip.
    file_caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* level_label = new QLabel(tr("&Уровень:"), this);
    level_ = new QComboBox(this);
    level_->setObjectName(names::kLevel);
    level_->setAccessibleName(tr("Уровень"));
    level_label->setBuddy(level_);
    connect(level_, &QComboBox::activated, this, [this] { replan(); });
    top->addWidget(file_caption_, 1);
    top->addWidget(level_label);
    top->addWidget(level_);
    return top;
}

void ImportWindow::build_columns() {
    columns_ = new ImportColumns(split_);
    connect(columns_, &ImportColumns::chosen, this, [this](const std::vector<exchange::ColumnChoice>& choices) {
        reading_.columns = choices;
        reread();
    });
    connect(columns_, &ImportColumns::header_row, this, [this](bool header) {
        reading_.header = header;
        reread();
    });
    connect(columns_, &ImportColumns::by_header, this, [this] {
        reading_.columns.reset();
        reading_.header.reset();
        reread();
    });
}

QWidget* ImportWindow::build_contacts() {
    auto* contacts = new QWidget(split_);
    auto* contacts_column = new QVBoxLayout(contacts);
    contacts_column->setContentsMargins(0, 0, 0, 0);
    left_out_ = wrapped_label(contacts, names::kLeftOut);
    contacts_column->addWidget(left_out_);
    auto* offers = new QHBoxLayout;
    from_email_ = new QCheckBox(contacts);
    from_email_->setObjectName(names::kNameFromEmail);
    connect(from_email_, &QCheckBox::toggled, this, [this] { replan(); });
    cut_names_ = new QCheckBox(contacts);
    cut_names_->setObjectName(names::kCutLongNames);
    connect(cut_names_, &QCheckBox::toggled, this, [this] { replan(); });
    offers->addWidget(from_email_);
    offers->addSpacing(12);
    offers->addWidget(cut_names_);
    offers->addStretch(1);
    contacts_column->addLayout(offers);

    build_table(contacts);
    contacts_column->addWidget(table_, 1);

    // The picked contact whole: a cell shows only as much of a reason as its column holds; here every note of it
    // is on a line of its own.
    details_ = wrapped_label(contacts, names::kDetails);
    details_->setMinimumHeight(4 * details_->fontMetrics().lineSpacing());
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ImportWindow::show_details);
    connect(model_, &QAbstractItemModel::modelReset, this, &ImportWindow::show_details);
    connect(model_, &QAbstractItemModel::dataChanged, this, &ImportWindow::show_details);
    contacts_column->addWidget(details_);
    return contacts;
}

void ImportWindow::build_table(QWidget* contacts) {
    table_ = new QTableView(contacts);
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
        header->resizeSection(c, kColumnChars[static_cast<std::size_t>(c)] * char_width + 12);
    }
    connect(model_, &QAbstractItemModel::modelReset, table_, [this] { table_->doItemsLayout(); });
}

QLayout* ImportWindow::build_buttons() {
    auto* bottom = new QHBoxLayout;
    summary_ = wrapped_label(this, names::kSummary);
    import_button_ = button(this, names::kImportButton, tr("Импортировать"));
    connect(import_button_, &QPushButton::clicked, this, &ImportWindow::confirm);
    cancel_button_ = button(this, names::kCancelButton, tr("Отмена"));
    connect(cancel_button_, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(summary_, 1);
    bottom->addSpacing(12);
    bottom->addWidget(import_button_);
    bottom->addWidget(cancel_button_);
    return bottom;
}

bool ImportWindow::preview(const QString& file, int working_level) {
    const std::filesystem::path path(file.toStdU16String());
    const std::u8string name = path.filename().u8string();
    const QString shown = QDir::toNativeSeparators(file);
    // Before the window is first shown, its messages belong to the window that asked for the file.
    QWidget* teller = isVisible() || !parentWidget() ? this : parentWidget();
    reading_.columns.reset();
    reading_.header.reset();
    exchange::ContactFile read = exchange::read_contact_file(
        records::Folder(path.parent_path()), std::string(name.begin(), name.end()), shown.toStdString(), reading_);
    if (!read.ok()) {
        show_message(teller, *read.refusal);
        return false;
    }
    std::vector<int> held;
    {
        const workflow::FolderWork reading;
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
    path_ = file;
    file_ = std::move(read);
    file_caption_->setText(tr("Файл: %1").arg(shown));
    file_caption_->setToolTip(shown);
    level_->clear();
    for (const int level : held) {
        level_->addItem(level_caption(level), level);
    }
    const int at = level_->findData(working_level);
    level_->setCurrentIndex(at >= 0 ? at : level_->count() - 1);
    {
        const QSignalBlocker quiet_email(from_email_);
        const QSignalBlocker quiet_cut(cut_names_);
        from_email_->setChecked(false);
        cut_names_->setChecked(false);
    }
    model_->set_preview(exchange::import_contacts(file_.read.contacts), {});
    show_reading();
    replan();
    return true;
}

void ImportWindow::reread() {
    const std::string shown = QDir::toNativeSeparators(path_).toStdString();
    file_.read = exchange::parse_contact_file(file_.bytes, reading_);
    if (!file_.read.ok()) {
        // The same bytes were read before: only a choice of the member can make them refused, which none does.
        show_message(this, exchange::import_error_message(*file_.read.error, shown));
        return;
    }
    model_->set_preview(exchange::import_contacts(file_.read.contacts), {});
    show_reading();
    replan();
}

workflow::ImportOptions ImportWindow::options() const {
    return {.name_from_email = from_email_->isChecked(), .cut_long_names = cut_names_->isChecked()};
}

void ImportWindow::show_reading() {
    const exchange::ImportResult& read = file_.read;
    QStringList notes;
    bool warning = false;
    for (const messages::Message& note : read.notes) {
        notes << message_text(note).toHtmlEscaped();
        warning = warning || note.id == messages::MessageId::ImportColumnsUnknown ||
                  note.id == messages::MessageId::ImportEmailColumnUnused ||
                  note.id == messages::MessageId::ImportCharsetUndecided;
    }
    reading_label_->setVisible(!notes.isEmpty());
    reading_label_->setText(
        warning ? QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kWarningText.name(), notes.join("<br>"))
                : notes.join("<br>"));
    columns_->setVisible(read.csv.has_value());
    if (read.csv) {
        columns_->show_layout(*read.csv);
        // The columns' rows whole, up to six of them; the contacts take the rest.
        const int total = std::max(split_->height(), 400);
        const int columns = columns_->fitting_height();
        split_->setSizes({columns, std::max(total - columns, 200)});
    }
    QStringList left;
    if (read.csv) {
        for (std::size_t i = 0; i < read.csv->columns.size(); ++i) {
            const auto& c = read.csv->columns[i];
            if (c.use == exchange::ColumnUse::Ignored && read.csv->header && !c.header.empty()) {
                left << QString::fromStdString(c.header);
            }
        }
    }
    if (!left.isEmpty()) {
        left_out_->setText(tr("Не используются столбцы: %1").arg(left.join(", ")));
    } else if (!read.properties_left_out.empty()) {
        QStringList properties;
        for (const auto& p : read.properties_left_out) {
            //: A property of the file's cards that no field of the program takes, and on how many cards it was.
            properties << tr("%1 (%n)", "", static_cast<int>(p.cards)).arg(QString::fromStdString(p.name));
        }
        left_out_->setText(tr("Не используются свойства карточек: %1").arg(properties.join(", ")));
    } else {
        left_out_->clear();
    }
    left_out_->setVisible(!left_out_->text().isEmpty());
}

void ImportWindow::replan() {
    const int level = level_->currentData().toInt();
    workflow::ImportPlan plan;
    {
        const workflow::FolderWork reading;
        plan = workflow::plan_import(folder_, level, model_->contacts(), options());
    }
    model_->set_plan(plan);
    // Before the window is first shown, its messages belong to the window that asked for the file.
    report(isVisible() || !parentWidget() ? this : parentWidget(), plan.failure);
    show_summary();
    if (!table_->currentIndex().isValid() && model_->rowCount() > 0) {
        table_->selectRow(0);
    }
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
    const bool needs_columns = file_.read.needs_columns();
    level_->setEnabled(!done);
    columns_->setEnabled(!done);
    const auto offer = [&](QCheckBox* box, messages::MessageId offered, messages::MessageId applied,
                           const QString& words) {
        const auto count = static_cast<int>(plan.offered(offered) + plan.offered(applied));
        box->setText(words.arg(count));
        box->setEnabled(!done && (count > 0 || box->isChecked()));
    };
    //: A check box: the contacts without a name get the part of their e-mail before the @; %1 is how many.
    offer(from_email_, messages::MessageId::NameFromEmailOffer, messages::MessageId::NameFromEmail,
          tr("Взять имя из e-mail у контактов без имени: %1"));
    //: A check box: names longer than the field are cut to its width; %1 is the width (20), %2 how many.
    offer(
        cut_names_, messages::MessageId::NameCutOffer, messages::MessageId::NameCut,
        tr("Обрезать имена длиннее %1 символов: %2").arg(static_cast<int>(records::field_width(records::Field::Name))));
    import_button_->setEnabled(!done && plan.registering() > 0 && !needs_columns);
    cancel_button_->setText(done ? tr("Закрыть") : tr("Отмена"));
    if (!done) {
        QString text = tr("Контактов в файле: %1. Будет зарегистрировано: %2, отказано: %3. "
                          "Ничего не записано, пока не нажата кнопка «Импортировать».")
                           .arg(all)
                           .arg(plan.registering())
                           .arg(all - plan.registering());
        if (needs_columns) {
            text += " " + tr("Сначала укажите, что в каждом столбце файла.");
        }
        summary_->setText(text);
        return;
    }
    QString text = tr("Зарегистрировано: %1, отказано: %2.").arg(done->registered).arg(done->refused);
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
    if (model_->report() || model_->plan().registering() == 0 || file_.read.needs_columns()) {
        return;
    }
    workflow::ImportPlan now;
    std::optional<workflow::ImportReport> done;
    {
        // Held from the check of the plan to the last registration: nothing of the program's own changes the
        // folder between what the member saw and what is written.
        const workflow::FolderWork writing;
        now = workflow::plan_import(folder_, model_->plan().level, model_->contacts(), options());
        if (same_plan(now, model_->plan())) {
            done = run(now);
        }
    }
    if (!done) {
        model_->set_plan(now);
        show_summary();
        report(this, now.failure);
        show_message(this, tr("Файлы рабочей папки изменились после просмотра, и импорт из файла %1 теперь дал бы "
                              "другой результат. Ничего не записано. Проверьте, что будет с каждым контактом, "
                              "и нажмите «Импортировать» снова.")
                               .arg(QDir::toNativeSeparators(path_)));
        return;
    }
    const bool registered = done->registered > 0;
    const messages::Outcome failure = done->failure;
    const std::vector<messages::Message> notices = done->notices;
    model_->set_report(std::move(*done));
    show_summary();
    for (const messages::Message& notice : notices) {
        show_message(this, notice);
    }
    if (registered) {
        emit imported();
    }
    report(this, failure);
}

workflow::ImportReport ImportWindow::run(const workflow::ImportPlan& plan) {
    const int total = static_cast<int>(plan.contacts.size());
    //: The progress of an import; its Cancel keeps the keys written so far registered.
    QProgressDialog progress(tr("Регистрация клиентов…"), tr("Отмена"), 0, total, this);
    progress.setObjectName(names::kProgress);
    progress.setWindowTitle(kCaption);
    // Nothing else of the program is touched while the import runs.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    apply_background(&progress);
    progress.show();
    QApplication::processEvents();
    workflow::Session session = session_();
    const auto step = [&](std::size_t done) {
        //: The progress of an import: contacts dealt with so far, registered or refused, of all in the file; a
        //: Cancel keeps those registered.
        progress.setLabelText(tr("Обработано контактов: %1 из %2. «Отмена» оставит уже записанные ключи "
                                 "зарегистрированными.")
                                  .arg(done)
                                  .arg(total));
        progress.setValue(static_cast<int>(done));
        // The member's answer, between two packages.
        QApplication::processEvents();
        return !progress.wasCanceled();
    };
    return workflow::run_import(folder_, session, plan, step);
}

} // namespace windows
