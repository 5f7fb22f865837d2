// Prints the code of the language the program would start in, here, with this environment and the user's
// settings: language_probe [LANG-OPTION]. For the tests of the start's decision, which Qt takes from the
// process's own locale.
#include "windows/language_settings.h"

#include "catalogue/language_choice.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const std::string option = argc > 1 ? argv[1] : "";
    std::cout << catalogue::language_code(windows::starting_language(option)) << "\n";
    return 0;
}
