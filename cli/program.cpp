// The program's arguments before the command, and the help and usage texts, put together from the catalogue's
// phrases in the command line's language.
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

using catalogue::Phrase;

std::string command_usage(const Command& command, const Console& console) {
    std::string line(command.name);
    if (command.synopsis) {
        line += ' ';
        line += console.words(*command.synopsis);
    }
    return console.words(Phrase::CommandUsage, {.entry = line}) + '\n';
}

std::string command_help(const Command& command, const Console& console) {
    return command_usage(command, console) + '\n' + console.words(command.summary) + "\n\n" +
           console.words(command.details) + '\n' + console.words(Phrase::CommandHelpOption) + '\n';
}

// The working folder as named, checked to be a folder: nothing is made, so a mistyped name is never a new folder.
std::optional<records::Folder> working_folder(const std::string& named, Console& console) {
    const std::filesystem::path root = named.empty() ? std::filesystem::path(".") : native_path(named);
    const std::string shown = named.empty() ? "." : named;
    std::error_code error;
    const bool folder = std::filesystem::is_directory(root, error);
    // A missing path, or a file standing where a parent folder should be, is no failed lookup:
    // both go on to FolderMissing below. Other errors, such as a denied permission, are told with
    // the system's reason.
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
        console.out() << command_help(command, console);
        return console.finish(kDone);
    }
    auto parsed = parse_arguments(args, command.options, command.most_plain);
    if (const auto* problem = std::get_if<Message>(&parsed)) {
        return console.wrong(*problem, command_usage(command, console));
    }
    std::optional<records::Folder> root = records::Folder(".");
    if (command.uses_folder) {
        root = working_folder(folder, console);
        if (!root) {
            return kCouldNotRun;
        }
    }
    Context context{console, *root, folder.empty() ? "." : folder, command_usage(command, console), command.name};
    return console.finish(command.run(context, std::get<Arguments>(parsed)));
}

} // namespace

std::string program_usage(const Console& console) {
    return console.words(Phrase::ProgramUsage) + '\n';
}

std::string program_help(const Console& console) {
    std::string help = program_usage(console) + '\n' + console.words(Phrase::ProgramAbout) + "\n\n" +
                       console.words(Phrase::ProgramCommands) + '\n';
    std::size_t widest = 0;
    for (const Command* command : commands()) {
        widest = std::max(widest, command->name.size());
    }
    for (const Command* command : commands()) {
        help += "  ";
        help += command->name;
        if (command->synopsis) {
            help += std::string(widest + 2 - command->name.size(), ' ');
            help += console.words(*command->synopsis);
        }
        help += '\n';
    }
    return help + '\n' + console.words(Phrase::ProgramOptions) + '\n';
}

std::string version_text() {
    // Joined by the compiler as adjacent literals, so LADDERWISE_VERSION must be defined as a
    // string literal.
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
                console.out() << program_help(console);
                return console.finish(kDone);
            }
            const Command* command = i + 2 == args.size() ? find_command(args[i + 1]) : nullptr;
            if (command == nullptr) {
                return console.wrong({.id = MessageId::UnexpectedArgument, .reason = args[i + 1]},
                                     program_usage(console));
            }
            console.out() << command_help(*command, console);
            return console.finish(kDone);
        }
        if (arg == "--version") {
            if (i + 1 != args.size()) {
                return console.wrong({.id = MessageId::UnexpectedArgument, .reason = args[i + 1]},
                                     program_usage(console));
            }
            console.out() << version_text();
            return console.finish(kDone);
        }
        if (arg != "-C") {
            return console.wrong({.id = MessageId::UnknownOption, .reason = arg}, program_usage(console));
        }
        if (folder_given) {
            return console.wrong({.id = MessageId::RepeatedOption, .reason = arg}, program_usage(console));
        }
        if (i + 1 == args.size() || args[i + 1].empty()) {
            return console.wrong({.id = MessageId::MissingValue, .reason = arg}, program_usage(console));
        }
        folder = args[++i];
        folder_given = true;
    }
    if (i == args.size()) {
        return console.wrong({.id = MessageId::NoCommand}, program_usage(console));
    }
    const Command* command = find_command(args[i]);
    if (command == nullptr) {
        return console.wrong({.id = MessageId::UnknownCommand, .reason = args[i]}, program_usage(console));
    }
    const std::span<const std::string> rest(args.data() + i + 1, args.size() - i - 1);
    return run_command(*command, rest, folder, console);
}

} // namespace cli
