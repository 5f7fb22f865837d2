// Ordering the next level: the eligibility check and the order command, which hands out the upline cards of the
// working level's level file one by one, some days apart, into level<L+1>.txt.
#pragma once

#include "messages/outcome.h"
#include "records/contact_card.h"
#include "records/file_system.h"

#include <cstdint>

namespace workflow {

// The days that must pass between two orders from one level file.
inline constexpr int kDaysBetweenOrders = 5;
// The package whose presence opens the next level: the third sold at the working level.
inline constexpr int kPackagesForNextLevel = 3;

// Done with the message that the next level may be ordered, when the working level's third package is present and
// the next level is not held (the order command then becomes available); Nothing otherwise.
messages::Outcome check_eligibility(const records::Folder& folder, int working_level);

// today: the day number of the local calendar date. The order file is complete and in place, and records 8 and 9
// are stamped, before Done is returned; any failure leaves every file as it was.
messages::Outcome order_next_level(const records::Folder& folder, int working_level, double today);

enum class OrderDecision { AlreadyHeld, Wait, AllHandedOut, Order };

// What the order command does with a level file's order date and count: an empty date (0) counts as
// kDaysBetweenOrders before today; the day difference is rounded half to even and never wraps; NaN waits; a count
// outside 0..2 hands out nothing more.
OrderDecision decide_order(bool next_level_held, double order_date, std::int16_t order_count, double today);

// The order file's text for an upline card.
records::StoredText order_text(const records::ContactCard& upline);

} // namespace workflow
