// The start-up floor: a minimal Qt 6 Widgets program that shows one window of the main window's size, 660x600.
// Prints "shown_ns <steady clock ns>" once the window is drawn and "peak_kb <peak resident memory>".
#include "bench/first_paint.h"

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(660, 600);
    bench::PaintWatch drawn(&window);
    window.show();
    if (!drawn.wait()) {
        return 1;
    }
    const auto shown = std::chrono::steady_clock::now().time_since_epoch();
    std::cout << "shown_ns " << std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count() << "\n";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::cout << "peak_kb " << std::stol(line.substr(6)) << "\n";
        }
    }
    return std::cout.flush() ? 0 : 1;
}
