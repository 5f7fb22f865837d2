#include "workflow/ordering.h"

#include "records/cp1251.h"
#include "records/level_file.h"
#include "records/numbers.h"
#include "workflow/captions.h"

#include <cmath>

namespace workflow {

using records::Field;
using records::FileError;
using records::Folder;
using records::LevelFile;

Eligibility check_eligibility(const Folder& folder, int working_level) {
    Eligibility result;
    try {
        if (records::level_held(folder, records::kHighestLevel)) {
            return result;
        }
        const bool next_held = records::level_held(folder, working_level + 1);
        const bool third_package = records::is_present(folder, records::package_path(working_level, 3));
        result.congratulate = !next_held && third_package;
    } catch (const FileError& error) {
        result.failure = Outcome::failed(error);
    }
    return result;
}

std::string order_file_name(int level_to_order) {
    return "level" + std::to_string(level_to_order) + ".txt";
}

std::string order_text(const records::ContactCard& upline) {
    const auto line = [&](const char* label, Field f) {
        return records::cp1251::from_utf8(label) + upline.shown(f) + "\r\n";
    };
    return records::cp1251::from_utf8("Контакты для заказа следующего уровня:\r\n") +
           line("Имя/логин:  ", Field::Name) + line("E-mail 1:  ", Field::Email1) + line("E-mail 2: ", Field::Email2) +
           line("ICQ: ", Field::ICQ) + line("WMID (WebMoney): ", Field::WMID) + line("Дополнительно: ", Field::Other) +
           "\r\n";
}

namespace {

// Puts the order file in place so that an old one is replaced whole, and can be brought back until the level file
// is stamped.
class OrderFileSwap {
public:
    OrderFileSwap(const Folder& folder, std::string name)
        : folder_(folder), name_(std::move(name)), temporary_(name_ + ".tmp~"), backup_(name_ + ".old~") {}

    void install(const std::string& content) {
        records::write_whole_file(folder_, temporary_, content);
        try {
            had_old_ = records::exists_any(folder_, name_);
            if (had_old_) {
                records::rename_file(folder_, name_, backup_);
            }
        } catch (const FileError&) {
            records::best_effort([&] { records::remove_file(folder_, temporary_); });
            throw;
        }
        try {
            records::rename_file(folder_, temporary_, name_);
        } catch (const FileError&) {
            records::best_effort([&] { records::remove_file(folder_, temporary_); });
            bring_back_old();
            throw;
        }
    }

    void undo() {
        records::best_effort([&] { records::remove_file(folder_, name_); });
        bring_back_old();
    }

    // After the order is complete: a backup left behind by a failure here does no harm.
    void commit() {
        if (had_old_) {
            records::best_effort([&] { records::remove_file(folder_, backup_); });
        }
    }

private:
    void bring_back_old() {
        if (had_old_) {
            records::best_effort([&] { records::rename_file(folder_, backup_, name_); });
        }
    }

    const Folder& folder_;
    std::string name_;
    std::string temporary_;
    std::string backup_;
    bool had_old_ = false;
};

} // namespace

OrderDecision decide_order(bool next_held, double date, std::int16_t count, double today) {
    if (date == 0.0) {
        date = today - 5.0;
    }
    if (next_held) {
        return OrderDecision::AlreadyHeld;
    }
    // Computed wide: a date far off either way must not wrap round; NaN compares false and waits.
    const double days = records::round_half_even(today - date);
    if (!(days >= 5.0)) {
        return OrderDecision::Wait;
    }
    if (count < 0 || count >= 3) {
        return OrderDecision::AllHandedOut;
    }
    return OrderDecision::Order;
}

Outcome order_next_level(const Folder& folder, int working_level, double today) {
    if (working_level < records::kLowestLevel || working_level > records::kHighestLevel) {
        return Outcome::nothing();
    }
    const int next = working_level + 1;
    try {
        records::ContactCard upline;
        std::int16_t count = 0;
        {
            const auto level_file = LevelFile::open(folder, working_level, false);
            const double date = level_file.order_date();
            count = level_file.order_count();
            switch (decide_order(records::level_held(folder, next), date, count, today)) {
            case OrderDecision::AlreadyHeld:
                return Outcome::refused(kLevelAlreadyHeld);
            case OrderDecision::Wait:
                return Outcome::refused(kWaitFiveDays);
            case OrderDecision::AllHandedOut:
                return Outcome::nothing();
            case OrderDecision::Order:
                break;
            }
            ++count;
            upline = level_file.card(count + 4);
        }
        const std::string name = order_file_name(next);
        OrderFileSwap swap(folder, name);
        swap.install(order_text(upline));
        try {
            auto level_file = LevelFile::open(folder, working_level, true);
            const auto before = level_file.snapshot(records::kOrderDateRecord, 2);
            try {
                level_file.write_order(today, count);
                level_file.flush();
            } catch (const FileError&) {
                records::best_effort([&] { level_file.restore(before); });
                throw;
            }
        } catch (const FileError&) {
            swap.undo();
            throw;
        }
        swap.commit();
        return Outcome::done(order_written_message(name));
    } catch (const FileError& error) {
        return Outcome::failed(error);
    }
}

} // namespace workflow
