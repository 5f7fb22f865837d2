// The command line as a whole: `ladderwise-cli [-C FOLDER] COMMAND [OPTIONS]`, `--help`, `--version`, and each
// command's `--help`.
#pragma once

#include "cli/console.h"

#include <string>
#include <vector>

namespace cli {

// args: the arguments after the program's name, UTF-8. Returns the exit status.
int run_program(const std::vector<std::string>& args, Console& console);

// In the console's language, as every word of the command line.
std::string program_help(const Console& console);
// The program's usage lines, which follow a wrong argument.
std::string program_usage(const Console& console);
std::string version_text();

} // namespace cli
