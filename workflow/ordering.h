// Ordering the next level: the eligibility check and the order command, which hands out the upline cards of the
// working level's level file one by one, some days apart, into level<L+1>.txt.
#pragma once

#include "messages/outcome.h"
#include "records/contact_card.h"
#include "records/file_system.h"
#include "records/intent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace workflow {

// The days that must pass between two orders from one level file.
inline constexpr int kDaysBetweenOrders = 5;
// The package whose presence opens the next level: the third sold at the working level.
inline constexpr int kPackagesForNextLevel = 3;

// Done with the message that the next level may be ordered, when the working level's third package is present and
// the next level is not held (the order command then becomes available); Nothing otherwise.
messages::Outcome check_eligibility(const records::Folder& folder, int working_level);

// Why the next level cannot be ordered when check_eligibility says nothing, as the window leaves its order button
// disabled: Refused with TopLevelHeld, LevelAlreadyHeld or NotYetEligible; Failed when a level could not be looked up.
messages::Outcome why_not_eligible(const records::Folder& folder, int working_level);

// today: the day number of the local calendar date. The order file is complete and in place, and records 8 and 9
// are stamped, before Done is returned; any failure leaves every file as it was. An order file that is a link or
// not an ordinary file, and a level file that is a link, are refused before anything is written; the replaced
// order file's permission bits stay.
messages::Outcome order_next_level(const records::Folder& folder, int working_level, double today);

enum class OrderDecision { AlreadyHeld, Wait, AllHandedOut, Order };

// What the order command does with a level file's order date and count: an empty date (0) counts as
// kDaysBetweenOrders before today; the day difference is rounded half to even and never wraps; NaN waits; a count
// outside 0..2 hands out nothing more.
OrderDecision decide_order(bool next_level_held, double order_date, std::int16_t order_count, double today);

// The first day (a whole day number) on which an order from a level file with this order date goes through, as
// decide_order counts the days; nothing for a date that is no day (NaN, infinite, beyond any calendar).
std::optional<double> first_order_day(double order_date);

// What stands between the member and the next order from the working level's level file: the first day it goes
// through, and whether an upline card is left to hand out then. Read only; a failure as an Outcome.
struct OrderWait {
    std::optional<double> day;
    bool card_left = true;
};
messages::Result<OrderWait> order_wait(const records::Folder& folder, int working_level);

// The labels of the order file's lines; the mail to the uplines reads the addresses back from them.
namespace order_labels {
inline constexpr const char* kHeading = "Контакты для заказа следующего уровня:";
inline constexpr const char* kName = "Имя/логин:  ";
inline constexpr const char* kEmail1 = "E-mail 1:  ";
inline constexpr const char* kEmail2 = "E-mail 2: ";
inline constexpr const char* kIcq = "ICQ: ";
inline constexpr const char* kWmid = "WMID (WebMoney): ";
inline constexpr const char* kOther = "Дополнительно: ";
} // namespace order_labels

// An order file as the program writes it is a few hundred bytes; a reader takes no more than this of one.
inline constexpr std::uint64_t kLongestOrderFile = std::uint64_t{64} * 1024;

// The order file's text for an upline card.
records::StoredText order_text(const records::ContactCard& upline);

// "level3.txt": the order file of the level to order.
std::string order_file_name(int level_to_order);

// The fields of an order's intent record, which recovery.cpp reads back.
namespace order_intent {
inline constexpr const char* kOperation = "order";
inline constexpr const char* kLevel = "level";          // the working level whose level file is stamped
inline constexpr const char* kOrderFile = "order_file"; // the order file's name
inline constexpr const char* kTemporary = "temporary";  // the staged new order file
inline constexpr const char* kText = "text";            // its bytes
inline constexpr const char* kDate = "date";            // the order date, 8 bytes as record 8 stores it
inline constexpr const char* kCount = "count";          // the order count
records::Intent make(int working_level, const std::string& order_file, const std::string& temporary,
                     const records::StoredText& text, double date, std::int16_t count);
} // namespace order_intent

} // namespace workflow
