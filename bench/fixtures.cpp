/*
 * Builds a working folder the first time its shape is asked for and keeps it in a function-local
 * static map, so the returned reference stays valid for later benchmarks.
 */
#include "bench/fixtures.h"

#include "samples/sample_files.h"

#include <map>
#include <memory>
#include <tuple>

namespace bench {

const samples::ScratchFolder& workspace(int levels, long long clients, int packages) {
    static std::map<std::tuple<int, long long, int>, std::unique_ptr<samples::ScratchFolder>> made;
    auto& slot = made[{levels, clients, packages}];
    if (!slot) {
        slot = std::make_unique<samples::ScratchFolder>("bench");
        samples::write_sized_folder(slot->folder(), levels, clients, packages);
    }
    return *slot;
}

} // namespace bench
