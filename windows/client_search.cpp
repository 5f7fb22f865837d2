/*
 * Lets the member search, sort, copy, print and export the clients of the base and send a client's
 * key. refresh reads the base into an index held by the model; run_search only narrows what the
 * model shows of it. A client is carried between steps as its row in that index, since its table
 * row changes with each search or sort. current_client and make_current convert between the two,
 * and show_current brings the details and the send button into line. Printing and PDF share
 * print_to, and both file exports end in save_whole_file.
 */
#include "windows/client_search.h"

#include "windows/appearance.h"
#include "windows/client_details.h"
#include "windows/client_table_model.h"
#include "windows/level_caption.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "windows/saved_file.h"
#include "windows/sending.h"

#include "exchange/client_rows.h"
#include "spreadsheet/export_file.h"
#include "tools/client_queries.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <numeric>

namespace windows {

namespace {

namespace names = object_names::client_search;

// choose_export builds its filters in this order and uses a filter's position to find the format
// here. The first entry is also the fallback and must fit the dialog's starting suffix, csv.
constexpr std::array<exchange::ExportFormat, 4> kExportFormats = {
    exchange::ExportFormat::Csv, exchange::ExportFormat::CsvExcel, exchange::ExportFormat::VCard,
    exchange::ExportFormat::Xlsx};

// The record numbers' column, of one width for any number: its size needs no look at the sections, which a
// plain header takes at every change of the rows (a first and a last hundred of them measured each time).
class RecordNumbers : public QHeaderView {
public:
    explicit RecordNumbers(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
        // As a table's own vertical header: a click picks the row, the picked rows' numbers stand out.
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    // The width comes from the fixed width that build_table sets, which also sets the minimum
    // width.
    QSize sizeHint() const override { return {minimumWidth(), defaultSectionSize()}; }
};

// Initial widths of the columns, in characters of the default font.
constexpr std::array<int, ClientTableModel::ColumnCount> kColumnChars = {7, 16, 22, 22, 10, 13, 24, 18};

// The format's name in the list of the export dialog; the one word of the core's names that is not a name.
QString label(exchange::ExportFormat format) {
    if (format == exchange::ExportFormat::CsvExcel) {
        return ClientSearch::tr("CSV для Excel");
    }
    return QString::fromUtf8(exchange::format_label(format));
}

// The extension brings its own dot. The texts must differ from one another, because choose_export
// finds the chosen format by searching for the whole text.
QString name_filter(exchange::ExportFormat format) {
    return label(format) + " (*" + QString::fromUtf8(exchange::format_extension(format)) + ")";
}

// A cell as spreadsheets copy one: quoted, inner quotes doubled, when it holds a tab, a line break or a quote.
QString clipboard_cell(QString text) {
    // A cell a"b becomes "a""b"; without the quotes, a tab or line break inside a note would split
    // the cell in two when pasted. text is taken by value because replace changes it in place.
    if (text.contains('\t') || text.contains('\n') || text.contains('"')) {
        return '"' + text.replace('"', "\"\"") + '"';
    }
    return text;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The model is made first, since build_table attaches it to the view. The base is not read here
// but in showEvent, so a window that is never shown costs no reading.
ClientSearch::ClientSearch(records::Folder folder, QString member_name, QDate today, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)), member_name_(std::move(member_name)), today_(today) {
    setObjectName(names::kWindow);
    setWindowTitle(tr("Поиск клиентов"));
    // Closing destroys the window, so it must live on the heap, and a pointer kept to it elsewhere
    // must notice the deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    apply_background(this);
    model_ = new ClientTableModel(this);

    auto* column = new QVBoxLayout(this);
    column->addLayout(build_search_row());
    column->addWidget(build_table(), 1);
    column->addLayout(build_action_row());

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, &ClientSearch::refresh);
    resize(1020, 640);
    query_->setFocus();
}

QLayout* ClientSearch::build_search_row() {
    auto* row = new QHBoxLayout;
    auto* find = new QLabel(tr("&Найти:"), this);
    query_ = new QLineEdit(this);
    query_->setObjectName(names::kQuery);
    //: Shown in the empty search box: what it searches, and that every word typed must be found.
    query_->setPlaceholderText(tr("имя, e-mail, ICQ, WMID или примечание; все слова сразу"));
    query_->setClearButtonEnabled(true);
    query_->setAccessibleName(tr("Найти"));
    find->setBuddy(query_);
    // Searches at each change of the text, including one made by the clear button.
    connect(query_, &QLineEdit::textChanged, this, &ClientSearch::run_search);

    auto* level_label = new QLabel(tr("&Уровень:"), this);
    level_ = new QComboBox(this);
    level_->setObjectName(names::kLevel);
    // The level travels as the item's data, not its position, so run_search and heading do not
    // depend on the order of the list.
    level_->addItem(tr("Все уровни"), tools::kAllLevels);
    for (int level = 1; level <= 7; ++level) {
        level_->addItem(level_caption(level), level);
    }
    level_->setAccessibleName(tr("Уровень"));
    level_label->setBuddy(level_);
    // Connected only after the list is filled: the first addItem already changes the current
    // index, and run_search would then use table_, which build_table has not made yet.
    connect(level_, &QComboBox::currentIndexChanged, this, &ClientSearch::run_search);

    refresh_button_ = button(this, names::kRefreshButton, tr("Обновить (F5)"));
    connect(refresh_button_, &QPushButton::clicked, this, &ClientSearch::refresh);
    count_ = new QLabel(this);
    count_->setObjectName(names::kCount);

    row->addWidget(find);
    row->addWidget(query_, 1);
    row->addWidget(level_label);
    row->addWidget(level_);
    row->addWidget(refresh_button_);
    row->addSpacing(12);
    row->addWidget(count_);
    return row;
}

QWidget* ClientSearch::build_table() {
    auto* split = new QSplitter(Qt::Vertical, this);
    table_ = new QTableView(split);
    table_->setObjectName(names::kTable);
    table_->setAccessibleName(tr("Клиенты"));
    // Replaces the table's own header, so it must come before the calls on verticalHeader() below,
    // which would otherwise set up the header that is thrown away.
    table_->setVerticalHeader(new RecordNumbers(table_));
    // Must come before the connections below. It creates the selection model whose
    // currentRowChanged is used, and it connects the view's own slots first, so that the layout
    // calls run after them.
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    // Rows of one height: the view then never measures rows it does not show, whatever their number.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // Wide enough for any record number: a search that changes the numbers' widths does not move the columns.
    table_->verticalHeader()->setFixedWidth(table_->fontMetrics().horizontalAdvance("32767") + 12);
    auto* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const int char_width = table_->fontMetrics().horizontalAdvance('x');
    for (int c = 0; c < ClientTableModel::ColumnCount; ++c) {
        // With an x 6 pixels wide, the first column gets 7 * 6 + 12 = 54 pixels. The last column
        // takes whatever width is left.
        header->resizeSection(c, kColumnChars[static_cast<std::size_t>(c)] * char_width + 12);
    }
    // Ascending, descending, then the stored order again; the stored order first.
    header->setSortIndicatorClearable(true);
    // No column is marked before sorting is switched on, because setSortingEnabled sorts at once
    // by the marked column.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    table_->installEventFilter(this);
    // The view lays itself out again only on a timer after a change, and so would draw every change twice: once
    // at once, once after that layout. Laid out at once (after the view's own handling), it is drawn once.
    connect(model_, &QAbstractItemModel::modelReset, table_, [this] { table_->doItemsLayout(); });
    connect(model_, &QAbstractItemModel::layoutChanged, table_, [this] { table_->doItemsLayout(); });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ClientSearch::show_current);
    // A double click copies the row it hit, passed as a table row; copy_details converts it to an
    // index row.
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { copy_details(at.row()); });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this, &ClientSearch::show_row_menu);

    details_ = new QPlainTextEdit(split);
    details_->setObjectName(names::kDetails);
    details_->setReadOnly(true);
    details_->setAccessibleName(tr("Сведения о клиенте"));
    details_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(details_, &QWidget::customContextMenuRequested, this, &ClientSearch::show_details_menu);
    split->addWidget(table_);
    split->addWidget(details_);
    // Of the height gained when the window grows, the table gets four parts and the details one.
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    return split;
}

