/*
 * Expands the one command list twice, into declarations and then into a table of addresses, which
 * is handed out whole or searched by name.
 */
#include "cli/command_table.h"

#include <algorithm>

namespace cli {

#define LADDERWISE_COMMAND(name) extern const Command name;
#include "cli/command_list.h"
#undef LADDERWISE_COMMAND

namespace {
const Command* const kCommands[] = {
#define LADDERWISE_COMMAND(name) &(name),
#include "cli/command_list.h"
#undef LADDERWISE_COMMAND
};
} // namespace

std::span<const Command* const> commands() {
    return kCommands;
}

// Compares whole names, case included; null when none matches.
const Command* find_command(std::string_view name) {
    const auto found =
        std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Command* c) { return c->name == name; });
    return found == std::end(kCommands) ? nullptr : *found;
}

} // namespace cli
