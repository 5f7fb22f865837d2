// A vCard file of any bytes for the import reader; the same bytes as a client base, exported as vCards, which
// the reader must take back whole.
#include "exchange/client_rows.h"
#include "exchange/json.h"
#include "exchange/text_encoding.h"
#include "exchange/vcard.h"
#include "tools/client_search.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto result = exchange::parse_vcard(bytes);
    if (!result.ok() && !result.contacts.empty()) {
        std::abort();
    }
    for (const auto& contact : result.contacts) {
        for (const auto& text : contact.texts) {
            if (!exchange::is_valid_utf8(text)) {
                std::abort();
            }
        }
    }

    const auto index = tools::ClientIndex::from_bytes(bytes);
    const auto exported = exchange::client_rows(index, index.filter(""));
    const auto back = exchange::parse_vcard(exchange::write_vcards(exported.rows));
    const bool expected_none = exported.rows.empty();
    if (expected_none ? back.ok() : !back.ok() || back.contacts.size() != exported.rows.size()) {
        std::abort();
    }
    if (!exchange::is_valid_utf8(exchange::write_json(exported.rows))) {
        std::abort();
    }
    return 0;
}