QLayout* ClientSearch::build_action_row() {
    auto* row = new QHBoxLayout;
    // Made in reading order, which is then the order of Tab.
    //: Opens a letter to the picked client in the member's mail program, with the client's key attached.
    send_button_ = button(this, names::kSendKey, tr("Отправить ключ…"));
    // Disabled until show_current finds a current client.
    send_button_->setEnabled(false);
    connect(send_button_, &QPushButton::clicked, this, &ClientSearch::send_current_key);
    export_button_ = button(this, names::kExportButton, tr("Экспорт..."));
    connect(export_button_, &QPushButton::clicked, this, &ClientSearch::choose_export);
    //: Export only the rows the search shows, not the whole base.
    shown_only_ = new QCheckBox(tr("Только показанные строки"), this);
    shown_only_->setObjectName(names::kShownOnly);
    shown_only_->setChecked(true);
    print_button_ = button(this, names::kPrintButton, tr("Печать..."));
    connect(print_button_, &QPushButton::clicked, this, &ClientSearch::print_preview);
    pdf_button_ = button(this, names::kPdfButton, tr("Сохранить PDF..."));
    connect(pdf_button_, &QPushButton::clicked, this, &ClientSearch::choose_pdf);
    status_ = new QLabel(this);
    status_->setObjectName(names::kStatus);
    // Selectable, so that a file path shown here can be copied.
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    row->addWidget(send_button_);
    row->addSpacing(12);
    row->addWidget(export_button_);
    row->addWidget(shown_only_);
    row->addSpacing(12);
    row->addWidget(print_button_);
    row->addWidget(pdf_button_);
    row->addSpacing(12);
    row->addWidget(status_, 1);
    return row;
}

