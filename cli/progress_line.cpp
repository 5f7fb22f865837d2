#include "cli/progress_line.h"

#include <ostream>

namespace cli {

ProgressLine::ProgressLine(std::ostream& err, std::string label, bool shown)
    : err_(err), label_(std::move(label)), shown_(shown) {}

ProgressLine::~ProgressLine() {
    finish();
}

void ProgressLine::update(std::size_t done, std::size_t total, const char* of) {
    if (!shown_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (open_ && done < total && now - last_ < std::chrono::milliseconds(100)) {
        return;
    }
    last_ = now;
    open_ = true;
    err_ << '\r' << label_ << ' ' << done << ' ' << of << ' ' << total << std::flush;
}

void ProgressLine::finish() {
    if (open_) {
        err_ << '\n' << std::flush;
        open_ = false;
    }
}

} // namespace cli
