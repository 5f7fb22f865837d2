#include "workflow/ordering.h"

#include "records/cp1251.h"
#include "records/file_replacement.h"
#include "records/level_file.h"
#include "records/numbers.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>

namespace workflow {

using messages::MessageId;
using messages::Outcome;
using records::Field;
using records::FileError;
using records::Folder;
using records::LevelFile;

Outcome check_eligibility(const Folder& folder, int working_level) {
    try {
        if (records::level_held(folder, records::kHighestLevel)) {
            return Outcome::nothing();
        }
        const bool next_held = records::level_held(folder, working_level + 1);
        const bool third_package =
            records::is_present(folder, records::package_path(working_level, kPackagesForNextLevel));
        if (!next_held && third_package) {
            return Outcome::done({.id = MessageId::NextLevelOpen});
        }
    } catch (const FileError& error) {
        return Outcome::failed(error.message());
    }
    return Outcome::nothing();
}

records::StoredText order_text(const records::ContactCard& upline) {
    const auto line = [&](const char* label, Field f) {
        return records::cp1251::stored_text(label) + upline.shown(f) + records::StoredText("\r\n");
    };
    return records::cp1251::stored_text("Контакты для заказа следующего уровня:\r\n") +
           line("Имя/логин:  ", Field::Name) + line("E-mail 1:  ", Field::Email1) + line("E-mail 2: ", Field::Email2) +
           line("ICQ: ", Field::ICQ) + line("WMID (WebMoney): ", Field::WMID) + line("Дополнительно: ", Field::Other) +
           records::StoredText("\r\n");
}

OrderDecision decide_order(bool next_held, double date, std::int16_t count, double today) {
    if (date == 0.0) {
        date = today - kDaysBetweenOrders;
    }
    if (next_held) {
        return OrderDecision::AlreadyHeld;
    }
    // Computed wide: a date far off either way must not wrap round; NaN compares false and waits.
    const double days = records::round_half_even(today - date);
    if (!(days >= kDaysBetweenOrders)) {
        return OrderDecision::Wait;
    }
    if (count < 0 || count >= records::kUplineRecords) {
        return OrderDecision::AllHandedOut;
    }
    return OrderDecision::Order;
}

namespace {

std::string order_file_name(int level_to_order) {
    return "level" + std::to_string(level_to_order) + ".txt";
}

// The card to hand out and the count it makes, when the order goes ahead.
struct NextOrder {
    records::ContactCard upline;
    std::int16_t count = 0;
};

// Reads the working level's order date and count: the next order, or the outcome that ends the command here.
std::variant<NextOrder, Outcome> next_order(const Folder& folder, int working_level, double today) {
    const auto level_file = LevelFile::open(folder, working_level, false);
    const double date = level_file.order_date();
    const std::int16_t count = level_file.order_count();
    switch (decide_order(records::level_held(folder, working_level + 1), date, count, today)) {
    case OrderDecision::AlreadyHeld:
        return Outcome::refused({.id = MessageId::LevelAlreadyHeld});
    case OrderDecision::Wait:
        return Outcome::refused({.id = MessageId::WaitBetweenOrders, .number = kDaysBetweenOrders});
    case OrderDecision::AllHandedOut:
        return Outcome::nothing();
    case OrderDecision::Order:
        break;
    }
    return NextOrder{level_file.card(records::kFirstUplineRecord + count), static_cast<std::int16_t>(count + 1)};
}

// Records 8 and 9 of the working level's file; on a failure the file gets its old bytes back.
void stamp_order(const Folder& folder, int working_level, double today, std::int16_t count) {
    auto level_file = LevelFile::open(folder, working_level, true);
    const auto before =
        level_file.snapshot(records::kOrderDateRecord, records::kOrderCountRecord - records::kOrderDateRecord + 1);
    try {
        level_file.write_order(today, count);
        level_file.flush();
    } catch (const FileError&) {
        records::best_effort([&] { level_file.restore(before); });
        throw;
    }
}

} // namespace

Outcome order_next_level(const Folder& folder, int working_level, double today) {
    if (working_level < records::kLowestLevel || working_level > records::kHighestLevel) {
        return Outcome::nothing();
    }
    try {
        const auto next = next_order(folder, working_level, today);
        if (const auto* ended = std::get_if<Outcome>(&next)) {
            return *ended;
        }
        const auto& order = std::get<NextOrder>(next);
        const std::string name = order_file_name(working_level + 1);
        // Until the level file is stamped, the old order file can come back.
        records::FileReplacement order_file(folder, name, order_text(order.upline).view());
        stamp_order(folder, working_level, today, order.count);
        order_file.commit();
        return Outcome::done({.id = MessageId::OrderWritten, .path = name});
    } catch (const FileError& error) {
        return Outcome::failed(error.message());
    }
}

} // namespace workflow