// Both values are read only when a letter, a print or a PDF is made, so nothing on screen needs
// redrawing.
void ClientSearch::set_member(const QString& member_name, const QDate& today) {
    member_name_ = member_name;
    today_ = today;
}

void ClientSearch::showEvent(QShowEvent* event) {
    // Opened (not merely brought back from the task bar): the base as it is now.
    if (!event->spontaneous()) {
        refresh();
    }
    QWidget::showEvent(event);
}

// Takes over the copy shortcut for the table alone; the search box and the details keep their own
// copying. Returning true keeps the key press from the view, which would otherwise overwrite the
// clipboard with its single cell.
bool ClientSearch::eventFilter(QObject* watched, QEvent* event) {
    // The view would copy only the current cell.
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copy_selected_rows();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Reads the base in two steps, opening and indexing, and gives the model a new index only when
// both succeeded. After a failure the earlier rows stay on screen, still matching the index the
// model holds.
void ClientSearch::refresh() {
    auto opened = tools::open_client_base(folder_);
    if (!opened.value) {
        report(this, opened.failure);
        return;
    }
    auto indexed = tools::index_clients(*opened.value);
    if (indexed.failure.kind != messages::Outcome::Kind::Nothing) {
        report(this, indexed.failure);
        return;
    }
    tools::ClientIndex index = std::move(indexed.value);
    // Must be read before set_index, as current_client translates through the model's present
    // index. What is carried over is a position in the index, not a name.
    const std::int32_t current = current_client();
    model_->set_index(std::move(index));
    make_current(current);
    show_count();
}

// Keeps the current client across a new search. A client at index row 40 may stand at table row 40
// with no search and at table row 2 after one, so the index row is remembered and looked up again.
void ClientSearch::run_search() {
    const std::int32_t current = current_client();
    model_->set_search(query_->text(), level_->currentData().toInt());
    make_current(current);
    show_count();
}

// With 3 rows shown of 120 clients, %1 becomes 3 and %n becomes 120, which also picks the plural
// form. Call it after each change of the index or the search.
void ClientSearch::show_count() {
    //: The clients the search shows of all the clients of the base; the number counted is all the clients.
    count_->setText(
        tr("Найдено: %1 из %n", nullptr, static_cast<int>(model_->search_index().size())).arg(model_->rowCount()));
}

// Returns the current client's row in the index, or -1 when there is none. The table row is
// checked against the row count before the model is asked to translate it.
std::int32_t ClientSearch::current_client() const {
    const QModelIndex at = table_->currentIndex();
    return at.isValid() && at.row() < model_->rowCount() ? model_->index_row(at.row()) : -1;
}

// Takes an index row, or -1 for no client. If the client is not among the shown rows, the table's
// selection is left alone; otherwise its row becomes the only selected one, which drops a
// selection of several rows.
void ClientSearch::make_current(std::int32_t index_row) {
    const int row = index_row < 0 ? -1 : model_->row_of(index_row);
    if (row >= 0) {
        table_->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Called directly, because currentRowChanged stays silent when the row number is the same,
    // although another client may now stand there.
    show_current();
}

// Brings the details and the send button into line with the current client; with none, the text is
// emptied and sending is disabled.
void ClientSearch::show_current() {
    const std::int32_t at = current_client();
    send_button_->setEnabled(at >= 0);
    if (at < 0) {
        details_->clear();
        return;
    }
    details_->setPlainText(client_details_text(details_of(model_->search_index(), at)));
}

// Takes a table row and checks its range, as the row menu passes a number noted when the menu
// opened and the rows may have changed since.
void ClientSearch::copy_details(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    QGuiApplication::clipboard()->setText(
        client_details_text(details_of(model_->search_index(), model_->index_row(row))));
    status_->setText(tr("Сведения о клиенте скопированы"));
}

void ClientSearch::send_current_key() {
    const std::int32_t at = current_client();
    if (at < 0) {
        return;
    }
    const messages::Outcome sent = send_key(this, folder_, details_of(model_->search_index(), at), member_name_);
    // A failure, or a success without a message, empties the line, so that the text of an earlier
    // action does not seem to belong to this one.
    status_->setText(sent.succeeded() && sent.message ? message_text(*sent.message) : QString());
}

void ClientSearch::show_row_menu(const QPoint& at) {
    const QModelIndex row = table_->indexAt(at);
    if (!row.isValid()) {
        return;
    }
    // Sending acts on the current client, so the row under the pointer must become current before
    // the menu opens.
    make_current(model_->index_row(row.row()));
    auto* menu = new QMenu(this);
    menu->setObjectName(names::kRowMenu);
    // popup returns at once, so the menu has to outlive this method; it deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Отправить ключ…"), this, &ClientSearch::send_current_key);
    //: Copies the picked client's details, as a double click does.
    menu->addAction(tr("Копировать сведения"), this, [this, r = row.row()] { copy_details(r); });
    // A table reports the menu's position relative to its viewport, without the headers, so the
    // viewport does the mapping.
    menu->popup(table_->viewport()->mapToGlobal(at));
}

void ClientSearch::show_details_menu(const QPoint& at) {
    // The caller owns the menu Qt makes here, hence the deletion on close set next.
    QMenu* menu = details_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* send = menu->addAction(tr("Отправить ключ…"), this, &ClientSearch::send_current_key);
    // The details can be right-clicked with no client shown; sending is then greyed out.
    send->setEnabled(current_client() >= 0);
    menu->popup(details_->mapToGlobal(at));
}

// Puts the selected rows on the clipboard as tab-separated text, a line per row, in the form
// spreadsheets paste into cells.
void ClientSearch::copy_selected_rows() {
    QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // The selection lists rows in the order they were picked: row 5 picked before row 2 would be
    // pasted first. Sorting restores the order on screen.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QString text;
    for (const QModelIndex& at : rows) {
        for (int c = 0; c < ClientTableModel::ColumnCount; ++c) {
            text += (c > 0 ? "\t" : "") + clipboard_cell(model_->text(at.row(), c));
        }
        text += '\n';
    }
    QGuiApplication::clipboard()->setText(text);
    status_->setText(tr("Скопировано строк: %n", nullptr, static_cast<int>(rows.size())));
}

// Returns true once the file is written, even if some records were left out; a failure has already
// been told to the member. The bytes are built whole in memory before save_whole_file is called,
// so a failed conversion ends before any saving.
bool ClientSearch::export_to(const QString& path, exchange::ExportFormat format, bool shown_only) {
    // The shown rows come as index rows in the model's present order, so the export follows the
    // search and the sorting.
    std::vector<std::int32_t> rows = model_->shown();
    if (!shown_only) {
        rows.resize(static_cast<std::size_t>(model_->search_index().size()));
        // For the whole base the list is replaced by every index row from 0 up, 0, 1, 2, 3 for
        // four clients, so neither search nor sorting counts.
        std::iota(rows.begin(), rows.end(), 0);
    }
    const auto clients = exchange::client_rows(model_->search_index(), rows);
    const auto made = spreadsheet::export_bytes(clients.rows, format, QDir::toNativeSeparators(path).toStdString());
    if (made.failure.kind != messages::Outcome::Kind::Nothing) {
        // Clears an earlier success message, which would otherwise stand beside the failure.
        status_->clear();
        report(this, made.failure);
        return false;
    }
    const std::string& bytes = made.value;
    if (const auto failed = save_whole_file(path, QByteArray::fromStdString(bytes), &folder_)) {
        status_->clear();
        show_message(this, *failed);
        return false;
    }
    status_->setText(tr("Записано клиентов: %n, файл %1", nullptr, static_cast<int>(clients.rows.size()))
                         .arg(QDir::toNativeSeparators(path)));
    // Told after the success line, since the file is written and valid without these records.
    if (clients.skipped > 0) {
        show_message(this, tr("В файл %1 не вошли записи базы, уровень которых не от 1 до 7: %n.", nullptr,
                              static_cast<int>(clients.skipped))
                               .arg(QDir::toNativeSeparators(path)));
    }
    return true;
}

void ClientSearch::choose_export() {
    QFileDialog dialog(this, tr("Экспорт клиентов"));
    dialog.setObjectName(names::kExportDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const auto format : kExportFormats) {
        filters << name_filter(format);
    }
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix("csv");
    // Keeps the suffix added to a bare file name in step with the chosen filter. The list is
    // captured by copy; the dialog can be captured by reference, as it is also the connection's
    // receiver and so outlives it.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        // An unknown filter gives -1 from indexOf, raised to 0, the first format.
        const auto at = static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(filter)));
        // mid(1) drops the dot: .csv becomes csv.
        dialog.setDefaultSuffix(QString::fromUtf8(exchange::format_extension(kExportFormats[at])).mid(1));
    });
    // Passed as UTF-16, so Cyrillic folder names do not depend on the system's narrow encoding.
    dialog.setDirectory(QString::fromStdU16String(folder_.root().u16string()));
    dialog.selectFile("clients.csv");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // The filter decides the format, not the typed extension: a name ending in .xlsx under a CSV
    // filter is still written as CSV.
    const auto chosen = static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    export_to(dialog.selectedFiles().constFirst(), kExportFormats[chosen], shown_only_->isChecked());
}

