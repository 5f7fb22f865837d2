// What an import writes before its first package, so that the next start can finish an import an ended run left
// (import_recovery.h): the intent record in clients, which names the import's plan file beside it and the
// plan's size and check sum, and the plan file itself, "~ladderwise-<hex>.import", which holds the member's chain
// and one entry per contact to register, in order: the package's number and the base record as it is to be
// appended (Number set). An import of the most contacts a base holds is far beyond what an intent record holds,
// so the contacts go to a file of their own; both are the program's own names and go at the next start.
//
// The plan file: the line "ladderwise import 1", the level's chain (4 cards, 608 bytes), then per contact 8 bytes
// of the package number (little-endian) and the 176 bytes of its record.
#pragma once

#include "records/client_base.h"
#include "records/level_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workflow {

namespace import_intent {
inline constexpr const char* kOperation = "import";
inline constexpr const char* kPlan = "plan";            // the plan file's name within clients
inline constexpr const char* kPlanSize = "plan_size";   // its length in bytes
inline constexpr const char* kPlanCheck = "plan_check"; // FNV-1a 64 of its bytes, as 16 hex digits
inline constexpr const char* kLevel = "level";          // the level the packages are of
inline constexpr const char* kPosition = "position";    // the first record's position in the base
inline constexpr const char* kLength = "length";        // the base's length before the records
inline constexpr const char* kPlanSuffix = ".import";
} // namespace import_intent

struct ImportEntry {
    long long package = 0; // the package's number M of clients\key<L>_<M>.lvk
    records::ClientRecord record;
};

struct ImportPlanFile {
    records::Chain chain;
    std::vector<ImportEntry> entries;
};

std::string encode_plan_file(const ImportPlanFile& plan);
// Nothing when the bytes are not a whole plan file.
std::optional<ImportPlanFile> decode_plan_file(std::string_view bytes);
// FNV-1a 64 of the bytes as 16 lower-case hex digits.
std::string plan_check(std::string_view bytes);

} // namespace workflow
