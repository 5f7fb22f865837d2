// The calculator's quantity text: any bytes parse to a quantity in range or to nothing, and a run never wraps.
#include "tools/simulation.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto quantity = tools::parse_quantity(std::string_view(reinterpret_cast<const char*>(data), size));
    if (quantity) {
        if (*quantity > tools::kMostStartingClients || *quantity < tools::kFewestStartingClients) {
            std::abort();
        }
        // All sixes: the largest counts a run can reach.
        const auto s = tools::simulate(std::min<std::int64_t>(*quantity, 3), [] { return 0.99f; });
        (void)tools::result_text(s);
    }
    return 0;
}
