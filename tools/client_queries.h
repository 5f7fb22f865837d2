// The client base browser's queries: opening the base, name lists by level and the details of one client. Each
// reports a failure of the file system in its result instead of throwing.
#pragma once

#include "messages/outcome.h"
#include "records/client_base.h"
#include "records/stored_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tools {

inline constexpr int kAllLevels = -1;

// A name as stored: the Name field's windows-1251 characters, padding included.
struct StoredName {
    std::array<char, records::field_width(records::Field::Name)> bytes{};
    std::string_view view() const { return {bytes.data(), bytes.size()}; }
    records::StoredText text() const { return records::StoredText(view()); }
    friend bool operator==(const StoredName&, const StoredName&) = default;
};

// What the browser shows of one client: the values as stored, trimmed of spaces.
struct ClientDetails {
    records::StoredText package_path;
    std::int16_t level = 0;
    records::CardTexts card; // field order Name..Other
};

// Opens base.lvk for the browser, for reading (through a link too), creating it empty when it is missing; the value
// is empty when that failed.
messages::Result<std::optional<records::ClientBase>> open_client_base(const records::Folder& folder);

// Stored names of the whole records, in record order; level kAllLevels for all.
messages::Result<std::vector<StoredName>> list_names(const records::ClientBase& base, int level);

// Looks through the records the base holds counting a partial last one from half a record on, at every level; the
// last record whose stored name (padding included) equals name gives the details. A partial record reads as its
// bytes, then zeros. Reads from the end and stops at that record.
messages::Result<std::optional<ClientDetails>> find_details(const records::ClientBase& base,
                                                            const records::StoredText& name);

} // namespace tools
