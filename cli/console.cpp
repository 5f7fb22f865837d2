#include "cli/console.h"

#include <cerrno>
#include <istream>
#include <ostream>
#include <system_error>

namespace cli {

void Console::tell(const messages::Message& message) {
    tell(text(message));
}

void Console::tell(const std::string& words) {
    std::string line = words;
    // A message holding a line break (a system's reason may) stays one line.
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    err_ << line << '\n';
    err_.flush();
}

int Console::report(const messages::Outcome& outcome) {
    if (outcome.message) {
        tell(*outcome.message);
    }
    return status_of(outcome);
}

int Console::wrong(const messages::Message& message, std::string_view usage) {
    tell(message);
    err_ << usage;
    err_.flush();
    return kCouldNotRun;
}

std::optional<std::string> Console::ask(const messages::Message& question) {
    err_ << text(question);
    err_.flush();
    std::string answer;
    if (!std::getline(in_, answer)) {
        err_ << '\n';
        return std::nullopt;
    }
    if (!answer.empty() && answer.back() == '\r') {
        answer.pop_back();
    }
    return answer;
}

int Console::finish(int status) {
    out_.flush();
    if (!out_) {
        const int code = errno != 0 ? errno : EIO;
        tell({.id = messages::MessageId::CannotWriteOutput, .reason = std::generic_category().message(code)});
        return kCouldNotRun;
    }
    return status;
}

int status_of(const messages::Outcome& outcome) {
    switch (outcome.kind) {
    case messages::Outcome::Kind::Done:
        return kDone;
    case messages::Outcome::Kind::Failed:
        return kCouldNotRun;
    case messages::Outcome::Kind::Refused:
    case messages::Outcome::Kind::Nothing:
        break;
    }
    return kRefused;
}

} // namespace cli
