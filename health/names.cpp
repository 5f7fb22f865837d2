/*
 * Recognises stray temporary names by their endings and converts between a package and the
 * fixed-width path a base record stores for it.
 */
#include "health/names.h"

#include "records/client_base.h"
#include "records/level_file.h"

#include <algorithm>

namespace health {
bool is_stray_temporary_name(std::string_view name) {
    constexpr std::string_view suffixes[] = {".tmp~", ".old~", ".new~"};
    // The size test lets a name that is nothing but a suffix, such as ".tmp~", pass as not stray.
    return std::any_of(std::begin(suffixes), std::end(suffixes),
                       [&](std::string_view suffix) { return name.size() > suffix.size() && name.ends_with(suffix); });
}

std::string stored_package_path(int level, long long number) {
    std::string stored = records::package_path(level, number);
    stored.resize(records::kPackagePathWidth, ' ');
    return stored;
}

std::optional<records::PackageName> package_of_stored_path(std::string_view stored, int level) {
    const std::string prefix = std::string(records::kClientsFolder) + "\\key" + std::to_string(level) + "_";
    if (stored.size() != records::kPackagePathWidth || !stored.starts_with(prefix)) {
        return std::nullopt;
    }
    // The digits only propose a number; rebuilding the stored path from it decides.
    // "clients\key1_007.lvk" fails, since number 7 is stored without the zeros and padded with
    // spaces.
    std::string_view rest = stored.substr(prefix.size());
    const std::size_t run = std::min(rest.find_first_not_of("0123456789"), rest.size());
    const auto number = records::package_number(rest.substr(0, std::min<std::size_t>(run, 9)));
    if (!number || run > 9 || stored_package_path(level, *number) != stored) {
        return std::nullopt;
    }
    return records::PackageName{level, *number};
}

} // namespace health
