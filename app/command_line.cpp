#include "app/command_line.h"

namespace app {

CommandLine read_command_line(const std::vector<std::string>& args) {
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
    for (const auto& arg : args) {
        if (!options_end && arg == "--") {
            options_end = true;
        } else if (!options_end && arg.size() > 1 && arg[0] == '-') {
            return {Request::Wrong, {}, "unknown option " + arg};
        } else if (arg.empty()) {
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
    return "Usage: ladderwise [QT-OPTION...] [FOLDER]\n"
           "       ladderwise --help | --version\n"
           "\n"
           "Starts Ladderwise in FOLDER, its working folder, which holds keys, clients, base.lvk and the order\n"
           "files. FOLDER is made when it is missing. Without FOLDER the program works in the current folder.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "      --         end of options: the next argument is FOLDER even when it starts with -\n"
           "\n"
           "Qt takes its own options, such as -platform NAME, -style NAME or -display DISPLAY, before FOLDER is\n"
           "read. Exit status: 0 when the program was closed, 1 when FOLDER cannot be made or entered (a message\n"
           "box names it and the system's reason), 2 for wrong arguments.\n";
}

std::string version_text() {
    return "ladderwise " LADDERWISE_VERSION "\n";
}

} // namespace app
