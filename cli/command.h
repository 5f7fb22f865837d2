// One command of the command line: its name, what it takes, its help, and what it does. A new command is a file in
// commands/ defining one of these, a line in command_list.h, and its help's phrases in the catalogue.
#pragma once

#include "catalogue/phrases.h"
#include "cli/arguments.h"
#include "cli/console.h"
#include "records/folder.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cli {

struct Context {
    Console& console;
    records::Folder folder;     // the working folder, as -C gave it or the current one
    std::string folder_shown;   // the working folder as the member named it, for messages
    std::string usage;          // the command's usage lines, for a wrong argument
    std::string_view command{}; // the command's name, which a lock taken for it carries
};

struct Command {
    std::string_view name;
    // The words of its help, in the catalogue: the options after the name as the usage shows them (none for a
    // command that takes none), one line for the program's help, and what it does and what each option means.
    std::optional<catalogue::Phrase> synopsis{};
    catalogue::Phrase summary;
    catalogue::Phrase details;
    std::span<const OptionSpec> options;
    std::size_t most_plain = 0; // plain arguments it takes at most
    bool uses_folder = true;    // false: the working folder is neither needed nor looked at
    int (*run)(Context& context, const Arguments& arguments) = nullptr;
};

} // namespace cli
