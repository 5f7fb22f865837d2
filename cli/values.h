// The values options take, read strictly: decimal digits only for numbers, names from a fixed set for formats.
#pragma once

#include "cli/arguments.h"
#include "messages/message.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

// Decimal digits alone (no sign, no spaces), within 64 bits.
std::optional<std::uint64_t> decimal(std::string_view text);

// --level: nothing when it was not given, 1..7 when it was; LevelOutOfRange otherwise.
std::variant<std::optional<int>, messages::Message> level_option(const Arguments& arguments);

// --format: one of the names (the first when the option was not given); UnknownFormat otherwise.
std::variant<std::string, messages::Message> format_option(const Arguments& arguments,
                                                           std::initializer_list<std::string_view> names);

} // namespace cli
