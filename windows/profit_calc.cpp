#include "windows/profit_calc.h"

#include "windows/appearance.h"
#include "windows/message_box.h"
#include "windows/picture.h"
#include "windows/text_bridge.h"

#include "tools/simulation.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>

namespace windows {

QString ProfitCalc::notice_text() {
    const QStringList sentences = {
        "ВНИМАНИЕ!!!",
        "В программе используется генератор случайных чисел.",
        "Каждый клиент \"находит\" от 1 до 6 человек случайным образом.",
        "Вы можете задать начальное количество Ваших клиентов и проследить Вашу потенциальную прибыль при "
        "максимальном приближении к реальным условиям.",
        "При нажатии на \"Пуск\" повторно, результаты будут пересчитаны.",
        "Расчеты приведены с учетом затрат на покупку ключей.",
    };
    const int runs[] = {47, 31, 18, 49, 80};
    QString text = sentences[0];
    for (int i = 0; i < 5; ++i) {
        text += QString(runs[i], ' ') + sentences[i + 1];
    }
    return text;
}

void NoticeLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList sentences = text().split(QRegularExpression(" {2,}"), Qt::SkipEmptyParts);
    const QFontMetrics metrics(font());
    int y = 0;
    for (const QString& sentence : sentences) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, width(), 10000), Qt::TextWordWrap, sentence);
        painter.drawText(QRect(0, y, width(), bounds.height()), Qt::TextWordWrap | Qt::AlignLeft, sentence);
        y += bounds.height();
    }
}

ProfitCalc::ProfitCalc(QWidget* parent) : QWidget(parent) {
    setObjectName("ProfitCalc");
    make_tool_window(this, "Расчет потенциальной прибыли", QSize(twips(7140), twips(4260)));

    auto* start = new QPushButton("Пуск", this);
    start->setObjectName("Комманда1");
    start->setAccessibleName("Пуск");
    start->setGeometry(twips_rect(2385, 405, 975, 375));
    connect(start, &QPushButton::clicked, this, &ProfitCalc::run);

    quantity_ = new QLineEdit("4", this);
    quantity_->setObjectName("quant");
    quantity_->setGeometry(twips_rect(180, 990, 450, 285));
    quantity_->setAccessibleName("Начальное количество клиентов");
    connect(quantity_, &QLineEdit::returnPressed, this, &ProfitCalc::run);

    auto* label = new QLabel("Начальное количество клиентов", this);
    label->setObjectName("Метка1");
    label->setGeometry(twips_rect(765, 1035, 2670, 240));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setBuddy(quantity_);

    result_ = new QPlainTextEdit(this);
    result_->setObjectName("Profit1");
    result_->setReadOnly(true);
    result_->setGeometry(twips_rect(90, 1395, 3375, 2445));
    result_->setAccessibleName("Результат");

    auto* notice = new NoticeLabel(notice_text(), this);
    notice->setObjectName("Метка2");
    notice->setGeometry(twips_rect(3780, 720, 3255, 3345));
    notice->setWordWrap(true);
    notice->setAttribute(Qt::WA_TranslucentBackground);

    new Picture(":/pictures/rule_v.svg", twips_rect(3645, 45, 60, 3990), this);
    new Picture(":/pictures/rule_h.svg", twips_rect(135, 4005, 3570, 60), this);
    new Picture(":/pictures/emblem.svg", twips_rect(180, 0, 960, 960), this);
    setTabOrder(start, quantity_);
    setTabOrder(quantity_, result_);
}

void ProfitCalc::run() {
    auto generator = tools::Generator::from_clock();
    result_->setPlainText("Wait... ");
    result_->repaint();
    const auto starting = tools::parse_quantity(quantity_->text().toStdString());
    if (!starting) {
        show_message(this, "Enter quantity of clients");
        close();
        return;
    }
    const auto simulation = tools::simulate(*starting, generator);
    result_->setPlainText(to_qstring(tools::result_text(simulation)));
}

} // namespace windows
