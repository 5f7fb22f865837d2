// The clients of the base as a table: a model over the search index that shows the rows a search keeps, in stored
// order or sorted by a column. The texts are converted from windows-1251 only for the cells a view asks for, so a
// new search costs the filter and not a pass over every cell.
#pragma once

#include "tools/client_search.h"

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <vector>

namespace windows {

class ClientTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns in the order shown.
    enum Column { Level, Name, Email1, Email2, ICQ, WMID, Other, Package, ColumnCount };

    explicit ClientTableModel(QObject* parent = nullptr);

    // A base read afresh: the search and the sort are applied to it again.
    void set_index(tools::ClientIndex index);
    // The rows of the level (tools::kAllLevels: every level) whose card holds every word of the query.
    void set_search(const QString& query, int level);

    const tools::ClientIndex& search_index() const { return index_; }
    // The index rows shown, top to bottom.
    const std::vector<std::int32_t>& shown() const { return shown_; }
    std::int32_t index_row(int row) const { return shown_[static_cast<std::size_t>(row)]; }
    // The model row showing an index row, or -1 when it is not shown.
    int row_of(std::int32_t index_row) const;
    // The cell's whole text, line breaks as "\n".
    QString text(int row, int column) const;
    static QString column_title(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column below 0 goes back to the stored order. The sort is stable: rows that compare equal keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void apply_sort(std::vector<std::int32_t>& rows) const;

    tools::ClientIndex index_;
    QString query_;
    int level_ = tools::kAllLevels;
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
    std::vector<std::int32_t> shown_;
};

} // namespace windows
