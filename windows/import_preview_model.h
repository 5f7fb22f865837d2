// The contacts of a file being imported as a table: each contact as read, and what the import will do with it (the
// plan) or, once it has run, what it did (the report), in the words of the core's catalogue.
#pragma once

#include "workflow/import.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace windows {

class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns in the order shown.
    // Outcome: registered (the package) or not; Note: why not, and what the contact loses, has changed or is offered.
    enum Column { Number, Line, Name, Email1, Email2, ICQ, WMID, Other, Outcome, Note, ColumnCount };

    explicit ImportPreviewModel(QObject* parent = nullptr);

    // contacts: as the file gave them; plan: made from them, one planned contact each (or none when it failed).
    void set_preview(std::vector<workflow::ImportContact> contacts, workflow::ImportPlan plan);
    // The plan alone, made again from the same contacts.
    void set_plan(workflow::ImportPlan plan);
    void set_report(workflow::ImportReport report);

    const std::vector<workflow::ImportContact>& contacts() const { return contacts_; }
    const workflow::ImportPlan& plan() const { return plan_; }
    const std::optional<workflow::ImportReport>& report() const { return report_; }

    // The cell's whole text, line breaks as "\n".
    QString text(int row, int column) const;
    // The contact is not (or was not) registered.
    bool refused(int row) const;
    // The row whole: the contact's place, its name, what happens to it and why, then each note on a line of its own.
    QString summary(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString outcome(int row) const;
    // The reason and the notes, each a text.
    QStringList notes(int row) const;

    std::vector<workflow::ImportContact> contacts_;
    workflow::ImportPlan plan_;
    std::optional<workflow::ImportReport> report_;
};

} // namespace windows
