/*
 * Turns rows of a client index into UTF-8 export records. The base is indexed first, then the
 * query and level select row numbers, and client_rows reads the level, card fields and package of
 * each from the index. Both entry points therefore share one conversion.
 */
#include "exchange/client_rows.h"

#include "records/cp1251.h"

namespace exchange {

ClientRows read_client_rows(const records::ClientBase& base, int level, std::string_view utf8_query) {
    const auto index = tools::ClientIndex::build(base);
    return client_rows(index, index.filter(utf8_query, level));
}

ClientRows client_rows(const tools::ClientIndex& index, const std::vector<std::int32_t>& rows) {
    ClientRows out;
    out.rows.reserve(rows.size());
    for (const std::int32_t row : rows) {
        const int level = index.level(row);
        // Tested before a row is appended, so a skipped record leaves no half-filled entry behind.
        if (level < 1 || level > 7) {
            ++out.skipped;
            continue;
        }
        ClientRow& client = out.rows.emplace_back();
        client.level = level;
        for (const records::Field f : records::kCardFields) {
            client.card[static_cast<std::size_t>(f)] =
                records::cp1251::utf8_text(records::StoredText(index.text(row, f)));
        }
        client.package = records::cp1251::utf8_text(records::StoredText(index.package(row)));
    }
    return out;
}

} // namespace exchange