// Describes the list as it is shown now. All levels, the search иван and 3 rows of 120 give «Все
// уровни; поиск: «иван»; клиентов: 3 из 120». Each piece has its placeholders filled before it is
// appended, so a %1 typed into the search box is not mistaken for one.
ListHeading ClientSearch::heading() const {
    const int level = level_->currentData().toInt();
    QString subtitle = level == tools::kAllLevels ? tr("Все уровни") : level_caption(level);
    if (!query_->text().trimmed().isEmpty()) {
        //: The printed list's subtitle: the search typed.
        subtitle += tr("; поиск: «%1»").arg(query_->text().trimmed());
    }
    //: The printed list's subtitle: the clients listed of all the clients of the base (the number counted).
    subtitle +=
        tr("; клиентов: %1 из %n", nullptr, static_cast<int>(model_->search_index().size())).arg(model_->rowCount());
    //: The printed list's title, with the member's name when known.
    return {member_name_.isEmpty() ? tr("Список клиентов") : tr("Список клиентов: %1").arg(member_name_),
            today_.toString("dd.MM.yyyy"), subtitle};
}

// Paints the shown rows in their present order and returns the page count. Callers must treat 0 as
// failure and set up the page beforehand.
int ClientSearch::print_to(QPagedPaintDevice& device) const {
    return paint_client_list(device, *model_, heading());
}

