#include "windows/client_table_model.h"
#include "windows/table_cells.h"

#include "windows/text_bridge.h"

#include <algorithm>
#include <array>

namespace windows {

namespace {

// The columns' headings, on the screen and on the printed list.
const std::array<const char*, ClientTableModel::ColumnCount> kTitles = {
    QT_TRANSLATE_NOOP("windows::ClientTableModel", "Уровень"),
    QT_TRANSLATE_NOOP("windows::ClientTableModel", "Имя/Логин"), "E-mail 1", "E-mail 2", "ICQ", "WMID",
    QT_TRANSLATE_NOOP("windows::ClientTableModel", "Дополнительно"),
    //: The client's package, the file to send to the client.
    QT_TRANSLATE_NOOP("windows::ClientTableModel", "Ключ для отправки")};

// Indexed by the model's column number in apply_sort(), so the entries must stay in the order of
// the Column enum.
constexpr std::array<tools::Column, ClientTableModel::ColumnCount> kSortColumns = {
    tools::Column::Level, tools::Column::Name, tools::Column::Email1, tools::Column::Email2,
    tools::Column::ICQ,   tools::Column::WMID, tools::Column::Other,  tools::Column::Package};

// Covers only the run of columns from Name to Other, indexed by column - Name: ICQ is column 4 and
// takes entry 3. Level and Package have no entry here, so text() has to deal with them before it
// looks a field up.
constexpr std::array<records::Field, 6> kFieldOf = {records::Field::Name,   records::Field::Email1,
                                                    records::Field::Email2, records::Field::ICQ,
                                                    records::Field::WMID,   records::Field::Other};

} // namespace

ClientTableModel::ClientTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset is needed because row numbers of the old index need not mean the same clients in the
// new one. A caller that wants to keep a client current has to find it again afterwards, for
// example with row_of().
void ClientTableModel::set_index(tools::ClientIndex index) {
    beginResetModel();
    index_ = std::move(index);
    shown_ = index_.filter(query_.toStdString(), level_);
    apply_sort(shown_);
    endResetModel();
}

void ClientTableModel::set_search(const QString& query, int level) {
    beginResetModel();
    query_ = query;
    level_ = level;
    // Filters the whole index and not the rows shown before, so that shortening the query brings
    // rows back.
    shown_ = index_.filter(query_.toStdString(), level_);
    apply_sort(shown_);
    endResetModel();
}

// A linear search, since after a sort the index rows in shown_ are in no numeric order.
int ClientTableModel::row_of(std::int32_t index_row) const {
    const auto found = std::find(shown_.begin(), shown_.end(), index_row);
    return found == shown_.end() ? -1 : static_cast<int>(found - shown_.begin());
}

QString ClientTableModel::column_title(int column) {
    return column >= 0 && column < ColumnCount ? tr(kTitles[static_cast<std::size_t>(column)]) : QString();
}

// Does not check its arguments: the row must be below rowCount() and the column below ColumnCount,
// as data() makes sure before it calls.
QString ClientTableModel::text(int row, int column) const {
    const std::int32_t at = index_row(row);
    if (column == Level) {
        return QString::number(index_.level(at));
    }
    if (column == Package) {
        return from_stored(records::StoredText(index_.package(at)));
    }
    return from_stored(records::StoredText(index_.text(at, kFieldOf[static_cast<std::size_t>(column - Name)])));
}

int ClientTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so a valid parent, which is a cell, has no children.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ClientTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClientTableModel::data(const QModelIndex& index, int role) const {
    if (!names_cell(index, rowCount(), ColumnCount)) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return one_line(text(index.row(), index.column()));
    case Qt::ToolTipRole:
        return index.column() == Other ? QVariant(text(index.row(), index.column())) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == Level ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ClientTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return column_title(section);
    }
    // The record number in the base: the stored order, whatever the sort.
    if (section >= 0 && section < rowCount()) {
        return QString::number(index_.record_number(index_row(section)));
    }
    return {};
}

// Expects the rows in stored order, since rows that compare equal stay in the order they come in.
void ClientTableModel::apply_sort(std::vector<std::int32_t>& rows) const {
    if (sort_column_ < 0) {
        return; // the filter keeps the stored order
    }
    index_.sort(rows, kSortColumns[static_cast<std::size_t>(sort_column_)],
                sort_order_ == Qt::AscendingOrder ? tools::SortOrder::Ascending : tools::SortOrder::Descending);
}

void ClientTableModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Persistent indexes know only their old row numbers, so the old order is kept to tell which
    // client each one meant. Without such indexes the copy is spared.
    const std::vector<std::int32_t> previous = before.isEmpty() ? std::vector<std::int32_t>() : shown_;
    sort_column_ = column >= 0 && column < ColumnCount ? column : -1;
    sort_order_ = order;
    // From the stored order, whatever the order before: ties always come in stored order, as after a keystroke.
    std::sort(shown_.begin(), shown_.end());
    apply_sort(shown_);
    // A selection or a current row follows its client to the new place.
    if (!before.isEmpty()) {
        // The reverse of shown_: the table row for each index row, or -1 for one not shown. With
        // five clients and shown_ = {4, 0, 2} it becomes {1, -1, 2, -1, 0}.
        std::vector<int> place(static_cast<std::size_t>(index_.size()), -1);
        for (std::size_t row = 0; row < shown_.size(); ++row) {
            place[static_cast<std::size_t>(shown_[row])] = static_cast<int>(row);
        }
        QModelIndexList after;
        after.reserve(before.size());
        // Goes from old row to index row to new row: if the old order was {0, 2, 4}, old row 2
        // meant client 4, which the example above puts in row 0. The new list must match the old
        // one entry by entry, so an unknown index is replaced by an empty one and not skipped.
        for (const QModelIndex& old : before) {
            const bool known = old.isValid() && old.row() < static_cast<int>(previous.size());
            after.append(
                known ? createIndex(place[static_cast<std::size_t>(previous[static_cast<std::size_t>(old.row())])],
                                    old.column())
                      : QModelIndex());
        }
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace windows
