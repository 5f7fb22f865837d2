/*
 * Builds the calculator window and runs its simulation. The start button and Enter in the quantity
 * box both lead to run, which takes a generator from generators_, parses the quantity, simulates
 * and writes the result as text. The notice takes a path of its own: notice_text joins its
 * sentences with runs of spaces, and NoticeLabel splits them at those runs again when it paints.
 */
#include "windows/profit_calc.h"

#include "windows/appearance.h"
#include "windows/controls.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "windows/picture.h"
#include "windows/text_bridge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>

namespace windows {

namespace {

namespace names = object_names::calculator;

// The notice's sentences are separated by runs of spaces that once made each begin on a new line: the text keeps
// them, and the label lays each run out as a line break, whatever font stands in for the named one.
QString notice_text() {
    const QStringList sentences = {
        //: The calculator's notice, a sentence at a time; each begins a line of its own.
        ProfitCalc::tr("ВНИМАНИЕ!!!"),
        ProfitCalc::tr("В программе используется генератор случайных чисел."),
        ProfitCalc::tr("Каждый клиент \"находит\" от 1 до 6 человек случайным образом."),
        ProfitCalc::tr("Вы можете задать начальное количество Ваших клиентов и проследить Вашу потенциальную прибыль "
                       "при максимальном приближении к реальным условиям."),
        //: "Пуск" is the calculator's start button.
        ProfitCalc::tr("При нажатии на \"Пуск\" повторно, результаты будут пересчитаны."),
        ProfitCalc::tr("Расчеты приведены с учетом затрат на покупку ключей."),
    };
    // runs[i] is the gap between sentence i and the next, so 47 spaces follow the first one. Six
    // sentences need five gaps: a sentence added or removed changes this list and the loop's bound
    // as well. Each run must be at least 2, or NoticeLabel would draw two sentences as one.
    const int runs[] = {47, 31, 18, 49, 80};
    QString text = sentences[0];
    for (int i = 0; i < 5; ++i) {
        text += QString(runs[i], ' ') + sentences[i + 1];
    }
    return text;
}

class NoticeLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // QLabel's own painting is replaced entirely, so the label's word wrap and alignment settings
    // have no effect on what is drawn here.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        // Single spaces between words do not split. A translation with two spaces inside a
        // sentence would break it there.
        const QStringList sentences = text().split(QRegularExpression(" {2,}"), Qt::SkipEmptyParts);
        const QFontMetrics metrics(font());
        int y = 0;
        for (const QString& sentence : sentences) {
            // 10000 is only room to wrap in; bounds comes back with the height really used. If the
            // first two sentences take 16 and 32 pixels, the third starts at y = 48.
            const QRect bounds = metrics.boundingRect(QRect(0, 0, width(), 10000), Qt::TextWordWrap, sentence);
            painter.drawText(QRect(0, y, width(), bounds.height()), Qt::TextWordWrap | Qt::AlignLeft, sentence);
            y += bounds.height();
        }
    }
};

} // namespace

ProfitCalc::ProfitCalc(QWidget* parent, GeneratorSource generators)
    : QWidget(parent), generators_(std::move(generators)) {
    setObjectName(names::kWindow);
    make_tool_window(this, tr("Расчет потенциальной прибыли"), QSize(twips(7140), twips(4260)));
    build_entry();
    build_notice();
    add_rules(this, twips_rect(3645, 45, 60, 3990), twips_rect(135, 4005, 3570, 60));
    new Picture(":/pictures/emblem.svg", twips_rect(180, 0, 960, 960), this);
}

// The start button, the starting quantity and the result, in this Tab order.
void ProfitCalc::build_entry() {
    auto* start = make_button(this, names::kStartButton, tr("Пуск"), twips_rect(2385, 405, 975, 375));
    connect(start, &QPushButton::clicked, this, &ProfitCalc::run);

    quantity_ = new QLineEdit("4", this);
    quantity_->setObjectName(names::kQuantity);
    quantity_->setGeometry(twips_rect(180, 990, 450, 285));
    quantity_->setAccessibleName(tr("Начальное количество клиентов"));
    connect(quantity_, &QLineEdit::returnPressed, this, &ProfitCalc::run);
    auto* caption = make_label(this, names::kQuantityCaption, tr("Начальное количество клиентов"),
                               twips_rect(765, 1035, 2670, 240));
    // The buddy has to exist already, so the box is made before its caption.
    caption->setBuddy(quantity_);

    result_ = new QPlainTextEdit(this);
    result_->setObjectName(names::kResult);
    result_->setReadOnly(true);
    result_->setGeometry(twips_rect(90, 1395, 3375, 2445));
    result_->setAccessibleName(tr("Результат"));
    set_tab_chain({start, quantity_, result_});
}

void ProfitCalc::build_notice() {
    auto* notice = new NoticeLabel(notice_text(), this);
    notice->setObjectName(names::kNotice);
    notice->setGeometry(twips_rect(3780, 720, 3255, 3345));
    notice->setWordWrap(true);
    notice->setAttribute(Qt::WA_TranslucentBackground);
}

void ProfitCalc::run() {
    // Asked for before the quantity is parsed, so a refused quantity uses up a generator too.
    auto generator = generators_();
    result_->setPlainText(tr("Wait... "));
    // A plain update would wait for the event loop, which does not run again until simulate has
    // returned and the result has replaced this text.
    result_->repaint();
    const auto starting = tools::parse_quantity(quantity_->text().toStdString());
    // The message is shown first, with this window as its parent; the window closes once the call
    // returns, and nothing is simulated.
    if (!starting) {
        show_message(this, messages::Message{.id = messages::MessageId::EnterQuantity});
        close();
        return;
    }
    const auto simulation = tools::simulate(*starting, generator);
    result_->setPlainText(to_qstring(tools::result_text(simulation)));
}

} // namespace windows
