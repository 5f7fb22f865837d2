// Working folders for the health tests: one in good health that each case damages in one way, and an inventory of
// everything a folder holds (files, folders and links, links not followed) to tell what a change kept or lost.
#pragma once

#include "records/contact_card.h"
#include "tests/support/temp_folder.h"

#include <map>
#include <string>
#include <vector>

namespace health_testing {

using testing_support::TempFolder;

inline constexpr double kToday = 46378; // 2026-12-22
inline constexpr double kNow = kToday + 10.5 / 24;

records::ContactCard client_card(const std::string& name);
// A package of level 1 as the program writes it, for that client, with the healthy folder's chain.
std::string package_bytes(const records::ContactCard& client);
std::string base_record(int number, int level, const std::string& package_path, const records::ContactCard& card);

// keys\key1.lvk (nine records, one contact handed out for level 2), keys\key2.lvk (seven records), the order file
// level2.txt with that contact, and three clients of level 1: base records 1..3 and packages key1_1..key1_3.
void write_healthy_folder(const TempFolder& t);

struct Item {
    char kind = 'f';     // 'f' a file, 'd' a folder, 'l' a link
    std::string content; // a file's bytes, a link's target
    friend bool operator==(const Item&, const Item&) = default;
};
using Inventory = std::map<std::string, Item>; // relative path with "/" -> item

Inventory inventory(const TempFolder& t);
// The entries of before that after holds neither in their place as they were (or grown by an append) nor in
// recovered: what was lost. A client base cut short counts as kept when a base-tail file in recovered holds the rest;
// the program's own temporary files and intent records ("~ladderwise-") are its own to remove.
std::vector<std::string> lost(const Inventory& before, const Inventory& after);

} // namespace health_testing
