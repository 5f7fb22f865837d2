// Measures the program's own start-up: prints the wall-clock time (ns since the epoch) at which the main window is
// shown and drawn, and with --browser opens the client base browser and prints the peak resident memory (kB).
#include "windows/appearance.h"
#include "windows/main_form.h"

#include "records/numbers.h"

#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {
long peak_resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    windows::apply_program_look();
    QApplication::setWindowIcon(QIcon(":/icon.svg"));
    windows::MainForm form(records::Folder(std::filesystem::current_path()), [] { return 46378.0; });
    form.load(0);
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
    const auto shown = std::chrono::system_clock::now().time_since_epoch();
    std::cout << "shown_ns " << std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count() << std::endl;
    if (argc > 1 && std::string(argv[1]) == "--browser") {
        form.findChild<QPushButton*>("Комманда3")->click();
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
        }
        std::cout << "peak_kb " << peak_resident_kb() << std::endl;
    }
    return 0;
}
