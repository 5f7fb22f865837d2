// Ordering the next level: the eligibility check and the order command, which hands out the upline cards of the
// working level's level file one by one, at least five days apart, into level<L+1>.txt.
#pragma once

#include "workflow/outcome.h"
#include "workflow/session.h"

#include <cstdint>
#include <string>

namespace workflow {

struct Eligibility {
    bool congratulate = false; // show the message, then enable BuyNewLevel
    Outcome failure;
};

Eligibility check_eligibility(const records::Folder& folder, int working_level);

// today: the day number of the local calendar date. The order file is complete and in place, and records 8 and 9
// are stamped, before the Done message is returned; any failure leaves every file as it was.
Outcome order_next_level(const records::Folder& folder, int working_level, double today);

enum class OrderDecision { AlreadyHeld, Wait, AllHandedOut, Order };

// What the order command does with a level file's order date and count: an empty date (0) counts as five days
// before today; the day difference is rounded half to even and never wraps; NaN waits; a count outside 0..2 hands
// out nothing more.
OrderDecision decide_order(bool next_level_held, double order_date, std::int16_t order_count, double today);

std::string order_file_name(int level_to_order);
// The order file's bytes (windows-1251) for an upline card.
std::string order_text(const records::ContactCard& upline);

} // namespace workflow
