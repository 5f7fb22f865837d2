// Measures the program's own start-up for scripts/bench: the steps of the program's main() in the folder current at
// start, with the splash wait at 0 (never so in the program itself). Prints "shown_ns <steady clock ns>" once the
// main window is drawn. With --all-windows it then opens every window, lists all clients in the browser with its
// drop-down open, and prints "peak_kb <peak resident memory>".
#include "windows/appearance.h"
#include "windows/balance_chart.h"
#include "windows/main_form.h"
#include "windows/my_network.h"
#include "windows/object_names.h"
#include "windows/statistics.h"
#include "windows/your_clients.h"

#include "records/numbers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QIcon>
#include <QPushButton>
#include <QStyleFactory>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

namespace names = windows::object_names;
constexpr double kToday = 46378.0;

// Set when the watched window's paint event comes; the flush to the display follows in the same pass.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    bool wait() {
        QElapsedTimer clock;
        clock.start();
        while (!painted_ && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return painted_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        painted_ = painted_ || (watched == widget_ && event->type() == QEvent::Paint);
        return false;
    }

private:
    QWidget* widget_;
    bool painted_ = false;
};

long peak_resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

void click(QWidget* parent, const char* name) {
    parent->findChild<QPushButton*>(name)->click();
}

bool open_every_window(windows::MainForm& form, const records::Folder& folder) {
    click(&form, names::main_form::kClientBaseButton);
    click(&form, names::main_form::kBalanceButton);
    click(&form, names::main_form::kCalculatorButton);
    click(&form, names::main_form::kEditOwnButton);
    for (QWidget* window : {static_cast<QWidget*>(new windows::Statistics(100, &form)),
                            static_cast<QWidget*>(new windows::BalanceChart(folder, &form)),
                            static_cast<QWidget*>(new windows::MyNetwork(folder, 7, kToday, &form))}) {
        window->show();
    }
    QWidget* browser = form.your_clients();
    click(browser, names::client_base::kListButtons.back());
    auto* list = browser->findChild<QComboBox*>(names::client_base::kNames);
    if (list->count() != 32767) {
        std::cerr << "the browser lists " << list->count() << " clients\n";
        return false;
    }
    PaintWatch drawn(list->view()->viewport());
    list->showPopup();
    return drawn.wait();
}

} // namespace

int main(int argc, char* argv[]) {
    const bool all_windows = argc > 1 && std::string(argv[1]) == "--all-windows";
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ladderwise");
    QGuiApplication::setDesktopFileName(LADDERWISE_DESKTOP_ID);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    windows::apply_program_look();
    QApplication::setWindowIcon(QIcon(":/icon.svg"));
    const records::Folder folder(std::filesystem::current_path());
    windows::MainForm form(folder, [] { return kToday; });
    PaintWatch drawn(&form);
    form.load(0);
    if (!drawn.wait()) {
        return 1;
    }
    const auto shown = std::chrono::steady_clock::now().time_since_epoch();
    std::cout << "shown_ns " << std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count() << "\n";
    if (all_windows) {
        if (!open_every_window(form, folder)) {
            return 1;
        }
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        std::cout << "peak_kb " << peak_resident_kb() << "\n";
    }
    return std::cout.flush() ? 0 : 1;
}
