// The names of the program's files, told apart from every other name: keys\key<N>.lvk (N 1..7),
// clients\key<L>_<M>.lvk (L 1..7, M from 1, decimal without leading zeros, at most 9 digits), base.lvk and
// level<N>.txt (N 1..7). Names are compared as given (in their listing form where they come from a listing).
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace records {

bool is_level_file_name(std::string_view name); // "key<N>.lvk"
bool is_package_name(std::string_view name);    // "key<L>_<M>.lvk"
bool is_order_file_name(std::string_view name); // "level<N>.txt"
// The level and number of a package's name within clients.
std::optional<std::pair<int, long long>> package_of(std::string_view name);
// A path in the program's form that names one of the program's files.
bool is_program_file(std::string_view relative);

} // namespace records
