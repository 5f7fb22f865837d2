// The POSIX side of the hand-over: xdg-email started with the letter's parts as its arguments (never through a
// shell, so that no text of a letter is read as a command). Its exit status says whether a mail program took the
// letter; a mail program that xdg-email runs in the foreground (one that was not running yet) keeps it from
// ending, so after a while the letter counts as taken and the status is collected in the background.
#include "mail/mail_program.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace mail {

using messages::MessageId;
using messages::Outcome;

namespace {

constexpr const char* kProgram = "xdg-email";
constexpr auto kLongestWait = std::chrono::seconds(10);

} // namespace

const char* mail_program_name() {
    return kProgram;
}

Outcome hand_over(const Letter& letter) {
    std::vector<std::string> args = {kProgram, "--utf8"};
    if (!letter.subject.empty()) {
        args.insert(args.end(), {"--subject", letter.subject});
    }
    if (!letter.body.empty()) {
        args.insert(args.end(), {"--body", letter.body});
    }
    if (!letter.attachment.empty()) {
        args.insert(args.end(), {"--attach", letter.attachment.string()});
    }
    args.insert(args.end(), letter.to.begin(), letter.to.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    // Whatever it prints goes to standard error: standard output is the command line's results.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const int started = posix_spawnp(&child, kProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        return Outcome::refused({.id = MessageId::NoMailProgram, .reason = std::strerror(started), .entry = kProgram});
    }
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            break;
        }
        if (ended < 0 && errno != EINTR) {
            return Outcome::refused(
                {.id = MessageId::NoMailProgram, .reason = std::strerror(errno), .entry = kProgram});
        }
        if (std::chrono::steady_clock::now() >= until) {
            // Still running: the mail program it started has the letter on screen.
            std::thread([child] {
                int ignored = 0;
                while (waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
                }
            }).detach();
            return Outcome::done({.id = MessageId::MailOpened, .entry = addressee_list(letter)});
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return Outcome::done({.id = MessageId::MailOpened, .entry = addressee_list(letter)});
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        // The shell script's interpreter or a tool it needs is missing.
        return Outcome::refused({.id = MessageId::NoMailProgram, .reason = std::strerror(ENOENT), .entry = kProgram});
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return Outcome::refused({.id = MessageId::MailProgramFailed, .number = code, .entry = kProgram});
}

} // namespace mail
