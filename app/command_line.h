// The program's own command line: `ladderwise [--lang LANG] [FOLDER]`, `ladderwise --help`, `ladderwise --version`.
// It is read twice: once before Qt exists, for --help and --version alone, so that they work without a display;
// then on what Qt has left after taking its own options (-platform, -style and the like), for the folder.
#pragma once

#include <string>
#include <vector>

namespace app {

enum class Request { Run, Help, Version, Wrong };

struct CommandLine {
    Request request = Request::Run;
    // Run: the working folder as given; empty means the current folder.
    std::string folder;
    // Wrong: what is wrong with the arguments, for a line on standard error.
    std::string problem;
    // Run: the language code of --lang ("ru" or "en", as given); empty when not given.
    std::string language{};
};

// args: the arguments after the program's name. --help (or -h) and --version win over anything else before a
// "--"; after "--" every argument is a folder name, even one that starts with "-". --lang takes the next argument
// (or the text after "--lang="), which must be a language code of the program.
CommandLine read_command_line(const std::vector<std::string>& args);

std::string help_text();
std::string version_text();

} // namespace app
