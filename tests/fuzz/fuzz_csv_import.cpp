// A CSV file of any bytes for the import reader; the same bytes as a client base, searched, sorted and exported
// as CSV, which the reader must take back whole.
#include "exchange/client_rows.h"
#include "exchange/csv.h"
#include "exchange/text_encoding.h"
#include "tools/client_search.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void check(const exchange::ImportResult& result) {
    if (!result.ok() && !result.contacts.empty()) {
        std::abort();
    }
    std::int64_t number = 0;
    for (const auto& contact : result.contacts) {
        if (contact.number != ++number || contact.line < 1) {
            std::abort();
        }
        for (const auto& text : contact.texts) {
            if (!exchange::is_valid_utf8(text)) {
                std::abort();
            }
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(exchange::parse_csv(bytes));

    const auto index = tools::ClientIndex::from_bytes(bytes);
    const std::string query(bytes.substr(0, std::min<std::size_t>(size, 6)));
    auto rows = index.filter(query, size > 0 ? data[0] % 9 - 1 : tools::kAllLevels);
    index.sort(rows, static_cast<tools::Column>(size > 1 ? data[1] % 9 : 0));
    const auto exported = exchange::client_rows(index, rows);
    for (const auto dialect : {exchange::CsvDialect::Standard, exchange::CsvDialect::Excel}) {
        const auto back = exchange::parse_csv(exchange::write_csv(exported.rows, dialect));
        check(back);
        if (!back.ok() || back.contacts.size() != exported.rows.size()) {
            std::abort();
        }
    }
    return 0;
}
