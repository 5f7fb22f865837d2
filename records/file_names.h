// The names of the program's files, told apart from every other name: keys\key<N>.lvk (N 1..7),
// clients\key<L>_<M>.lvk (L 1..7, M from 1, decimal without leading zeros, at most 9 digits), base.lvk and
// level<N>.txt (N 1..7). Names are compared as given (in their listing form where they come from a listing). Every
// part of the program that reads these names back reads them here.
#pragma once

#include <optional>
#include <string_view>

namespace records {

struct PackageName {
    int level = 0;
    long long number = 0;
    friend bool operator==(const PackageName&, const PackageName&) = default;
};

// "key<N>.lvk": its level.
std::optional<int> level_file_level(std::string_view name);
// "key<L>_<M>.lvk": its level and number.
std::optional<PackageName> package_of(std::string_view name);
// "level<N>.txt": the level it orders.
std::optional<int> order_file_level(std::string_view name);
// The <M> of a package's name: from 1, decimal without leading zeros, at most 9 digits.
std::optional<long long> package_number(std::string_view digits);

bool is_level_file_name(std::string_view name);
bool is_package_name(std::string_view name);
bool is_order_file_name(std::string_view name);
// A path in the program's form that names one of the program's files.
bool is_program_file(std::string_view relative);

} // namespace records
