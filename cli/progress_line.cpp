#include "cli/progress_line.h"

#include <ostream>
#include <utility>

namespace cli {

ProgressLine::ProgressLine(std::ostream& err, Words words, bool shown)
    : err_(err), words_(std::move(words)), shown_(shown) {}

ProgressLine::~ProgressLine() {
    finish();
}

void ProgressLine::update(std::size_t done, std::size_t total) {
    if (!shown_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (open_ && done < total && now - last_ < std::chrono::milliseconds(100)) {
        return;
    }
    last_ = now;
    open_ = true;
    err_ << '\r' << words_(done, total) << std::flush;
}

void ProgressLine::finish() {
    if (open_) {
        err_ << '\n' << std::flush;
        open_ = false;
    }
}

} // namespace cli
