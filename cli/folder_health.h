// What check and repair share: a problem of the folder's check as the line both print for it, the file in the
// program's form, what is wrong, and what a repair would do, all in the catalogue's words.
#pragma once

#include "cli/console.h"
#include "health/problem.h"

#include <vector>

namespace cli {

// "<file>: <problem> (<fix>)", as CheckLine words it; the fix is there for every problem, "the member decides"
// included, so that a line says whether repair would change anything.
messages::Message problem_line(const Console& console, const health::Problem& problem);

// One line each on standard output, in the check's order.
void print_problems(Console& console, const std::vector<health::Problem>& problems);

} // namespace cli
