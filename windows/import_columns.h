// The columns of a CSV file being imported, for the member to say what each is: one row a column, with its header,
// its first values and a list of what it can be (the name or a part of it, either e-mail, ICQ, WMID, Other, or
// nothing), whether the file's first line is a header, and a way back to what the header says.
#pragma once

#include "exchange/import_result.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace windows {

class ImportColumns : public QWidget {
    Q_OBJECT
public:
    explicit ImportColumns(QWidget* parent);

    // Shows the layout the reader made; the lists show its uses.
    void show_layout(const exchange::CsvLayout& layout);
    // The height that shows the caption and up to six columns' rows whole.
    int fitting_height() const;
    // What each column is as the lists show it now.
    std::vector<exchange::ColumnChoice> choices() const;
    // The words of a choice, as the lists show it.
    static QString choice_words(exchange::ColumnChoice choice);

signals:
    // The member chose a use for a column: these are now the file's columns.
    void chosen(const std::vector<exchange::ColumnChoice>& choices);
    // The member said whether the first line is a header.
    void header_row(bool header);
    // The member asked for the columns as the header says.
    void by_header();

private:
    QTableWidget* table_ = nullptr;
    QCheckBox* header_ = nullptr;
    QPushButton* by_header_ = nullptr;
};

} // namespace windows
