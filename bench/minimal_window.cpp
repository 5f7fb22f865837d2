// The start-up floor: a minimal Qt 6 Widgets program that shows one window of the main window's size, 660x600.
// Prints, as the start-up probe does, main_ns and shown_ns (steady clock at main() and once the window is drawn),
// the milliseconds of its two steps, peak_kb, its peak resident memory, and how its memory divides between mapped
// files and its own (file_kb, anon_kb).
#include "bench/first_paint.h"

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

namespace {
long long steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

int main(int argc, char* argv[]) {
    const long long entered = steady_ns();
    std::cout << "main_ns " << entered << "\n";
    QApplication app(argc, argv);
    const long long made = steady_ns();
    std::cout << "qapp_ms " << static_cast<double>(made - entered) / 1e6 << "\n";
    QWidget window;
    window.setFixedSize(660, 600);
    bench::PaintWatch drawn(&window);
    window.show();
    if (!drawn.wait()) {
        return 1;
    }
    const long long shown = steady_ns();
    std::cout << "paint_ms " << static_cast<double>(shown - made) / 1e6 << "\nshown_ns " << shown << "\n";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        for (const auto& [field, name] :
             {std::pair{"VmHWM:", "peak_kb"}, {"RssFile:", "file_kb"}, {"RssAnon:", "anon_kb"}}) {
            if (line.rfind(field, 0) == 0) {
                std::cout << name << " " << std::stol(line.substr(std::string(field).size())) << "\n";
            }
        }
    }
    return std::cout.flush() ? 0 : 1;
}
