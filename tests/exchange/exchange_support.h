// Sample client bases for the export tests.
#pragma once

#include "records/client_base.h"
#include "records/cp1251.h"
#include "tests/support/temp_folder.h"

#include <array>
#include <string>
#include <vector>

namespace exchange_testing {

struct SampleClient {
    int level;
    std::array<std::string, 6> texts; // UTF-8, stored as windows-1251
    std::string package;              // as the registration stores it: cut to 20 characters
};

// Cyrillic, a long Other with commas, semicolons, quotes and a line break, texts a spreadsheet takes for
// formulas, a backslash, spaces to trim and a package path past 20 characters.
inline std::vector<SampleClient> sample_clients() {
    return {
        {2,
         {"Иван Петров", "ivan@example.org", "", "123456789", "123456789012",
          "Звонить вечером, после 18; \"срочно\"\r\nвт, чт"},
         "clients\\key2_1.lvk"},
        {1,
         {"=SUM(A1)", "+7 999 000", "-minus@example.org", "@icq", "'=quoted", "back\\slash, comma"},
         "clients\\key1_1000.lvk"},
        {7, {"  Bob  ", "", "", "", "", "  "}, "clients\\key7_3.lvk"},
    };
}

inline void append(const testing_support::TempFolder& t, const SampleClient& c) {
    records::ClientRecord r;
    r.level = static_cast<std::int16_t>(c.level);
    r.store_package_path(c.package);
    records::CardTexts stored;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i] = records::cp1251::stored_text(c.texts[i]);
    }
    r.card = records::card_from_texts(stored);
    auto base = records::ClientBase::open(t.folder());
    base.append(base.free_slot().value(), r);
}

inline void write_base(const testing_support::TempFolder& t, const std::vector<SampleClient>& clients) {
    for (const auto& c : clients) {
        append(t, c);
    }
}

} // namespace exchange_testing
