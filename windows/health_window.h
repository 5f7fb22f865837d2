// FolderHealth ("Проверка файлов"): the check of the working folder as a table (file, problem, what the repair
// would do), a button that repairs what can be repaired, and the list of what the repair did. The check runs when
// the window opens and again on request; each check and the repair hold the folder guard.
#pragma once

#include "health/check.h"
#include "records/folder.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace windows {

class HealthWindow : public QWidget {
    Q_OBJECT
public:
    // now: the local date and time as a day number, asked at each check and repair.
    HealthWindow(records::Folder folder, std::function<double()> now, QWidget* parent);

    void check();
    const health::CheckReport& report() const { return report_; }

signals:
    // The repair changed the folder: the main window shows it anew.
    void repaired();

private:
    void repair();
    void show_report();

    records::Folder folder_;
    std::function<double()> now_;
    health::CheckReport report_;
    QLabel* summary_ = nullptr;
    QTableWidget* problems_ = nullptr;
    QPushButton* check_again_ = nullptr;
    QPushButton* repair_ = nullptr;
    QPlainTextEdit* actions_ = nullptr;
};

} // namespace windows
