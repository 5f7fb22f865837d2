#include "tools/balance.h"

#include "records/level_file.h"

#include <optional>
#include <unordered_set>

namespace tools {

namespace {
bool present(const records::Folder& folder, const std::string& path) {
    try {
        return records::is_present(folder, path);
    } catch (const records::FileError&) {
        return false;
    }
}

// The package file names present in clients, as one listing gives them; nothing when the listing fails, and the
// caller then asks name by name.
std::optional<std::unordered_set<std::string>> listed_packages(const records::Folder& folder) {
    try {
        const auto names = records::present_files(folder, records::kClientsFolder);
        return std::unordered_set<std::string>(names.begin(), names.end());
    } catch (const records::FileError&) {
        return std::nullopt;
    }
}
} // namespace

Balance compute_balance(const records::Folder& folder, PackageLookup lookup) {
    Balance b;
    const auto listed = lookup == PackageLookup::Listing ? listed_packages(folder) : std::nullopt;
    const auto package_present = [&](int level, long long m) {
        if (listed) {
            return listed->count(records::listing_form(records::package_file_name(level, m))) > 0;
        }
        return present(folder, records::package_path(level, m));
    };
    for (int n = records::kLowestLevel; n <= records::kHighestLevel; ++n) {
        const auto price = kBalancePrices[static_cast<std::size_t>(n - 1)];
        auto& buy = b.buy[static_cast<std::size_t>(n - 1)];
        auto& sell = b.sell[static_cast<std::size_t>(n - 1)];
        if (present(folder, records::level_file_path(n))) {
            buy = price;
        }
        for (long long m = 1; package_present(n, m); ++m) {
            sell += price;
        }
        b.buy[7] += buy;
        b.sell[7] += sell;
    }
    b.total = b.sell[7] - b.buy[7];
    return b;
}

std::string money(std::int64_t amount) {
    return std::to_string(amount) + "$";
}

} // namespace tools
