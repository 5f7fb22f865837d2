#include "windows/import_columns.h"

#include "windows/object_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace windows {

namespace {

namespace names = object_names::import_window;
using exchange::ColumnChoice;

enum Section { Number, Header, Values, Use, SectionCount };

} // namespace

QString ImportColumns::choice_words(ColumnChoice choice) {
    switch (choice) {
    case ColumnChoice::Skip:
        return tr("Не использовать");
    case ColumnChoice::Name:
        return tr("Имя");
    case ColumnChoice::FirstName:
        //: The first part of a name composed of several columns, as in "First Name".
        return tr("Имя (первая часть)");
    case ColumnChoice::MiddleName:
        return tr("Отчество или второе имя");
    case ColumnChoice::LastName:
        return tr("Фамилия");
    case ColumnChoice::Email1:
        return tr("E-mail 1");
    case ColumnChoice::Email2:
        return tr("E-mail 2");
    case ColumnChoice::EmailMore:
        //: An e-mail beyond the two a card holds: it is named on the contact's line as not kept.
        return tr("Ещё один e-mail (не сохранится)");
    case ColumnChoice::Icq:
        return tr("ICQ");
    case ColumnChoice::Wmid:
        return tr("WMID");
    case ColumnChoice::Other:
        return tr("Дополнительно");
    }
    return {};
}

ImportColumns::ImportColumns(QWidget* parent) : QWidget(parent) {
    setObjectName(names::kColumns);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(tr("Столбцы файла: что в каждом из них"), this);
    header_ = new QCheckBox(tr("Первая строка — заголовок"), this);
    header_->setObjectName(names::kHeaderRow);
    connect(header_, &QCheckBox::clicked, this, [this](bool checked) { emit header_row(checked); });
    by_header_ = new QPushButton(tr("Как в заголовке"), this);
    by_header_->setObjectName(names::kColumnsByHeader);
    by_header_->setAutoDefault(false);
    by_header_->setToolTip(tr("Назначение столбцов по их заголовкам, как программа определила его сама"));
    connect(by_header_, &QPushButton::clicked, this, [this] { emit by_header(); });
    top->addWidget(caption, 1);
    top->addWidget(header_);
    top->addWidget(by_header_);
    column->addLayout(top);

    table_ = new QTableWidget(0, SectionCount, this);
    table_->setObjectName(names::kColumnTable);
    table_->setAccessibleName(tr("Столбцы файла"));
    table_->setHorizontalHeaderLabels({tr("№"), tr("Заголовок"), tr("Первые значения"), tr("Что это")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(false);
    auto* header = table_->horizontalHeader();
    header->setSectionResizeMode(Number, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(Header, QHeaderView::Interactive);
    header->setSectionResizeMode(Values, QHeaderView::Stretch);
    header->setSectionResizeMode(Use, QHeaderView::ResizeToContents);
    const int char_width = table_->fontMetrics().horizontalAdvance('x');
    header->resizeSection(Header, 22 * char_width);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 12);
    column->addWidget(table_, 1);
}

void ImportColumns::show_layout(const exchange::CsvLayout& layout) {
    const QSignalBlocker quiet(header_);
    header_->setChecked(layout.header);
    by_header_->setEnabled(layout.chosen);
    table_->setRowCount(static_cast<int>(layout.columns.size()));
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const auto& c = layout.columns[i];
        const int row = static_cast<int>(i);
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, Number, number);
        auto* header = new QTableWidgetItem(layout.header ? QString::fromStdString(c.header) : tr("(нет заголовка)"));
        header->setToolTip(header->text());
        table_->setItem(row, Header, header);
        QStringList samples;
        for (const auto& sample : c.samples) {
            samples << QString::fromStdString(sample).replace("\r\n", " ");
        }
        auto* values = new QTableWidgetItem(samples.join(", "));
        values->setToolTip(samples.join('\n'));
        table_->setItem(row, Values, values);
        auto* use = qobject_cast<QComboBox*>(table_->cellWidget(row, Use));
        if (!use) {
            use = new QComboBox(table_);
            use->setObjectName(QStringLiteral("ImportColumnUse%1").arg(row + 1));
            use->setAccessibleName(tr("Что в столбце %1").arg(row + 1));
            for (const ColumnChoice choice : exchange::kColumnChoices) {
                use->addItem(choice_words(choice), static_cast<int>(choice));
            }
            connect(use, &QComboBox::activated, this, [this] { emit chosen(choices()); });
            table_->setCellWidget(row, Use, use);
        }
        const QSignalBlocker quiet_use(use);
        use->setCurrentIndex(use->findData(static_cast<int>(exchange::choice_of(c))));
    }
}

int ImportColumns::fitting_height() const {
    const int rows = std::min(table_->rowCount(), 6);
    const int frame = 2 * table_->frameWidth();
    return header_->sizeHint().height() + layout()->spacing() + table_->horizontalHeader()->sizeHint().height() +
           rows * table_->verticalHeader()->defaultSectionSize() + frame + 2;
}

std::vector<ColumnChoice> ImportColumns::choices() const {
    std::vector<ColumnChoice> out;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const auto* use = qobject_cast<QComboBox*>(table_->cellWidget(row, Use));
        out.push_back(use ? static_cast<ColumnChoice>(use->currentData().toInt()) : ColumnChoice::Skip);
    }
    return out;
}

} // namespace windows
