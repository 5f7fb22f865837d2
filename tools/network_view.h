// The member's network as the network window shows it: the chain above the member from the working level's level
// file, the clients registered at each level from the client base, and the order state of every held level file.
// Reads only; a damaged or short file gives what it holds.
#pragma once

#include "messages/message.h"
#include "records/contact_card.h"
#include "records/file_system.h"
#include "records/numbers.h"
#include "records/stored_text.h"
#include "workflow/ordering.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

struct ChainCard {
    int record = 0; // 3 the member, 4 the sponsor, 5..7 the uplines from the nearest up
    // The bytes the file holds of the record; bytes past the file's end read as spaces, so a missing card is empty.
    records::ContactCard card = records::ContactCard::blank();
    bool whole = false; // the file holds all 152 bytes of the record
};

struct LevelClients {
    int level = 0;
    std::vector<records::StoredText> names; // trimmed of spaces, in record order
};

struct OrderState {
    int level = 0;
    double order_date = 0.0; // record 8 as stored, 0 for none
    std::optional<records::CalendarDate>
        last_order;               // its calendar day; nothing for 0 or a value that is no day of 1..9999
    std::int16_t orders_made = 0; // record 9: upline cards handed out, of 3
    workflow::OrderDecision decision = workflow::OrderDecision::Wait; // what the order command would do today
    bool has_next_level = true; // false at level 7, above which there is nothing to order
    bool open = false;          // ordering the next level from this level file goes through today
};

struct NetworkView {
    int working_level = 0;
    ChainCard member;                        // record 3
    std::array<ChainCard, 4> above;          // records 4..7: the sponsor, then the uplines 1..3
    std::array<LevelClients, 7> clients;     // levels 1..7
    std::int64_t other_clients = 0;          // whole records of the client base whose level is not 1..7
    std::vector<OrderState> levels;          // the held levels in ascending order
    std::vector<messages::Message> failures; // every file that could not be read
};

// working_level 0 (nothing held) gives no chain. today: the day number of the local date.
NetworkView network_view(const records::Folder& folder, int working_level, double today);

} // namespace tools
