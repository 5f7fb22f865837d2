/*
 * Turns the texts of options into checked values, or into a Message carrying the refused text; the
 * caller tells the two apart by the variant's alternative and does the reporting. An option that
 * was not given is no error: it yields an empty optional, or the default name for a format. Level
 * numbers go through decimal, and column words are matched against column_word, so that reading
 * and naming a column share one table.
 */
#include "cli/values.h"

#include "records/level_file.h"

#include <algorithm>
#include <charconv>

namespace cli {

using messages::Message;
using messages::MessageId;

std::optional<std::uint64_t> decimal(std::string_view text) {
    // all_of holds for an empty text, hence the separate test. Checking the digits first also
    // refuses "12a", where from_chars would stop after 12 without an error. Leading zeros pass:
    // "007" is 7.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // With digits alone, what can still fail is the range: 18446744073709551615 is the largest
    // number taken, and one more gives nothing.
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
    // Compared before the cast to int, so a number such as 4294967297 is refused rather than
    // wrapped round to 1.
    if (!level || *level < records::kLowestLevel || *level > records::kHighestLevel) {
        return Message{.id = MessageId::LevelOutOfRange, .reason = *text};
    }
    return std::optional<int>(static_cast<int>(*level));
}

std::variant<std::string, Message> format_option(const Arguments& arguments,
                                                 std::initializer_list<std::string_view> names) {
    const auto text = arguments.value("--format");
    if (!text) {
        // names must not be empty, since its first element is read unchecked. The order of the
        // list matters for the same reason: the first name is the default.
        return std::string(*names.begin());
    }
    // An exact comparison, case included, unlike the words of --columns.
    if (std::find(names.begin(), names.end(), *text) == names.end()) {
        return Message{.id = MessageId::UnknownFormat, .reason = *text};
    }
    return *text;
}

namespace {} // namespace

// A new choice needs its word here: without one it would get the empty word, and an empty field as
// in "name,,icq" would match it.
std::string_view column_word(exchange::ColumnChoice choice) {
    switch (choice) {
    case exchange::ColumnChoice::Skip:
        return "-";
    case exchange::ColumnChoice::Name:
        return "name";
    case exchange::ColumnChoice::FirstName:
        return "first";
    case exchange::ColumnChoice::MiddleName:
        return "middle";
    case exchange::ColumnChoice::LastName:
        return "last";
    case exchange::ColumnChoice::EmailMore:
        return "email";
    case exchange::ColumnChoice::Email1:
        return "email1";
    case exchange::ColumnChoice::Email2:
        return "email2";
    case exchange::ColumnChoice::Icq:
        return "icq";
    case exchange::ColumnChoice::Wmid:
        return "wmid";
    case exchange::ColumnChoice::Other:
        return "other";
    }
    return {};
}

std::variant<std::optional<std::vector<exchange::ColumnChoice>>, Message> columns_option(const Arguments& arguments) {
    const auto text = arguments.value("--columns");
    if (!text) {
        return std::optional<std::vector<exchange::ColumnChoice>>();
    }
    std::vector<exchange::ColumnChoice> choices;
    std::size_t from = 0;
    // Runs once more than there are commas. For "name,icq" the first comma is at 4, from becomes
    // 5, and the second word runs to the end and returns. A trailing comma leaves an empty last
    // word, looked up like the others. Order and repeats are kept.
    while (true) {
        const auto comma = text->find(',', from);
        std::string word = text->substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        // Lowers ASCII letters only, independent of the locale, and leaves the bytes of UTF-8
        // characters alone. An unknown word is reported in this lowered form.
        std::transform(word.begin(), word.end(), word.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        const auto* found = std::find_if(std::begin(exchange::kColumnChoices), std::end(exchange::kColumnChoices),
                                         [&](exchange::ColumnChoice c) { return column_word(c) == word; });
        if (found == std::end(exchange::kColumnChoices)) {
            return Message{.id = MessageId::UnknownColumnUse, .reason = word};
        }
        choices.push_back(*found);
        if (comma == std::string::npos) {
            return std::optional(std::move(choices));
        }
        from = comma + 1;
    }
}

} // namespace cli
