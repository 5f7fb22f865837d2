#include "health/names.h"

#include "records/client_base.h"
#include "records/level_file.h"

#include <algorithm>

namespace health {
namespace {

std::optional<std::string_view> between(std::string_view text, std::string_view prefix, std::string_view suffix) {
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix)) {
        return std::nullopt;
    }
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

std::optional<int> level_digit(std::string_view text) {
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '7') {
        return text[0] - '0';
    }
    return std::nullopt;
}

bool digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<long long> package_number(std::string_view text) {
    if (text.empty() || text.size() > 9 || text[0] == '0' || !digits(text)) {
        return std::nullopt;
    }
    return std::stoll(std::string(text));
}

} // namespace

std::optional<int> level_file_level(std::string_view name) {
    const auto n = between(name, "key", ".lvk");
    return n ? level_digit(*n) : std::nullopt;
}

std::optional<PackageName> package_name(std::string_view name) {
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

bool is_stray_temporary_name(std::string_view name) {
    constexpr std::string_view suffixes[] = {".tmp~", ".old~", ".new~"};
    return std::any_of(std::begin(suffixes), std::end(suffixes),
                       [&](std::string_view suffix) { return name.size() > suffix.size() && name.ends_with(suffix); });
}

std::string stored_package_path(int level, long long number) {
    std::string stored = records::package_path(level, number);
    stored.resize(records::kPackagePathWidth, ' ');
    return stored;
}

std::optional<PackageName> package_of_stored_path(std::string_view stored, int level) {
    const std::string prefix = std::string(records::kClientsFolder) + "\\key" + std::to_string(level) + "_";
    if (stored.size() != records::kPackagePathWidth || !stored.starts_with(prefix)) {
        return std::nullopt;
    }
    std::string_view rest = stored.substr(prefix.size());
    const std::size_t run = std::min(rest.find_first_not_of("0123456789"), rest.size());
    const auto number = package_number(rest.substr(0, std::min<std::size_t>(run, 9)));
    if (!number || run > 9 || stored_package_path(level, *number) != stored) {
        return std::nullopt;
    }
    return PackageName{level, *number};
}

} // namespace health
