// ImportWindow ("Импорт клиентов"): the contacts of a CSV or vCard file and what registering them at a chosen level
// will do to each, shown before anything is written: how the file was read (its character set when it had to be
// decided, what the columns of a CSV file are, which the member can change, what is left out), each contact's
// outcome with everything it loses or is offered, and the offers' check boxes. "Импортировать" registers them as
// one operation, with a progress whose Cancel keeps the contacts already written, and the table then tells what
// was done.
#pragma once

#include "windows/import_preview_model.h"

#include "exchange/contact_file.h"
#include "records/folder.h"
#include "workflow/import.h"
#include "workflow/session.h"

#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QSplitter;
class QTableView;

namespace windows {

class ImportColumns;

class ImportWindow : public QWidget {
    Q_OBJECT
public:
    // session: the main window's, asked for when the import runs.
    ImportWindow(records::Folder folder, std::function<workflow::Session()> session, QWidget* parent);

    // Reads the file with the core's reader and shows what registering its contacts would do, at working_level
    // when it is held, else at the highest level held. False when the file cannot be read or is refused as a
    // whole, or no level is held: the member has been told why, naming the file, and the window shows what it did.
    bool preview(const QString& file, int working_level);

    const ImportPreviewModel& model() const { return *model_; }

public slots:
    // "Импортировать": the plan made again under the folder's guard; when it is still the one shown, it runs.
    void confirm();

signals:
    // Clients were registered: the main window shows the folder as it is now.
    void imported();

private:
    void build();
    QLayout* build_file_row();
    void build_columns();
    QWidget* build_contacts();
    void build_table(QWidget* contacts);
    QLayout* build_buttons();
    // The file read again with the member's choices of columns, then planned again.
    void reread();
    void replan();
    void show_reading();
    void show_summary();
    void show_details();
    workflow::ImportOptions options() const;
    // The registrations with their progress; the caller holds the folder guard.
    workflow::ImportReport run(const workflow::ImportPlan& plan);

    records::Folder folder_;
    std::function<workflow::Session()> session_;
    QString path_;
    exchange::ContactFile file_;
    exchange::ReadOptions reading_;
    ImportPreviewModel* model_ = nullptr;

    QLabel* file_caption_ = nullptr;
    QComboBox* level_ = nullptr;
    QLabel* reading_label_ = nullptr;
    QSplitter* split_ = nullptr;
    ImportColumns* columns_ = nullptr;
    QLabel* left_out_ = nullptr;
    QCheckBox* from_email_ = nullptr;
    QCheckBox* cut_names_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* details_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* import_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
};

} // namespace windows
