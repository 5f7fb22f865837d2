// The values options take, read strictly: decimal digits only for numbers, names from a fixed set for formats.
#pragma once

#include "cli/arguments.h"
#include "exchange/import_result.h"
#include "messages/message.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

// Decimal digits alone (no sign, no spaces), within 64 bits.
std::optional<std::uint64_t> decimal(std::string_view text);

// --level: nothing when it was not given, 1..7 when it was; LevelOutOfRange otherwise.
std::variant<std::optional<int>, messages::Message> level_option(const Arguments& arguments);

// --format: one of the names (the first when the option was not given); UnknownFormat otherwise.
std::variant<std::string, messages::Message> format_option(const Arguments& arguments,
                                                           std::initializer_list<std::string_view> names);

// --columns name,email1,email2,icq,wmid,other,-: one word a column, "-" to skip one, first, middle and last for
// the parts of a name, email for an e-mail past the two, in any case: the choices of the import window; nothing
// when it was not given; UnknownColumnUse naming the first word that is none of them.
std::variant<std::optional<std::vector<exchange::ColumnChoice>>, messages::Message>
columns_option(const Arguments& arguments);

// The word of --columns for a choice.
std::string_view column_word(exchange::ColumnChoice choice);

} // namespace cli
