#include "workflow/recovered.h"

#include "records/file_replacement.h"
#include "records/numbers.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace workflow {

std::string time_stamp(double now) {
    using namespace std::chrono;
    constexpr double kFirst = 2;      // 1900-01-01
    constexpr double kLast = 2958466; // 10000-01-01, exclusive
    now = std::isfinite(now) ? now : kFirst;
    now = std::min(std::max(now, kFirst), std::nextafter(kLast, 0.0));
    const double day = std::floor(now);
    const int second = std::min(86399, static_cast<int>(std::floor((now - day) * 86400 + 0.5)));
    const year_month_day date{records::kDayZero + days{static_cast<int>(day)}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), second / 3600,
                  second / 60 % 60, second % 60);
    return text;
}

void RecoveredPlace::make_folders(const std::string& path) {
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = path.find('\\', at + 1);
        const std::string prefix = path.substr(0, at);
        if (!records::exists_any(folder_, prefix)) {
            records::make_folder(folder_, prefix);
        }
    }
}

std::string RecoveredPlace::place_for(std::string_view relative) {
    if (run_.empty()) {
        const std::string base = std::string(kRecoveredFolder) + "\\" + stamp_;
        std::string run = base;
        for (int n = 2; records::exists_any(folder_, run); ++n) {
            run = base + "-" + std::to_string(n);
        }
        make_folders(run);
        run_ = run;
    }
    std::string path = run_ + "\\" + std::string(relative);
    const std::size_t last = path.rfind('\\');
    if (last > run_.size()) {
        make_folders(path.substr(0, last));
    }
    return path;
}

std::string RecoveredPlace::move_in(std::string_view relative) {
    std::string to = place_for(relative);
    records::rename_file(folder_, relative, to);
    return to;
}

std::string RecoveredPlace::save_copy(std::string_view relative, std::string_view bytes) {
    std::string to = place_for(relative);
    records::write_whole_file(folder_, to, bytes);
    return to;
}

std::string RecoveredPlace::save_beside(std::string_view stem, std::string_view extension, std::string_view bytes) {
    if (!records::exists_any(folder_, kRecoveredFolder)) {
        records::make_folder(folder_, kRecoveredFolder);
    }
    const std::string base = std::string(kRecoveredFolder) + "\\" + std::string(stem) + "-" + stamp_;
    std::string path = base + std::string(extension);
    for (int n = 2; records::exists_any(folder_, path); ++n) {
        path = base + "-" + std::to_string(n) + std::string(extension);
    }
    records::write_whole_file(folder_, path, bytes);
    return path;
}

} // namespace workflow
