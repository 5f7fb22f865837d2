// Names read back by the check: the temporary names that are not the program's, and the package paths the base
// stores. The program's own file names are read by records/file_names.h. Names are compared in the listing's form
// (records::listing_form).
#pragma once

#include "records/file_names.h"

#include <optional>
#include <string>
#include <string_view>

namespace health {

bool is_stray_temporary_name(std::string_view name);

// The PackagePath a base record stores for a package: its path fitted to the 20 characters of the field, padded
// with spaces or cut (from package 1000 on, the cut takes the end of ".lvk" and then digits).
std::string stored_package_path(int level, long long number);
// The package a stored PackagePath names, when it is the stored path of a package of that level (cut or whole).
std::optional<records::PackageName> package_of_stored_path(std::string_view stored, int level);

} // namespace health
