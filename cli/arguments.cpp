/*
 * Sorts a command's arguments into options and plain ones in a single pass from left to right,
 * checking each option against the command's specs. The first fault ends the pass, and its Message
 * is returned in place of the Arguments.
 */
#include "cli/arguments.h"

#include <algorithm>

namespace cli {

using messages::Message;
using messages::MessageId;

std::optional<std::string> Arguments::value(std::string_view option) const {
    const auto found = options_.find(option);
    if (found == options_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::variant<Arguments, Message> parse_arguments(std::span<const std::string> args, std::span<const OptionSpec> options,
                                                 std::size_t most_plain) {
    Arguments parsed;
    bool options_end = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument and a lone "-" are shorter than two characters and so count as plain.
        if (options_end || arg.size() < 2 || arg[0] != '-') {
            // Tested before adding, so a most_plain of 0 refuses the first plain argument.
            if (parsed.plain_.size() == most_plain) {
                return Message{.id = MessageId::UnexpectedArgument, .reason = arg};
            }
            parsed.plain_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_end = true;
            continue;
        }
        // Only long options are split at "=": "--level=2" gives the name "--level" and the value
        // "2", while "-o=x" is looked up whole. With npos, substr below keeps the entire argument
        // as the name.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const auto spec =
            std::find_if(options.begin(), options.end(), [&](const OptionSpec& o) { return o.name == name; });
        if (spec == options.end()) {
            return Message{.id = MessageId::UnknownOption, .reason = name};
        }
        if (parsed.options_.contains(name)) {
            return Message{.id = MessageId::RepeatedOption, .reason = name};
        }
        std::string value;
        if (equals != std::string::npos) {
            if (!spec->takes_value) {
                return Message{.id = MessageId::UnexpectedArgument, .reason = arg};
            }
            // "--level=" gives an empty value, which still counts as given.
            value = arg.substr(equals + 1);
        } else if (spec->takes_value) {
            if (i + 1 == args.size()) {
                return Message{.id = MessageId::MissingValue, .reason = name};
            }
            // The increment steps over the value, so the loop does not read it again as an
            // argument of its own.
            value = args[++i];
        }
        parsed.options_.emplace(name, std::move(value));
    }
    return parsed;
}

// Reads the raw arguments without any specs, so help can be recognised even when the rest would
// not parse.
bool asks_for_help(std::span<const std::string> args) {
    for (const auto& arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg == "--help" || arg == "-h") {
            return true;
        }
    }
    return false;
}

} // namespace cli