void ClientSearch::print_preview() {
    // Declared before the preview, which only borrows it and must be destroyed first.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(tr("Список клиентов"));
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(names::kPreview);
    preview.setWindowTitle(tr("Печать списка клиентов"));
    // The preview asks for painting again after a change such as another page orientation, so
    // print_to may run several times and must leave the window unchanged.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        if (print_to(*target) == 0) {
            show_message(this, tr("Список не напечатан: принтер %1 не принял страницы.").arg(target->printerName()));
        }
    });
    preview.exec();
}

// Builds the PDF in memory and saves it only when it is complete. Returns false after telling the
// member why.
bool ClientSearch::save_pdf(const QString& path) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the buffer is read below, so the document is
        // finished by then.
        QPdfWriter writer(&pdf);
        // A4 on its side is 297 by 210 mm; margins of 12 mm leave 273 by 186 mm for the table.
        // Layout and resolution are set before print_to, because painting measures the page by
        // them.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(heading().title);
        writer.setCreator("Ladderwise");
        // No pages means no document: returning here leaves any file already at path as it was.
        if (print_to(writer) == 0) {
            show_message(this, tr("Файл %1 не записан: страницы PDF не созданы.").arg(QDir::toNativeSeparators(path)));
            return false;
        }
    }
    if (const auto failed = save_whole_file(path, pdf.data(), &folder_)) {
        status_->clear();
        show_message(this, *failed);
        return false;
    }
    status_->setText(tr("PDF записан: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void ClientSearch::choose_pdf() {
    QFileDialog dialog(this, tr("Сохранить список в PDF"));
    dialog.setObjectName(names::kPdfDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({"PDF (*.pdf)"});
    dialog.setDefaultSuffix("pdf");
    dialog.setDirectory(QString::fromStdU16String(folder_.root().u16string()));
    dialog.selectFile("clients.pdf");
    // The result of save_pdf is not needed, since it shows both success and failure itself.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        save_pdf(dialog.selectedFiles().constFirst());
    }
}

} // namespace windows
