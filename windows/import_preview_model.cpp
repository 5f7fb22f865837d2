#include "windows/import_preview_model.h"
#include "windows/table_cells.h"

#include "windows/message_box.h"
#include "windows/text_bridge.h"

#include <QBrush>
#include <QColor>

namespace windows {

namespace {
const QColor kRefusedText(150, 40, 30);
} // namespace

ImportPreviewModel::ImportPreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void ImportPreviewModel::set_preview(std::vector<workflow::ImportContact> contacts, workflow::ImportPlan plan) {
    beginResetModel();
    contacts_ = std::move(contacts);
    plan_ = std::move(plan);
    report_.reset();
    endResetModel();
}

// contacts_ stays as it is, so the plan must come from those same contacts in the same order. The
// number of rows may change, as a failed plan can have none, hence a full reset and not
// dataChanged.
void ImportPreviewModel::set_plan(workflow::ImportPlan plan) {
    beginResetModel();
    plan_ = std::move(plan);
    report_.reset();
    endResetModel();
}

// The rows stay the same contacts, so their cells are announced as changed without a reset, and
// the view keeps its current row. The report must have an outcome for each planned contact, since
// outcome and note index it by row unchecked.
void ImportPreviewModel::set_report(workflow::ImportReport report) {
    report_ = std::move(report);
    // An empty table has no last row: index(-1, ...) would be invalid.
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }
    // The caption of this column depends on report_ too.
    emit headerDataChanged(Qt::Horizontal, Outcome, Outcome);
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(plan_.contacts.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString ImportPreviewModel::outcome(int row) const {
    const auto at = static_cast<std::size_t>(row);
    const workflow::PlannedContact& planned = plan_.contacts[at];
    if (!report_) {
        return planned.registers ? tr("Будет зарегистрирован: %1").arg(QString::fromStdString(planned.package))
                                 : tr("Отказ");
    }
    const messages::Outcome& done = report_->outcomes[at];
    switch (done.kind) {
    case messages::Outcome::Kind::Done:
        return tr("Зарегистрирован: %1").arg(QString::fromStdString(done.message ? done.message->path : ""));
    case messages::Outcome::Kind::Refused:
        return tr("Отказ");
    case messages::Outcome::Kind::Failed:
        return tr("Не зарегистрирован");
    // A contact the import left untouched gets the closing text, as would a kind not listed here.
    case messages::Outcome::Kind::Nothing:
        break;
    }
    return tr("Не выполнено");
}

QStringList ImportPreviewModel::notes(int row) const {
    const auto at = static_cast<std::size_t>(row);
    const workflow::PlannedContact& planned = plan_.contacts[at];
    QStringList out;
    // A contact the import did not come to has nothing to tell.
    if (report_ && report_->outcomes[at].kind == messages::Outcome::Kind::Nothing) {
        return out;
    }
    // Done tells only the package, which the outcome shows: the plan's reason gives way to what was done, and a
    // failure is all there is to tell of a contact it hit.
    if (report_ && report_->outcomes[at].kind != messages::Outcome::Kind::Done) {
        if (const auto& said = report_->outcomes[at].message) {
            out << message_text(*said);
        }
        if (report_->outcomes[at].kind == messages::Outcome::Kind::Failed) {
            return out;
        }
    } else if (!report_ && planned.refusal) {
        out << message_text(*planned.refusal);
    }
    for (const messages::Message& note : planned.notes) {
        out << message_text(note);
    }
    return out;
}

QString ImportPreviewModel::summary(int row) const {
    QString name = text(row, Name);
    name.replace('\n', ' ');
    QString line =
        tr("Контакт %1, строка %2: %3 — %4")
            .arg(text(row, Number), text(row, Line), name.isEmpty() ? tr("(без имени)") : name, outcome(row));
    const QStringList why = notes(row);
    return why.isEmpty() ? line : line + ".\n" + why.join('\n');
}

bool ImportPreviewModel::refused(int row) const {
    const auto at = static_cast<std::size_t>(row);
    // After the run this covers failed and untried contacts too, so their cells are coloured like
    // those of refused ones.
    if (report_) {
        return report_->outcomes[at].kind != messages::Outcome::Kind::Done;
    }
    return !plan_.contacts[at].registers;
}

QString ImportPreviewModel::text(int row, int column) const {
    const auto at = static_cast<std::size_t>(row);
    const workflow::PlannedContact& planned = plan_.contacts[at];
    switch (column) {
    case Number:
        return QString::number(planned.number);
    case Line:
        return QString::number(planned.line);
    case Outcome:
        return outcome(row);
    case Note:
        return notes(row).join("; ");
    default:
        break;
    }
    const auto field = static_cast<std::size_t>(column - Name);
    // What is registered is the text as typed (Other perhaps cut); a refused contact shows what the file holds.
    if (planned.registers) {
        return from_stored(planned.typed[field]);
    }
    QString read = QString::fromUtf8(contacts_[at].texts[field]).trimmed();
    read.replace("\r\n", "\n").replace('\r', '\n');
    return read;
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const {
    if (!names_cell(index, rowCount(), ColumnCount)) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return one_line(text(index.row(), index.column()));
    case Qt::ToolTipRole:
        return text(index.row(), index.column());
    case Qt::ForegroundRole:
        if ((index.column() == Outcome || index.column() == Note) && refused(index.row())) {
            return QBrush(kRefusedText);
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == Number || index.column() == Line) {
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Number:
        return tr("№");
    case Line:
        return tr("Строка");
    case Name:
        return tr("Имя/Логин");
    case Email1:
        return tr("E-mail 1");
    case Email2:
        return tr("E-mail 2");
    case ICQ:
        return tr("ICQ");
    case WMID:
        return tr("WMID");
    case Other:
        return tr("Дополнительно");
    case Outcome:
        return report_ ? tr("Результат") : tr("Что будет");
    case Note:
        return tr("Пояснение");
    default:
        return {};
    }
}

} // namespace windows
