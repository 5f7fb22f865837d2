// The client base browser's queries: name lists by level and the details of one client.
#pragma once

#include "records/client_base.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tools {

inline constexpr int kAllLevels = -1;

// A name as stored: 20 windows-1251 characters, padding included.
struct StoredName {
    std::array<char, 20> bytes{};
    std::string_view view() const { return {bytes.data(), bytes.size()}; }
    friend bool operator==(const StoredName&, const StoredName&) = default;
};

// Stored names of the whole records, in record order; level kAllLevels for all.
std::vector<StoredName> list_names(const records::ClientBase& base, int level);

// Scans records 1..round-half-even(length / 176) at every level; the last record whose stored 20-character name
// equals name gives the details. A partial last record reads as its bytes, then zeros.
std::optional<std::string> find_details(const records::ClientBase& base, std::string_view name);

// Eight lines joined by CR LF, values trimmed of spaces; windows-1251.
std::string details_text(const records::ClientRecord& record);

// "Клиенты 3 уровня" (UTF-8).
std::string list_caption(int level);
inline constexpr const char* kAllLevelsCaption = "Клиенты всех уровней";

} // namespace tools
