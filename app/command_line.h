// The program's own command line: `ladderwise [--lang LANG] [FOLDER]`, `ladderwise --help`, `ladderwise --version`.
// It is read twice: once before Qt exists, for --help and --version alone, so that they work without a display;
// then on what Qt has left after taking its own options (-platform, -style and the like), for the folder.
#pragma once

#include "catalogue/catalogue.h"
#include "messages/message.h"

#include <string>
#include <vector>

namespace app {

enum class Request { Run, Help, Version, Wrong };

struct CommandLine {
    Request request = Request::Run;
    // Run: the working folder as given; empty means the current folder.
    std::string folder;
    // Wrong: what is wrong with the arguments, for a line on standard error.
    messages::Message problem{};
    // The language code of --lang ("ru" or "en", as given); empty when not given or not a code. Help and Wrong
    // keep it too, to speak it.
    std::string language{};
};

// args: the arguments after the program's name. --help (or -h) and --version win over anything else before a
// "--"; after "--" every argument is a folder name, even one that starts with "-". --lang takes the next argument
// (or the text after "--lang="), which must be a language code of the program.
CommandLine read_command_line(const std::vector<std::string>& args);

// What the program says on a terminal: the language of --lang, else the command line's of the environment.
catalogue::Language terminal_language(const CommandLine& line);

std::string help_text(catalogue::Language language);
std::string version_text();
// The lines on standard error after wrong arguments.
std::string wrong_arguments_text(const CommandLine& line, catalogue::Language language);

} // namespace app
