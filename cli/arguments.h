// A command's arguments after its name: options by name, with a value ("--level 2", "--level=2", "-o FILE") or
// without one ("--yes"), and the plain arguments. Parsed by hand: the grammar is a handful of options per command,
// and the command line links nothing beyond the standard library and the core.
#pragma once

#include "messages/message.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

struct OptionSpec {
    std::string_view name; // "--level", "-o"
    bool takes_value = false;
};

class Arguments {
public:
    bool has(std::string_view option) const { return options_.contains(std::string(option)); }
    // The option's value; nothing when it was not given.
    std::optional<std::string> value(std::string_view option) const;
    const std::vector<std::string>& plain() const { return plain_; }

private:
    friend std::variant<Arguments, messages::Message> parse_arguments(std::span<const std::string>,
                                                                      std::span<const OptionSpec>, std::size_t);
    std::map<std::string, std::string, std::less<>> options_;
    std::vector<std::string> plain_;
};

// After "--" every argument is a plain one, even one that starts with "-". An option's value is the next
// argument whatever it holds, so "--match -x" looks for "-x". The message says what is wrong: an unknown or
// repeated option, a missing value, a value given to an option that takes none, one plain argument too many.
std::variant<Arguments, messages::Message> parse_arguments(std::span<const std::string> args,
                                                           std::span<const OptionSpec> options, std::size_t most_plain);

// "--help" or "-h" before any "--".
bool asks_for_help(std::span<const std::string> args);

} // namespace cli
