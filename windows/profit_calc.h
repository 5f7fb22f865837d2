// ProfitCalc ("Расчет потенциальной прибыли"): the simulation of a network grown from a starting number of clients.
#pragma once

#include "tools/simulation.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace windows {

class ProfitCalc : public QWidget {
    Q_OBJECT
public:
    // Each run of the simulation draws from a fresh generator; the program seeds each one from the clock.
    using GeneratorSource = std::function<tools::Generator()>;
    explicit ProfitCalc(QWidget* parent, GeneratorSource generators = &tools::Generator::from_clock);

private:
    void build_entry();
    void build_notice();
    void run();

    GeneratorSource generators_;
    QLineEdit* quantity_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
};

} // namespace windows
