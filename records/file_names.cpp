#include "records/file_names.h"

#include "records/client_base.h"
#include "records/level_file.h"

#include <algorithm>
#include <string>

namespace records {

namespace {

std::optional<int> level_digit(std::string_view text) {
    if (text.size() == 1 && text[0] >= '0' + kLowestLevel && text[0] <= '0' + kHighestLevel) {
        return text[0] - '0';
    }
    return std::nullopt;
}

// text is prefix + middle + suffix; gives the middle.
std::optional<std::string_view> between(std::string_view text, std::string_view prefix, std::string_view suffix) {
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix)) {
        return std::nullopt;
    }
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

} // namespace

std::optional<long long> package_number(std::string_view digits) {
    if (digits.empty() || digits.size() > 9 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long long number = 0;
    for (const char c : digits) {
        number = number * 10 + (c - '0');
    }
    return number;
}

std::optional<int> level_file_level(std::string_view name) {
    const auto n = between(name, "key", ".lvk");
    return n ? level_digit(*n) : std::nullopt;
}

std::optional<PackageName> package_of(std::string_view name) {
    const auto middle = between(name, "key", ".lvk");
    if (!middle || middle->size() < 3 || (*middle)[1] != '_') {
        return std::nullopt;
    }
    const auto level = level_digit(middle->substr(0, 1));
    const auto number = package_number(middle->substr(2));
    if (!level || !number) {
        return std::nullopt;
    }
    return PackageName{*level, *number};
}

std::optional<int> order_file_level(std::string_view name) {
    const auto n = between(name, "level", ".txt");
    return n ? level_digit(*n) : std::nullopt;
}

bool is_level_file_name(std::string_view name) {
    return level_file_level(name).has_value();
}

bool is_package_name(std::string_view name) {
    return package_of(name).has_value();
}

bool is_order_file_name(std::string_view name) {
    return order_file_level(name).has_value();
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
