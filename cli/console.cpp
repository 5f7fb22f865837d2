#include "cli/console.h"

#include "catalogue/phrases.h"

#include <cerrno>
#include <istream>
#include <ostream>
#include <system_error>

namespace cli {

namespace {

// A message holding a line break (a system's reason may, and so may a file's name) stays one line.
std::string one_line(std::string words) {
    for (char& c : words) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return words;
}

} // namespace

void Console::tell(const messages::Message& message) {
    // Each of its details on a line of its own, none of them broken across lines.
    for (const std::string& line : catalogue::lines(message, language_)) {
        tell(line);
    }
}

void Console::tell(const std::string& words) {
    err_ << one_line(words) << '\n';
    err_.flush();
}

void Console::print(const messages::Message& message) {
    for (const std::string& line : catalogue::lines(message, language_)) {
        out_ << one_line(line) << '\n';
    }
    out_.flush();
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
        // No typed line end has moved the cursor on, so the question's line is closed here.
        err_ << '\n';
        return std::nullopt;
    }
    // getline takes off only the LF. From a CR LF line the CR would remain, and "y\r" would not
    // count as yes.
    if (!answer.empty() && answer.back() == '\r') {
        answer.pop_back();
    }
    return answer;
}

bool Console::confirm(const messages::Message& question) {
    const auto answer = ask(question);
    return answer && catalogue::means_yes(*answer);
}

int Console::finish(int status) {
    out_.flush();
    if (!out_) {
        // errno may be 0 although the stream failed; EIO then keeps the message from giving
        // "success" as its reason.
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
