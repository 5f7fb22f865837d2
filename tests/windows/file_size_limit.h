// A disk that fills up, for the tests of the windows' saves: while a FileSizeLimit lives, no file of this process
// may grow past the limit, and a write past it fails (EFBIG) as on a full disk, whatever writes it.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace window_testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previous_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previous_signal_)(int) = nullptr;
};

} // namespace window_testing
