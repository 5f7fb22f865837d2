#include "tools/balance.h"

#include "records/file_names.h"
#include "records/level_file.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

namespace {
bool present(const records::Folder& folder, const std::string& path) {
    try {
        return records::is_present(folder, path);
    } catch (const records::FileError&) {
        return false;
    }
}

// For each level, which package numbers one listing of clients holds; nothing when the listing fails, and the
// caller then asks name by name. A number beyond the count of names listed cannot belong to the run that starts
// at 1, so it is not kept. The names are read, not built for every number, which took most of the balance's time.
std::optional<std::array<std::vector<bool>, 7>> listed_packages(const records::Folder& folder) {
    std::vector<std::string> names;
    try {
        names = records::present_files(folder, records::kClientsFolder);
    } catch (const records::FileError&) {
        return std::nullopt;
    }
    std::array<std::vector<bool>, 7> numbers;
    for (auto& level : numbers) {
        level.assign(names.size() + 1, false);
    }
    for (const auto& name : names) {
        if (const auto package = records::package_of(name);
            package && package->number <= static_cast<long long>(names.size())) {
            numbers[static_cast<std::size_t>(package->level - 1)][static_cast<std::size_t>(package->number)] = true;
        }
    }
    return numbers;
}

} // namespace

Balance compute_balance(const records::Folder& folder, PackageLookup lookup) {
    Balance b;
    const auto listed = lookup == PackageLookup::Listing ? listed_packages(folder) : std::nullopt;
    const auto package_present = [&](int level, long long m) {
        if (listed) {
            const auto& numbers = (*listed)[static_cast<std::size_t>(level - 1)];
            return m < static_cast<long long>(numbers.size()) && numbers[static_cast<std::size_t>(m)];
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
