// The balance: purchases of the held levels and sales of the packages written, from presence alone.
#pragma once

#include "records/file_system.h"

#include <array>
#include <cstdint>
#include <string>

namespace tools {

inline constexpr std::array<std::int64_t, 7> kBalancePrices = {10, 20, 40, 100, 300, 1000, 3000};

struct Balance {
    std::array<std::int64_t, 8> buy{};  // levels 1..7, then the purchase total
    std::array<std::int64_t, 8> sell{}; // levels 1..7, then the sales total
    std::int64_t total = 0;             // sales total minus purchase total
};

// How presence of the packages is found: one listing of the clients folder, or a lookup per name. Both apply the
// same rule; the listing is much faster with many packages.
enum class PackageLookup { Listing, PerName };

// Opens no file. A package counts while its number continues the run 1, 2, 3, ... of present packages.
// The balance never fails: a presence lookup that fails counts as a file that is absent, and a listing of the
// clients folder that fails falls back to a lookup per name.
Balance compute_balance(const records::Folder& folder, PackageLookup lookup = PackageLookup::Listing);

// "3000$", "-70$": decimal, no grouping, trailing "$".
std::string money(std::int64_t amount);

} // namespace tools
