// One command of the command line: its name, what it takes, its help, and what it does. A new command is a file in
// commands/ defining one of these and a line in command_list.h.
#pragma once

#include "cli/arguments.h"
#include "cli/console.h"
#include "records/folder.h"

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
    std::string_view synopsis; // the options after the name, as the usage shows them
    std::string_view summary;  // one line for the program's help
    std::string_view details;  // the rest of the command's help: what it does and what each option means
    std::span<const OptionSpec> options;
    std::size_t most_plain = 0; // plain arguments it takes at most
    bool uses_folder = true;    // false: the working folder is neither needed nor looked at
    int (*run)(Context& context, const Arguments& arguments) = nullptr;
};

} // namespace cli
