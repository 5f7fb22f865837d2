// The names the program gives its files, read back from a listing: level files, packages, order files, and the
// temporary names of its writes. Names are compared in the listing's form (records::listing_form).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace health {

struct PackageName {
    int level = 0;
    long long number = 0;
};

// "key<N>.lvk", N from 1 to 7.
std::optional<int> level_file_level(std::string_view name);
// "key<L>_<M>.lvk", L from 1 to 7, M from 1 in decimal without leading zeros, at most 9 digits.
std::optional<PackageName> package_name(std::string_view name);
// "level<N>.txt", N from 1 to 7.
std::optional<int> order_file_level(std::string_view name);
// A name like those of temporary files, "<file>.tmp~", "<file>.old~", "<file>.new~", which the program does not
// give its own files (earlier versions did): the member's, never removed or put in place by the program.
bool is_stray_temporary_name(std::string_view name);

// The PackagePath a base record stores for a package: its path fitted to the 20 characters of the field, padded
// with spaces or cut (from package 1000 on, the cut takes the end of ".lvk" and then digits).
std::string stored_package_path(int level, long long number);
// The package a stored PackagePath names, when it is the stored path of a package of that level (cut or whole).
std::optional<PackageName> package_of_stored_path(std::string_view stored, int level);

} // namespace health
