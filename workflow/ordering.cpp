#include "workflow/ordering.h"

#include "records/cp1251.h"
#include "records/file_system.h"
#include "workflow/folder_guard.h"

#include "records/file_replacement.h"
#include "records/intent.h"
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
        return records::outcome_of(error);
    }
    return Outcome::nothing();
}

records::StoredText order_text(const records::ContactCard& upline) {
    const auto line = [&](const char* label, Field f) {
        return records::cp1251::stored_text(label) + upline.shown(f) + records::StoredText("\r\n");
    };
    using namespace order_labels;
    return records::cp1251::stored_text(std::string(kHeading) + "\r\n") + line(kName, Field::Name) +
           line(kEmail1, Field::Email1) + line(kEmail2, Field::Email2) + line(kIcq, Field::ICQ) +
           line(kWmid, Field::WMID) + line(kOther, Field::Other) + records::StoredText("\r\n");
}

std::optional<double> first_order_day(double order_date) {
    // Day numbers of any calendar the program meets are far inside this; beyond it a day plus five is no day.
    constexpr double kFarthest = 1e9;
    if (!(std::fabs(order_date) < kFarthest)) {
        return std::nullopt;
    }
    if (order_date == 0.0) {
        return std::nullopt; // no order yet: the first goes through on any day
    }
    // The day difference is rounded half to even, so the first whole day may be one after the plain ceiling.
    double day = std::ceil(order_date + kDaysBetweenOrders - 0.5);
    while (records::round_half_even(day - order_date) < kDaysBetweenOrders) {
        day += 1;
    }
    return day;
}

messages::Result<OrderWait> order_wait(const Folder& folder, int working_level) {
    try {
        const auto level_file = LevelFile::open(folder, working_level, false);
        const std::int16_t count = level_file.order_count();
        return {{first_order_day(level_file.order_date()), count >= 0 && count < records::kUplineRecords},
                Outcome::nothing()};
    } catch (const FileError& error) {
        return {{}, records::outcome_of(error)};
    }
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

std::string order_file_name(int level_to_order) {
    return "level" + std::to_string(level_to_order) + ".txt";
}

namespace {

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

// The writes of an order in their durable order: the new order file staged under a temporary name and an intent
// record naming it, both made to last by one sync of the working folder; from then on the next start finishes the
// order whatever ends this run. Then the stamp of records 8 and 9, and the one rename over the old order file.
// A failure here puts the stamp back and removes the temporary file; the intent record goes last, so that if the
// stamp cannot be put back the next start finishes the order instead of leaving the two disagreeing. Once the file
// is in place the working folder is synced before the order is done; a failure of that sync is told, and the
// record stays for the next start.
void write_order(const Folder& folder, LevelFile& level_file, int working_level, const std::string& name,
                 const records::StoredText& text, double today, std::int16_t count) {
    const auto before =
        level_file.snapshot(records::kOrderDateRecord, records::kOrderCountRecord - records::kOrderDateRecord + 1);
    // The member asked for the order file: a failure of the program's own first steps is told of it.
    std::optional<records::StagedFile> staged;
    std::string intent;
    try {
        staged.emplace(folder, name, text.view());
        intent = records::write_intent(
            folder, "", order_intent::make(working_level, name, staged->temporary(), text, today, count));
    } catch (const FileError& error) {
        throw error.told_as(name);
    }
    bool stamp_touched = false;
    try {
        records::sync_folder(folder, "");
        stamp_touched = true;
        level_file.write_order(today, count);
        level_file.flush();
        staged->place();
    } catch (const FileError&) {
        // A stamp that cannot be put back keeps the intent record: the next start then finishes the order, so that
        // the stamp and the order file never disagree.
        bool undone = true;
        if (stamp_touched) {
            try {
                level_file.restore(before);
            } catch (const FileError&) {
                undone = false;
            }
        }
        if (undone) {
            records::best_effort([&] { records::remove_file(folder, intent); });
        } else {
            staged->leave(); // the order file the record names, for the next start to put in place
        }
        throw;
    }
    // The new name must last before the order is told as done and its record goes: a failure here leaves the
    // record, so that the next start finishes what a power cut would have taken back.
    records::sync_folder(folder, "");
    records::best_effort([&] { records::remove_file(folder, intent); });
}

} // namespace

namespace order_intent {

records::Intent make(int working_level, const std::string& order_file, const std::string& temporary,
                     const records::StoredText& text, double date, std::int16_t count) {
    records::Intent intent;
    intent.fields[records::kOperationField] = kOperation;
    intent.set_number(kLevel, working_level);
    intent.fields[kOrderFile] = order_file;
    intent.fields[kTemporary] = temporary;
    intent.fields[kText] = text.bytes();
    std::string date_bytes(8, '\0');
    records::write_double(date_bytes.data(), date);
    intent.fields[kDate] = date_bytes;
    intent.set_number(kCount, count);
    return intent;
}

} // namespace order_intent

Outcome why_not_eligible(const Folder& folder, int working_level) {
    try {
        if (records::level_held(folder, records::kHighestLevel)) {
            return Outcome::refused({.id = MessageId::TopLevelHeld});
        }
        if (records::level_held(folder, working_level + 1)) {
            return Outcome::refused({.id = MessageId::LevelAlreadyHeld});
        }
    } catch (const FileError& error) {
        return records::outcome_of(error);
    }
    return Outcome::refused({.id = MessageId::NotYetEligible, .number = kPackagesForNextLevel});
}

Outcome order_next_level(const Folder& folder, int working_level, double today) {
    if (working_level < records::kLowestLevel || working_level > records::kHighestLevel) {
        return Outcome::nothing();
    }
    const FolderWork work;
    try {
        const auto next = next_order(folder, working_level, today);
        if (const auto* ended = std::get_if<Outcome>(&next)) {
            return *ended;
        }
        const auto& order = std::get<NextOrder>(next);
        const std::string name = order_file_name(working_level + 1);
        auto level_file = LevelFile::open(folder, working_level, true); // a level file that is a link is refused
        write_order(folder, level_file, working_level, name, order_text(order.upline), today, order.count);
        return Outcome::done({.id = MessageId::OrderWritten, .path = name});
    } catch (const FileError& error) {
        return records::outcome_of(error);
    }
}

} // namespace workflow
