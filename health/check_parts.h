// The parts of the folder check, each over what one listing of the folder found (check.cpp puts them together).
#pragma once

#include "health/entries.h"
#include "health/problem.h"
#include "records/contact_card.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

namespace health::parts {

// One listing of the working folder, keys and clients, taken before anything is read.
struct Survey {
    std::vector<Entry> root, keys, clients;
    std::optional<EntryKind> keys_kind, clients_kind;
    const Entry* find_root(std::string_view name) const;
    // Whether entries of the folder may be changed by a repair: only inside real folders, never through a link.
    bool keys_writable() const { return keys_kind == EntryKind::Folder; }
    bool clients_writable() const { return clients_kind == EntryKind::Folder; }
};

Survey survey(const records::Folder& folder);

// What the level files hold, read once for the level and order checks.
struct LevelFacts {
    int level = 0;
    std::string path;
    std::uint64_t size = 0;
    std::string head; // records 1 to 9, zeros past the end of the file as the record access reads them
    bool writable = false;
    bool holds(int record) const;      // the whole record
    bool holds_card(int record) const; // the whole record, and a card (records::is_card)
    records::ContactCard card(int record) const;
    double order_date() const;
    std::int16_t order_count() const;
};

// The member's card: from keys\key1.lvk, or else the highest level file holding a card in record 3, as
// workflow::master_level decides; nothing when none holds one.
const LevelFacts* master_of(const std::vector<LevelFacts>& levels);

std::vector<LevelFacts> read_level_files(const records::Folder& folder, const Survey& survey);
void check_level_files(const std::vector<LevelFacts>& levels, double today, std::vector<Problem>& problems);
void check_order_files(const records::Folder& folder, const Survey& survey, const std::vector<LevelFacts>& levels,
                       std::vector<Problem>& problems);

// What the client base holds, for the package checks.
struct BaseFacts {
    bool present = false;
    bool writable = false;    // a regular file (or none yet) that a repair may write
    std::int64_t records = 0; // the records read (at most records::kMaxClients)
    bool full = false;        // no record can be added
    std::string bytes;        // those records
    std::unordered_map<std::string, std::vector<std::int64_t>> by_path; // stored PackagePath -> records
    std::unordered_map<std::string, std::int64_t> by_name;              // trimmed Name -> first record
    records::ContactCard card(std::int64_t record) const;
};

// The length of a base: a fragment past the last whole record, more records than a base may hold.
void check_base_length(std::uint64_t length, bool writable, std::vector<Problem>& problems);
// Each record of base.bytes (base.records of them): its Number, Level, PackagePath and Name; fills by_path, by_name.
void check_base_records(BaseFacts& base, std::vector<Problem>& problems);
BaseFacts check_client_base(const records::Folder& folder, const Survey& survey, const std::stop_token& stop,
                            std::vector<Problem>& problems);
void check_packages(const records::Folder& folder, const Survey& survey, const BaseFacts& base,
                    const std::stop_token& stop, std::vector<Problem>& problems);
void check_entries(const Survey& survey, std::vector<Problem>& problems);
void check_pending(const records::Folder& folder, const Survey& survey, std::vector<Problem>& problems);

} // namespace health::parts
