// ProfitCalc ("Расчет потенциальной прибыли"): the simulation of a network grown from a starting number of clients.
#pragma once

#include <QLabel>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace windows {

// Shows a text whose sentences are separated by runs of spaces so that each sentence begins on a new line,
// whatever font the system substitutes: the text stays as it is, the runs are laid out as line breaks.
class NoticeLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ProfitCalc : public QWidget {
    Q_OBJECT
public:
    explicit ProfitCalc(QWidget* parent);
    static QString notice_text();

private:
    void run();
    QLineEdit* quantity_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
};

} // namespace windows
