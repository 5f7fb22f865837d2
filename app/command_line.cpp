/*
 * Turns the argument list into one CommandLine and supplies the texts printed for help and version
 * requests. The list is walked twice: the first pass looks only for help and version, the second
 * reads the language and the folder from left to right. The first fault met in the second pass
 * ends it with Request::Wrong and a message, so later arguments are not looked at.
 */
#include "app/command_line.h"

#include "catalogue/language_choice.h"

namespace app {

namespace {
constexpr std::string_view kLanguageOption = "--lang";
} // namespace

CommandLine read_command_line(const std::vector<std::string>& args) {
    // A pass of its own lets help win over faults: in "--bad --help" the second pass would stop at
    // --bad. It does not know that --lang takes a value, so "--lang --help" asks for help too.
    for (const auto& arg : args) {
        if (arg == "--") {
            break;
        }
        if (arg == "--help" || arg == "-h") {
            return {Request::Help, {}, {}};
        }
        if (arg == "--version") {
            return {Request::Version, {}, {}};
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
                return {Request::Wrong, {}, "--lang given twice"};
            }
            if (arg == kLanguageOption && i + 1 == args.size()) {
                return {Request::Wrong, {}, "--lang needs a language: ru or en"};
            }
            // For "--lang ru" the ++i steps over the value, or the loop would meet it again as a
            // folder. For "--lang=ru" the cut at 6 + 1 drops the "=" too and leaves "ru".
            const std::string code = arg == kLanguageOption ? args[++i] : arg.substr(kLanguageOption.size() + 1);
            if (!catalogue::language_of_code(code)) {
                return {Request::Wrong, {}, "unknown language " + code + " (ru or en)"};
            }
            line.language = code;
            language_given = true;
        } else if (!options_end && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" does not come here: it is one character long and becomes the folder.
            return {Request::Wrong, {}, "unknown option " + arg};
        } else if (arg.empty()) {
            // An empty folder in the result means none was given, and the next test relies on that
            // to notice a second one.
            return {Request::Wrong, {}, "the folder name is empty"};
        } else if (!line.folder.empty()) {
            return {Request::Wrong, {}, "one folder only, not both " + line.folder + " and " + arg};
        } else {
            line.folder = arg;
        }
    }
    return line;
}

std::string help_text() {
    return "Usage: ladderwise [QT-OPTION...] [--lang LANG] [FOLDER]\n"
           "       ladderwise --help | --version\n"
           "\n"
           "Starts Ladderwise in FOLDER, its working folder, which holds keys, clients, base.lvk and the order\n"
           "files. FOLDER is made when it is missing. Without FOLDER the program works in the current folder.\n"
           "\n"
           "  -h, --help       print this help and exit\n"
           "      --version    print the version and exit\n"
           "      --lang LANG  the language of the windows, ru (Russian) or en (English), unless one is chosen\n"
           "                   in the tools window\n"
           "      --           end of options: the next argument is FOLDER even when it starts with -\n"
           "\n"
           "The language is the one chosen in the tools window, else --lang, else LADDERWISE_LANG (ru or en),\n"
           "else the first of the system's languages that the program speaks, else Russian (so under the C and\n"
           "POSIX locales too). The files the program writes are the same in every language.\n"
           "\n"
           "Qt takes its own options, such as -platform NAME, -style NAME or -display DISPLAY, before FOLDER is\n"
           "read. Exit status: 0 when the program was closed, 1 when FOLDER cannot be made or entered (a message\n"
           "box names it and the system's reason), 2 for wrong arguments.\n";
}

std::string version_text() {
    // LADDERWISE_VERSION must be a string literal, because it is joined to its neighbours at
    // compile time.
    return "ladderwise " LADDERWISE_VERSION "\n";
}

} // namespace app
