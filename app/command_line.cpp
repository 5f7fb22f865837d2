/*
 * Turns the argument list into a CommandLine in two passes: the first looks for a request for help
 * or the version, the second checks the arguments from left to right and stops at the first wrong
 * one. A wrong argument comes back as a message id with its text, which the text functions below
 * put into words in the language terminal_language picks. Nothing here prints or exits; that is
 * left to the caller.
 */
#include "app/command_line.h"

#include "catalogue/language_choice.h"
#include "catalogue/phrases.h"

namespace app {

namespace {

using messages::MessageId;

constexpr std::string_view kLanguageOption = "--lang";

// The first --lang before "--" that names a language, for the words of the help and of a wrong argument.
std::string language_before_options_end(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        std::string code;
        // The value is not skipped, so it is looked at again as an option: in "--lang --lang=en"
        // the first try fails and the second gives "en".
        if (args[i] == kLanguageOption && i + 1 < args.size()) {
            code = args[i + 1];
        } else if (args[i].starts_with("--lang=")) {
            code = args[i].substr(kLanguageOption.size() + 1);
        }
        if (catalogue::language_of_code(code)) {
            return code;
        }
    }
    return {};
}

// Wrong arguments, told in the language a --lang anywhere before "--" names.
CommandLine wrong(MessageId id, std::string argument, const std::vector<std::string>& args) {
    return {.request = Request::Wrong,
            .folder = {},
            .problem = {.id = id, .reason = std::move(argument)},
            .language = language_before_options_end(args)};
}

} // namespace

CommandLine read_command_line(const std::vector<std::string>& args) {
    // Runs before any checking, so "--bogus --help" and even "--lang --help" ask for help instead
    // of being wrong.
    for (const auto& arg : args) {
        if (arg == "--") {
            break;
        }
        if (arg == "--help" || arg == "-h") {
            return {
                .request = Request::Help, .folder = {}, .problem = {}, .language = language_before_options_end(args)};
        }
        if (arg == "--version") {
            return {.request = Request::Version, .folder = {}, .problem = {}, .language = {}};
        }
    }
    CommandLine line;
    bool options_end = false;
    bool language_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!options_end && arg == "--") {
            options_end = true;
        } else if (!options_end && (arg == kLanguageOption || arg.starts_with("--lang="))) {
            if (language_given) {
                return wrong(MessageId::RepeatedOption, std::string(kLanguageOption), args);
            }
            // Guards the args[++i] below, which also steps over the value so that it isn't taken
            // for the folder.
            if (arg == kLanguageOption && i + 1 == args.size()) {
                return wrong(MessageId::MissingValue, std::string(kLanguageOption), args);
            }
            const std::string code = arg == kLanguageOption ? args[++i] : arg.substr(kLanguageOption.size() + 1);
            if (!catalogue::language_of_code(code)) {
                return wrong(MessageId::UnknownLanguage, code, args);
            }
            line.language = code;
            language_given = true;
        } else if (!options_end && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to be an option and goes on to be a folder name.
            return wrong(MessageId::UnknownOption, arg, args);
        } else if (arg.empty()) {
            // An empty name can't be stored: an empty folder stands for none given, which the next
            // test relies on to catch a second one.
            return wrong(MessageId::EmptyFolderName, {}, args);
        } else if (!line.folder.empty()) {
            return wrong(MessageId::UnexpectedArgument, arg, args);
        } else {
            line.folder = arg;
        }
    }
    return line;
}

catalogue::Language terminal_language(const CommandLine& line) {
    if (const auto chosen = catalogue::language_of_code(line.language)) {
        return *chosen;
    }
    return catalogue::environment_language();
}

std::string help_text(catalogue::Language language) {
    return catalogue::text(catalogue::Phrase::WindowsProgramHelp, language) + "\n";
}

std::string version_text() {
    // The pieces join at compile time, so LADDERWISE_VERSION must be a string literal.
    return "ladderwise " LADDERWISE_VERSION "\n";
}

std::string wrong_arguments_text(const CommandLine& line, catalogue::Language language) {
    return "ladderwise: " + catalogue::text(line.problem, language) + "\n" +
           catalogue::text(catalogue::Phrase::WindowsProgramTryHelp, language) + "\n";
}

} // namespace app
