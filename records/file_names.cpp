/*
 * Tests names purely as text, without looking at the disk: between strips a fixed prefix and
 * suffix, and strict digit rules judge what is left. is_program_file strips the folder the same
 * way and hands the rest to the name tests. Comparison is exact, letter case included.
 */
#include "records/file_names.h"

#include "records/client_base.h"
#include "records/level_file.h"

#include <algorithm>

namespace records {

namespace {

bool level_digit(std::string_view text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '7';
}

// Refusing a leading zero gives each number a single spelling, and nine digits keep the value at
// 999999999 or less.
bool package_number(std::string_view text) {
    return !text.empty() && text.size() <= 9 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// text is prefix + middle + suffix; gives the middle.
std::optional<std::string_view> between(std::string_view text, std::string_view prefix, std::string_view suffix) {
    // The length test comes first so that prefix and suffix cannot overlap and the subtractions
    // cannot wrap. "key.lvk" passes with an empty middle, which the digit tests then refuse.
    if (text.size() < prefix.size() + suffix.size() || text.substr(0, prefix.size()) != prefix ||
        text.substr(text.size() - suffix.size()) != suffix) {
        return std::nullopt;
    }
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

} // namespace

bool is_level_file_name(std::string_view name) {
    const auto n = between(name, "key", ".lvk");
    return n && level_digit(*n);
}

std::optional<std::pair<int, long long>> package_of(std::string_view name) {
    const auto middle = between(name, "key", ".lvk");
    // The size test guards the indexing after it. "key3_12.lvk" leaves "3_12", read as level 3 and
    // number 12.
    if (!middle || middle->size() < 3 || !level_digit(middle->substr(0, 1)) || (*middle)[1] != '_' ||
        !package_number(middle->substr(2))) {
        return std::nullopt;
    }
    long long number = 0;
    for (const char c : middle->substr(2)) {
        number = number * 10 + (c - '0');
    }
    return std::pair<int, long long>((*middle)[0] - '0', number);
}

bool is_package_name(std::string_view name) {
    return package_of(name).has_value();
}

bool is_order_file_name(std::string_view name) {
    const auto n = between(name, "level", ".txt");
    return n && level_digit(*n);
}

bool is_program_file(std::string_view relative) {
    if (relative == kClientBasePath || is_order_file_name(relative)) {
        return true;
    }
    // The prefix string is a temporary, but the view that between returns points into relative, so
    // name stays valid.
    if (const auto name = between(relative, std::string(kKeysFolder) + "\\", ""); name && is_level_file_name(*name)) {
        return true;
    }
    const auto name = between(relative, std::string(kClientsFolder) + "\\", "");
    return name && is_package_name(*name);
}

} // namespace records
