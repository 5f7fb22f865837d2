// Running the built ladderwise-cli as a script would: arguments, standard input, environment values; its exit
// status and what it wrote to standard output and standard error.
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/phrases.h"
#include "tests/support/temp_folder.h"

#include <string>
#include <utility>
#include <vector>

namespace cli_testing {

struct CliRun {
    int status = -1; // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
    // The first line of standard error.
    std::string message() const { return err.substr(0, err.find('\n')); }
};

struct Options {
    std::string input{}; // standard input
    // Set on top of the test's own environment, but for LADDERWISE_LANG, LC_ALL, LC_MESSAGES and LANG, which are
    // set only when given here.
    std::vector<std::pair<std::string, std::string>> env{};
};

CliRun run_cli(const std::vector<std::string>& args, const Options& options = {});

// The same in the working folder: "-C <folder>" before the arguments.
CliRun run_in(const testing_support::TempFolder& folder, std::vector<std::string> args, const Options& options = {});

// The words of a message of the catalogue, for comparing with standard error: Russian, or the language given.
std::string words(const messages::Message& message);
std::string words(const messages::Message& message, catalogue::Language language);
// The words of a phrase of the catalogue, with the arguments given: Russian, or the language given.
std::string words(catalogue::Phrase phrase, const messages::Message& arguments = {},
                  catalogue::Language language = catalogue::Language::Russian);

// A working folder held by a member: level files 1..levels with a chain of cards each, the folders keys and
// clients.
void lay_member_folder(const testing_support::TempFolder& folder, int levels);

} // namespace cli_testing
