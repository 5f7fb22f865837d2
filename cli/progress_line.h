// A line on standard error that tells how far a long piece of work is, written over itself: only on a terminal,
// where a person watches it, never into a file or a pipe that a script reads.
#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace cli {

class ProgressLine {
public:
    // label: the words before the counts, "Импорт: обработано"; shown: whether standard error is a terminal.
    ProgressLine(std::ostream& err, std::string label, bool shown);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // "<label> 120 из 10000", at most ten times a second and at the last one.
    void update(std::size_t done, std::size_t total, const char* of);
    // Ends the line, so that what follows starts on a line of its own.
    void finish();

private:
    std::ostream& err_;
    std::string label_;
    bool shown_;
    bool open_ = false;
    std::chrono::steady_clock::time_point last_{};
};

} // namespace cli
