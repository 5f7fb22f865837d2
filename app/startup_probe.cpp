// Measures the program's own start-up for scripts/bench: the steps of the program's main() in the folder current at
// start, with the splash wait at 0 (never so in the program itself). Prints "name value" lines: main_ns and shown_ns
// (steady clock at main() and once the main window is drawn) and the milliseconds of each step between. With
// --all-windows it then opens every window, lists all clients in the browser with its drop-down open, and prints
// the peak resident memory after each window (kB), peak_kb last, and how the main window's memory divides.
#include "windows/appearance.h"
#include "windows/balance_chart.h"
#include "windows/language.h"
#include "windows/language_settings.h"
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

long long steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long long last_step_ns = 0;

// Prints the milliseconds since the previous step (or main()) under name.
void step(const char* name) {
    const long long now = steady_ns();
    std::cout << name << " " << static_cast<double>(now - last_step_ns) / 1e6 << "\n";
    last_step_ns = now;
}

// A figure of /proc/self/status in kB: VmHWM (the peak), RssFile (pages of mapped files: libraries, fonts),
// RssAnon (the program's own memory).
long status_kb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

long peak_resident_kb() {
    return status_kb("VmHWM");
}

void click(QWidget* parent, const char* name) {
    parent->findChild<QPushButton*>(name)->click();
}

// Every window after the main one, each drawn before the next opens, the peak memory printed after each.
bool open_every_window(windows::MainForm& form, const records::Folder& folder) {
    const auto settle = [](const char* name) {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::cout << name << " " << peak_resident_kb() << "\n";
    };
    settle("peak_main_kb");
    std::cout << "file_main_kb " << status_kb("RssFile") << "\nanon_main_kb " << status_kb("RssAnon") << "\n";
    click(&form, names::main_form::kClientBaseButton);
    QWidget* browser = form.your_clients();
    click(browser, names::client_base::kListButtons.back());
    auto* list = browser->findChild<QComboBox*>(names::client_base::kNames);
    if (list->count() != 32767) {
        std::cerr << "the browser lists " << list->count() << " clients\n";
        return false;
    }
    PaintWatch drawn(list->view()->viewport());
    list->showPopup();
    if (!drawn.wait()) {
        return false;
    }
    settle("peak_browser_kb");
    click(&form, names::main_form::kBalanceButton);
    click(&form, names::main_form::kCalculatorButton);
    click(&form, names::main_form::kEditOwnButton);
    settle("peak_tools_kb");
    (new windows::Statistics(100, &form))->show();
    settle("peak_statistics_kb");
    (new windows::BalanceChart(folder, &form))->show();
    settle("peak_chart_kb");
    (new windows::MyNetwork(folder, 7, kToday, &form))->show();
    settle("peak_network_kb");
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    last_step_ns = steady_ns();
    std::cout << "main_ns " << last_step_ns << "\n";
    const bool all_windows = argc > 1 && std::string(argv[1]) == "--all-windows";
    QApplication app(argc, argv);
    step("qapp_ms");
    QApplication::setApplicationName("Ladderwise");
    QGuiApplication::setDesktopFileName(LADDERWISE_DESKTOP_ID);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    windows::apply_program_look();
    QApplication::setWindowIcon(QIcon(":/icon.svg"));
    windows::install_language(windows::starting_language({}));
    step("look_ms");
    const records::Folder folder(std::filesystem::current_path());
    windows::MainForm form(folder, [] { return kToday; });
    step("build_ms");
    PaintWatch drawn(&form);
    form.load(0);
    step("load_ms");
    if (!drawn.wait()) {
        return 1;
    }
    step("paint_ms");
    std::cout << "shown_ns " << steady_ns() << "\n";
    if (all_windows) {
        if (!open_every_window(form, folder)) {
            return 1;
        }
        std::cout << "peak_kb " << peak_resident_kb() << "\n";
    }
    return std::cout.flush() ? 0 : 1;
}
