/*
 * Reads option values strictly, giving back either the value or the message that refuses it;
 * nothing is told here. An option left out is no error: the level stays empty and the format falls
 * back to the first name.
 */
#include "cli/values.h"

#include "records/level_file.h"

#include <algorithm>
#include <charconv>

namespace cli {

using messages::Message;
using messages::MessageId;

std::optional<std::uint64_t> decimal(std::string_view text) {
    // from_chars alone would stop at the first other character and accept the "12" of "12a".
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too large: 18446744073709551616, one past the 64-bit maximum, ends
    // here.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::variant<std::optional<int>, Message> level_option(const Arguments& arguments) {
    const auto text = arguments.value("--level");
    if (!text) {
        return std::optional<int>();
    }
    const auto level = decimal(*text);
    // The range is checked on the 64-bit value, before the cast to int: narrowed first, 4294967297
    // could pass for 1.
    if (!level || *level < records::kLowestLevel || *level > records::kHighestLevel) {
        return Message{.id = MessageId::LevelOutOfRange, .reason = *text};
    }
    return std::optional<int>(static_cast<int>(*level));
}

std::variant<std::string, Message> format_option(const Arguments& arguments,
                                                 std::initializer_list<std::string_view> names) {
    const auto text = arguments.value("--format");
    if (!text) {
        // Reads the first name without a test, so the caller's list must not be empty.
        return std::string(*names.begin());
    }
    if (std::find(names.begin(), names.end(), *text) == names.end()) {
        return Message{.id = MessageId::UnknownFormat, .reason = *text};
    }
    return *text;
}

} // namespace cli
