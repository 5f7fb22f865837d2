/*
 * Runs a program to its end in a given folder and collects the name and number pairs it prints.
 * The output is read through a pipe until it closes, then the exit status is checked, and only
 * then is the text parsed, so figures of a failed run are never returned. Failures are thrown as
 * runtime errors.
 */
#include "bench/child_process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

ChildRun run_child(const std::string& program, const std::vector<std::string>& args,
                   const std::filesystem::path& folder) {
    int out[2];
    // The flag closes both pipe ends in the started program; the copy that dup2 puts on standard
    // output does not carry it and stays open.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> argv;
    // The argument array wants non-const pointers but the strings are not changed. They belong to
    // program and args, which outlive the call.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ChildRun run;
    pid_t pid = 0;
    // Taken just before the start, so that a time measured from it includes creating the process.
    run.started_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // The error number is the return value, not errno.
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    }
    std::string text;
    char buffer[4096];
    // Reading ends only when every write end is closed, which is why the parent closed its own. It
    // must come before waitpid: a child with a full pipe would block and never exit.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " did not end with status 0");
    }
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    // Stops at the first pair that does not parse; a repeated name keeps its last value.
    while (lines >> name >> value) {
        run.figures[name] = value;
    }
    return run;
}

// A missing name throws, so that it cannot pass for a measured 0.
double figure(const ChildRun& run, const std::string& name) {
    const auto it = run.figures.find(name);
    if (it == run.figures.end()) {
        throw std::runtime_error("no figure " + name);
    }
    return it->second;
}

} // namespace bench
