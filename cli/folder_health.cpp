/*
 * Turns each problem of a folder check into one CheckLine message, its inner texts already worded
 * in the console's language, and prints them in the order given; an empty list prints nothing.
 */
#include "cli/folder_health.h"

namespace cli {

messages::Message problem_line(const Console& console, const health::Problem& problem) {
    return {.id = messages::MessageId::CheckLine,
            .path = problem.file(),
            .reason = console.text(problem.what),
            .entry = console.text(health::fix_message(problem))};
}

void print_problems(Console& console, const std::vector<health::Problem>& problems) {
    for (const health::Problem& problem : problems) {
        console.print(problem_line(console, problem));
    }
}

} // namespace cli
