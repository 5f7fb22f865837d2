// The clients as the export formats write them: the level and the eight texts in UTF-8, read from the client
// base in stored order.
#pragma once

#include "records/client_base.h"
#include "tools/client_search.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct ClientRow {
    int level = 0;                   // 1..7
    std::array<std::string, 6> card; // Name, Email1, Email2, ICQ, WMID, Other as the windows show them
    std::string package;             // the stored PackagePath, trimmed: cut to 20 characters from package 1000 on
    friend bool operator==(const ClientRow&, const ClientRow&) = default;
};

struct ClientRows {
    std::vector<ClientRow> rows;
    // Records left out because their Level is not 1..7 (a damaged base): not clients the program registered.
    std::int64_t skipped = 0;
};

// The whole records of the base in stored order, of one level (tools::kAllLevels: every level), those matching
// the query of the client search (empty: all).
ClientRows read_client_rows(const records::ClientBase& base, int level = tools::kAllLevels,
                            std::string_view utf8_query = {});
// The given rows of an index, in the given order (a filtered and sorted list as a window shows it).
ClientRows client_rows(const tools::ClientIndex& index, const std::vector<std::int32_t>& rows);

} // namespace exchange
