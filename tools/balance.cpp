#include "tools/balance.h"

#include "records/level_file.h"

namespace tools {

namespace {
// The balance has nothing to report: a lookup that fails counts as a file that is absent.
bool present(const records::Folder& folder, const std::string& path) {
    try {
        return records::is_present(folder, path);
    } catch (const records::FileError&) {
        return false;
    }
}
} // namespace

Balance compute_balance(const records::Folder& folder) {
    Balance b;
    for (int n = records::kLowestLevel; n <= records::kHighestLevel; ++n) {
        const auto price = kBalancePrices[static_cast<std::size_t>(n - 1)];
        auto& buy = b.buy[static_cast<std::size_t>(n - 1)];
        auto& sell = b.sell[static_cast<std::size_t>(n - 1)];
        if (present(folder, records::level_file_path(n))) {
            buy = price;
        }
        for (long long m = 1; present(folder, records::package_path(n, m)); ++m) {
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
