// A working folder of any bytes: the first three bytes give the lengths (in 8-byte steps) of keys\key1.lvk,
// keys\key2.lvk and clients\key1_1.lvk, the rest is base.lvk. The check reads all of it; the repair then works on
// what it found and the recovered folder goes again, so that the run's disk use stays flat.
#include "fuzz_support.h"

#include "health/check.h"
#include "health/repair.h"
#include "workflow/recovered.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    std::size_t at = 3;
    const auto piece = [&](std::size_t length) {
        length = std::min(length, size - at);
        const std::uint8_t* start = data + at;
        at += length;
        return std::pair{start, length};
    };
    const char* files[] = {"keys\\key1.lvk", "keys\\key2.lvk", "clients\\key1_1.lvk"};
    for (int i = 0; i < 3; ++i) {
        const auto [start, length] = piece(std::size_t{data[i]} * 8);
        fuzzing::put(files[i], start, length);
    }
    const auto [start, length] = piece(size);
    fuzzing::put("base.lvk", start, length);

    const health::CheckReport report = health::check_folder(fuzzing::folder(), 46378.0);
    for (const health::Problem& problem : report.problems) {
        (void)health::fix_message(problem);
    }
    (void)health::repair_folder(fuzzing::folder(), 46378.5, [](const health::Problem&) { return true; });
    std::error_code ignored;
    std::filesystem::remove_all(fuzzing::folder().native(workflow::kRecoveredFolder), ignored);
    return 0;
}
