// What the windows' tables of many rows (the client search, the import's preview) show alike in their cells.
#pragma once

#include <QModelIndex>
#include <QString>

namespace windows {

// Whether the index names a cell of a table of rows and columns.
inline bool names_cell(const QModelIndex& index, int rows, int columns) {
    return index.isValid() && index.row() < rows && index.column() < columns;
}

// A cell is one line: the line breaks of a text (a note) show as spaces there, and whole where the row is shown whole.
inline QString one_line(QString text) {
    text.replace('\n', ' ');
    return text;
}

} // namespace windows
