#include "cli/program.h"

#include "cli/command_table.h"
#include "cli/paths.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <span>
#include <system_error>

namespace cli {

using messages::Message;
using messages::MessageId;

namespace {

std::string command_usage(const Command& command) {
    std::string line = "Usage: ladderwise-cli [-C FOLDER] ";
    line += command.name;
    if (!command.synopsis.empty()) {
        line += ' ';
        line += command.synopsis;
    }
    return line + '\n';
}

std::string command_help(const Command& command) {
    std::string help = command_usage(command);
    help += '\n';
    help += command.summary;
    help += "\n\n";
    help += command.details;
    help += "\n  -h, --help  print this help and exit\n";
    return help;
}

// The working folder as named, checked to be a folder: nothing is made, so a mistyped name is never a new folder.
std::optional<records::Folder> working_folder(const std::string& named, Console& console) {
    const std::filesystem::path root = named.empty() ? std::filesystem::path(".") : native_path(named);
    const std::string shown = named.empty() ? "." : named;
    std::error_code error;
    const bool folder = std::filesystem::is_directory(root, error);
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
        console.tell({.id = MessageId::CannotLookUp, .path = shown, .reason = error.message()});
        return std::nullopt;
    }
    if (!folder) {
        console.tell({.id = MessageId::FolderMissing, .path = shown});
        return std::nullopt;
    }
    return records::Folder(root);
}

int run_command(const Command& command, std::span<const std::string> args, const std::string& folder,
                Console& console) {
    if (asks_for_help(args)) {
        console.out() << command_help(command);
        return console.finish(kDone);
    }
    auto parsed = parse_arguments(args, command.options, command.most_plain);
    if (const auto* problem = std::get_if<Message>(&parsed)) {
        return console.wrong(*problem, command_usage(command));
    }
    std::optional<records::Folder> root = records::Folder(".");
    if (command.uses_folder) {
        root = working_folder(folder, console);
        if (!root) {
            return kCouldNotRun;
        }
    }
    Context context{console, *root, folder.empty() ? "." : folder, command_usage(command), command.name};
    return console.finish(command.run(context, std::get<Arguments>(parsed)));
}

} // namespace

std::string program_usage() {
    return "Usage: ladderwise-cli [-C FOLDER] COMMAND [OPTIONS]\n"
           "       ladderwise-cli --help | --version\n";
}

std::string program_help() {
    std::string help = program_usage();
    help += "\n"
            "Works on a Ladderwise working folder with the rules of the windows: FOLDER, or else the current\n"
            "folder. Results go to standard output, messages to standard error.\n"
            "\n"
            "Commands:\n";
    std::size_t widest = 0;
    for (const Command* command : commands()) {
        widest = std::max(widest, command->name.size());
    }
    for (const Command* command : commands()) {
        help += "  ";
        help += command->name;
        if (!command->synopsis.empty()) {
            help += std::string(widest + 2 - command->name.size(), ' ');
            help += command->synopsis;
        }
        help += '\n';
    }
    help += "\n"
            "  -C FOLDER      the working folder (it must exist)\n"
            "  -h, --help     print this help, or with a COMMAND its help, and exit\n"
            "      --version  print the version and exit\n"
            "\n"
            "Exit status: 0 done; 1 refused or problems found; 2 could not run (wrong arguments, a value longer\n"
            "than its field or outside its range, a failure of the file system, the folder locked by a Ladderwise\n"
            "window). Commands that write, and check, take the folder's lock; the others take none.\n";
    return help;
}

std::string version_text() {
    return "ladderwise-cli " LADDERWISE_VERSION "\n";
}

int run_program(const std::vector<std::string>& args, Console& console) {
    std::string folder;
    bool folder_given = false;
    std::size_t i = 0;
    for (; i < args.size() && args[i].size() > 1 && args[i][0] == '-'; ++i) {
        const std::string& arg = args[i];
        // Nothing may follow these but, after --help, the one command whose help is asked for.
        if (arg == "--help" || arg == "-h") {
            if (i + 1 == args.size()) {
                console.out() << program_help();
                return console.finish(kDone);
            }
            const Command* command = i + 2 == args.size() ? find_command(args[i + 1]) : nullptr;
            if (command == nullptr) {
                return console.wrong({.id = MessageId::UnexpectedArgument, .reason = args[i + 1]}, program_usage());
            }
            console.out() << command_help(*command);
            return console.finish(kDone);
        }
        if (arg == "--version") {
            if (i + 1 != args.size()) {
                return console.wrong({.id = MessageId::UnexpectedArgument, .reason = args[i + 1]}, program_usage());
            }
            console.out() << version_text();
            return console.finish(kDone);
        }
        if (arg != "-C") {
            return console.wrong({.id = MessageId::UnknownOption, .reason = arg}, program_usage());
        }
        if (folder_given) {
            return console.wrong({.id = MessageId::RepeatedOption, .reason = arg}, program_usage());
        }
        if (i + 1 == args.size() || args[i + 1].empty()) {
            return console.wrong({.id = MessageId::MissingValue, .reason = arg}, program_usage());
        }
        folder = args[++i];
        folder_given = true;
    }
    if (i == args.size()) {
        return console.wrong({.id = MessageId::NoCommand}, program_usage());
    }
    const Command* command = find_command(args[i]);
    if (command == nullptr) {
        return console.wrong({.id = MessageId::UnknownCommand, .reason = args[i]}, program_usage());
    }
    const std::span<const std::string> rest(args.data() + i + 1, args.size() - i - 1);
    return run_command(*command, rest, folder, console);
}

} // namespace cli
