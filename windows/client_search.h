// ClientSearch ("Поиск клиентов"): every client of the base in one table, narrowed as the member types and by level,
// sorted by any column, with the details of the picked client as the client base browser shows them; the rows go
// to the clipboard, to CSV and vCard files, to the printer and to PDF. The base is read when the window is shown
// and again on F5, so that a client registered meanwhile appears.
#pragma once

#include "windows/client_list_print.h"

#include "exchange/export_format.h"
#include "records/folder.h"

#include <QDate>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace windows {

class ClientTableModel;

class ClientSearch : public QWidget {
    Q_OBJECT
public:
    // member_name and today go into the title of a printed list.
    ClientSearch(records::Folder folder, QString member_name, QDate today, QWidget* parent = nullptr);

    void set_member(const QString& member_name, const QDate& today);
    const ClientTableModel& model() const { return *model_; }

    // The rows shown (or every client of the base, in stored order) written in the format, the safe way; a failure
    // or a left-out record is reported in a message. True when the file is in place.
    bool export_to(const QString& path, exchange::ExportFormat format, bool shown_only);
    // The rows shown as a PDF, written the same way. True when the file is in place.
    bool save_pdf(const QString& path);
    // The rows shown on the device's pages; the number of pages.
    int print_to(QPagedPaintDevice& device) const;
    ListHeading heading() const;

public slots:
    // Reads the base afresh; the search, the level, the sort and the picked client stay.
    void refresh();
    // The selected rows as tab-separated text, one line a row.
    void copy_selected_rows();
    // A save dialog for the export.
    void choose_export();
    // A save dialog for the PDF.
    void choose_pdf();
    // The print preview, from which the list is printed.
    void print_preview();
    // "Отправить ключ…": the picked client's key in a letter to the client, through the member's mail program.
    void send_current_key();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* build_search_row();
    QWidget* build_table();
    QLayout* build_action_row();
    void run_search();
    void show_count();
    void show_current();
    void copy_details(int row);
    void show_row_menu(const QPoint& at);
    void show_details_menu(const QPoint& at);
    std::int32_t current_client() const;
    void make_current(std::int32_t index_row);

    records::Folder folder_;
    QString member_name_;
    QDate today_;
    ClientTableModel* model_ = nullptr;

    QLineEdit* query_ = nullptr;
    QComboBox* level_ = nullptr;
    QPushButton* refresh_button_ = nullptr;
    QLabel* count_ = nullptr;
    QTableView* table_ = nullptr;
    QPlainTextEdit* details_ = nullptr;
    QCheckBox* shown_only_ = nullptr;
    QPushButton* send_button_ = nullptr;
    QPushButton* export_button_ = nullptr;
    QPushButton* print_button_ = nullptr;
    QPushButton* pdf_button_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace windows
