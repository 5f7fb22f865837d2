// ladderwise-cli: the core of Ladderwise without windows. Arguments arrive as UTF-8: on Windows they are taken
// as wide strings and converted, and the standard streams are made binary so that the formats' CR LF stay as
// they are.
#include "catalogue/language_choice.h"
#include "cli/program.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {
std::string utf8(const wchar_t* wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), size, nullptr, nullptr);
    out.pop_back(); // the terminating zero
    return out;
}
} // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(utf8(argv[i]));
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
    cli::Console console(std::cout, std::cerr, std::cin, catalogue::environment_language());
    return cli::run_program(args, console);
}

#else

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    cli::Console console(std::cout, std::cerr, std::cin, catalogue::environment_language());
    return cli::run_program(args, console);
}

#endif
