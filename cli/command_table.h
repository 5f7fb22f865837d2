// Every command of the command line, in the order the help lists them.
#pragma once

#include "cli/command.h"

#include <span>
#include <string_view>

namespace cli {

std::span<const Command* const> commands();
const Command* find_command(std::string_view name);

} // namespace cli
