// Work run in a child process of its own, as a kill at a chosen call needs (the killed process must not be the test
// runner). POSIX only: the tests that fork are not built for Windows.
#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// The status the child ended with: 0 when the work returned, the kill mode's status when the file layer killed it
// (records::fault::kKilledStatus), -1 when it did not exit at all.
inline int status_in_child(const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testing_support
