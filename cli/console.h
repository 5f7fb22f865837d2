// Where a command's words go: results to standard output, messages to standard error in the program's language
// through the catalogue, questions answered on standard input. Streams are given, so that one run can be watched
// whole in memory as well as on a terminal.
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/phrases.h"
#include "messages/outcome.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace cli {

// The exit status of every command.
enum Exit : int {
    kDone = 0,
    kRefused = 1,    // a refusal of the windows, or problems found
    kCouldNotRun = 2 // wrong arguments, a value beyond its field or range, the file system, the folder locked
};

class Console {
public:
    Console(std::ostream& out, std::ostream& err, std::istream& in, catalogue::Language language)
        : out_(out), err_(err), in_(in), language_(language) {}

    std::ostream& out() { return out_; }
    std::ostream& err() { return err_; }
    std::string text(const messages::Message& message) const { return catalogue::text(message, language_); }
    // A phrase of the catalogue in the command line's language, with the arguments of a message, or a number.
    std::string words(catalogue::Phrase phrase) const { return catalogue::text(phrase, language_); }
    std::string words(catalogue::Phrase phrase, const messages::Message& arguments) const {
        return catalogue::text(phrase, arguments, language_);
    }
    std::string words(catalogue::Phrase phrase, std::int64_t number) const {
        return catalogue::text(phrase, {.number = number}, language_);
    }
    catalogue::Language language() const { return language_; }

    // The message as one line on standard error.
    void tell(const messages::Message& message);
    // The message as one line of the results on standard output (flushed, so that it keeps its place among the
    // messages when both streams go to one terminal).
    void print(const messages::Message& message);
    // A line already in words.
    void tell(const std::string& line);
    // Tells the outcome's message, if any; the status of its kind (Nothing: refused).
    int report(const messages::Outcome& outcome);
    // A wrong argument: the message, then the usage, on standard error; kCouldNotRun.
    int wrong(const messages::Message& message, std::string_view usage);
    // The question on standard error without a line end, then one line of standard input (nothing at its end).
    std::optional<std::string> ask(const messages::Message& question);
    // Asks, and takes the yes of any of the catalogue's languages ("yes", "y" and their Russian words, in any case,
    // spaces around them ignored) for yes; anything else, and the end of standard input, for no.
    bool confirm(const messages::Message& question);

    // The status to end with once standard output has taken everything: kCouldNotRun, told why, when it did not.
    int finish(int status);

private:
    std::ostream& out_;
    std::ostream& err_;
    std::istream& in_;
    catalogue::Language language_;
};

// The status of an outcome's kind: Done 0, Refused and Nothing 1, Failed 2.
int status_of(const messages::Outcome& outcome);

} // namespace cli
