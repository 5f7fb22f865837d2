/*
 * Reads four environment variables and leaves the choice among them to
 * catalogue::command_line_language.
 */
#include "cli/language.h"

#include "catalogue/language_choice.h"

#include <cstdlib>
#include <string>

namespace cli {

namespace {
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv returns null for an unset variable, and a std::string must not be built from null;
    // unset and empty therefore look alike to the chooser.
    return value ? value : "";
}
} // namespace

catalogue::Language environment_language() {
    return catalogue::command_line_language({.environment = variable("LADDERWISE_LANG"),
                                             .lc_all = variable("LC_ALL"),
                                             .lc_messages = variable("LC_MESSAGES"),
                                             .lang = variable("LANG")});
}

} // namespace cli
