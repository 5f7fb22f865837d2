// A line on standard error that tells how far a long piece of work is, written over itself: only on a terminal,
// where a person watches it, never into a file or a pipe that a script reads.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace cli {

class ProgressLine {
public:
    // words: the line for a count done of a total, "Import: contacts done 120 of 10000", asked for only when the
    // line is shown; shown: whether standard error is a terminal.
    using Words = std::function<std::string(std::size_t done, std::size_t total)>;
    ProgressLine(std::ostream& err, Words words, bool shown);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // At most ten times a second, and at the last one.
    void update(std::size_t done, std::size_t total);
    // Ends the line, so that what follows starts on a line of its own.
    void finish();

private:
    std::ostream& err_;
    Words words_;
    bool shown_;
    bool open_ = false;
    std::chrono::steady_clock::time_point last_{};
};

} // namespace cli
