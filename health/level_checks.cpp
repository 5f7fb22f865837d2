// The level files and the order files made from them.
#include "health/check_parts.h"

#include "health/names.h"
#include "records/cp1251.h"
#include "records/level_file.h"
#include "records/numbers.h"
#include "workflow/ordering.h"
#include "workflow/refresh.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace health::parts {

using messages::MessageId;
using records::kLevelRecord;

namespace {

// The head must reach past the highest record number given to card, order_date or order_count,
// since they index it without a bounds check.
constexpr std::size_t kHeadRecords = 9;
// Records 1 to 9, zeros past the end of the file, as the record access reads them.
std::string read_head(const records::Folder& folder, const std::string& path, std::uint64_t& size) {
    // The real size is handed back beside the zero-filled head because the head alone cannot tell
    // a missing record from one stored as zeros.
    const records::File file = records::File::open(folder, path, records::OpenMode::ReadOnly);
    size = file.size();
    std::string head(kHeadRecords * kLevelRecord, '\0');
    file.read_at(0, head.data(), head.size());
    return head;
}

// Records count from 1: record 1 starts at offset 0, record 3 at 2 * kLevelRecord.
constexpr std::size_t at_record(int record) {
    return static_cast<std::size_t>(record - 1) * kLevelRecord;
}

// A record that says nothing: not held whole, or only zero bytes or only spaces.
bool empty_record(const LevelFacts& f, int record) {
    // Without this test a record cut off by the end of the file would be judged by its first
    // bytes.
    if (!f.holds(record)) {
        return true;
    }
    const std::string_view bytes(f.head.data() + at_record(record), kLevelRecord);
    return bytes.find_first_not_of('\0') == std::string_view::npos ||
           bytes.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

// The start of the next record is the end of this one, so record 3 is held from a size of exactly
// 3 * kLevelRecord.
bool LevelFacts::holds(int record) const {
    return size >= at_record(record + 1);
}

bool LevelFacts::holds_card(int record) const {
    return holds(record) && records::is_card(card(record));
}

// Does not ask whether the record is held: in a short file the card comes back partly or wholly
// zero, so test holds or holds_card first where that matters.
records::ContactCard LevelFacts::card(int record) const {
    return records::ContactCard::from_bytes(head.data() + at_record(record));
}

// In a file that ends before this record the bytes are zeros, which give the date 0 and so no date
// problem of their own.
double LevelFacts::order_date() const {
    return records::read_double(head.data() + at_record(records::kOrderDateRecord));
}

// Zeros past the end read as count 0, which the order checks take as no stamp.
std::int16_t LevelFacts::order_count() const {
    return records::read_int16(head.data() + at_record(records::kOrderCountRecord));
}

// Leaves the choice to workflow::master_level, so the check compares against the card the rest of
// the program would use. The pointer leads into levels and holds only while that vector is neither
// changed nor destroyed.
const LevelFacts* master_of(const std::vector<LevelFacts>& levels) {
    std::map<int, bool> cards;
    for (const LevelFacts& f : levels) {
        cards[f.level] = f.holds_card(records::kHolderRecord);
    }
    const auto level = workflow::master_level(cards);
    const auto it = std::find_if(levels.begin(), levels.end(), [&](const LevelFacts& f) { return f.level == level; });
    return it == levels.end() ? nullptr : &*it;
}

// Reads the head of each present level file. A file behind a link is read too, but is not
// writable, so no repair is offered for it. A file that cannot be opened ends the reading with the
// file layer's exception.
std::vector<LevelFacts> read_level_files(const records::Folder& folder, const Survey& survey) {
    std::vector<LevelFacts> levels;
    for (const Entry& entry : survey.keys) {
        const auto level = records::level_file_level(entry.name);
        if (!level || !entry.present) {
            continue;
        }
        LevelFacts f;
        f.level = *level;
        f.path = records::level_file_path(*level);
        f.head = read_head(folder, f.path, f.size);
        f.writable = survey.keys_writable() && entry.kind == EntryKind::File;
        levels.push_back(std::move(f));
    }
    // The problems are reported in this order, by level and not by name.
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    return levels;
}

// Makes three independent tests per file, on the card, the chain and the order stamp, so one file
// can yield several problems. The pointer comparison with master works because both come from the
// same vector.
void check_level_files(const std::vector<LevelFacts>& levels, double today, std::vector<Problem>& problems) {
    const LevelFacts* master = master_of(levels);
    // Copying needs a card to copy from and a file that may be written; lacking either, the
    // problem is told without a repair.
    const auto copy_card = [&](const LevelFacts& f) { return master && f.writable ? Fix::CopyCard : Fix::None; };
    const std::string master_path = master ? master->path : std::string();
    for (const LevelFacts& f : levels) {
        if (!f.holds(records::kHolderRecord)) {
            problems.push_back({{.id = MessageId::LevelFileShort,
                                 .path = f.path,
                                 .number = static_cast<std::int64_t>(f.size),
                                 .entry = master_path},
                                copy_card(f)});
        } else if (!master) {
            // No level file holds a card to copy: this one's is only zeros, which the member's own editing fills.
            problems.push_back({{.id = MessageId::HolderCardEmpty, .path = f.path}});
        } else if (&f != master && f.card(records::kHolderRecord) != master->card(records::kHolderRecord)) {
            // A whole record 3 that is no card also ends up here once another level file supplies
            // the master.
            problems.push_back(
                {{.id = MessageId::HolderCardDiffers, .path = f.path, .entry = master_path}, copy_card(f)});
        }
        // Records 4 to 7 count as empty only together: a single filled one, say record 6, is
        // enough to pass.
        bool chain_empty = true;
        for (int r = records::kSponsorRecord; r < records::kFirstUplineRecord + records::kUplineRecords; ++r) {
            chain_empty = chain_empty && empty_record(f, r);
        }
        if (chain_empty) {
            problems.push_back({{.id = MessageId::LevelChainEmpty, .path = f.path}});
        }
        // Finiteness is tested first because a NaN compares false with everything and would pass
        // as a date not in the future. The date may carry a time of day: with today 45000,
        // 45000.75 is accepted and 45001 is reported.
        const double date = f.order_date();
        if (!std::isfinite(date)) {
            problems.push_back({{.id = MessageId::OrderDateNotADate, .path = f.path}});
        } else if (date >= today + 1) {
            problems.push_back({{.id = MessageId::OrderDateInFuture, .path = f.path}});
        }
        const std::int16_t count = f.order_count();
        if (count < 0 || count > records::kUplineRecords) {
            problems.push_back({{.id = MessageId::OrderCountOutOfRange, .path = f.path, .number = count}});
        }
    }
}

// Compares each order file with the stamp of the level file below it. The stamp's count both says
// that an order was made and picks the contact the file must hold.
void check_order_files(const records::Folder& folder, const Survey& survey, const std::vector<LevelFacts>& levels,
                       std::vector<Problem>& problems) {
    const auto level_facts = [&](int level) -> const LevelFacts* {
        const auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& f) { return f.level == level; });
        return it == levels.end() ? nullptr : &*it;
    };
    // Level N orders level N + 1: level1.txt is ordered from no level file and is not looked at.
    for (int from = records::kLowestLevel; from < records::kHighestLevel; ++from) {
        // The file is named for the level being ordered: from 1 looks for the order file of level
        // 2.
        const std::string order_path = workflow::order_file_name(from + 1);
        const Entry* order = survey.find_root(records::listing_form(order_path));
        const bool order_present = order && order->present;
        const LevelFacts* facts = level_facts(from);
        // A missing level file counts as no stamp, so an order file left without its level file is
        // reported as unstamped.
        const std::int16_t count = facts ? facts->order_count() : 0;
        if (count < 0 || count > records::kUplineRecords) {
            continue; // reported with the level file; which contact it stands for cannot be told
        }
        const std::string level_path = records::level_file_path(from);
        if (order_present && count == 0) {
            problems.push_back({{.id = MessageId::OrderFileWithoutStamp, .path = order_path, .entry = level_path}});
        } else if (order_present) {
            const records::File file = records::File::open(folder, order_path, records::OpenMode::ReadOnly);
            const std::uint64_t size = file.size();
            // The count is 1 to 3 here, which also means facts is not null. Count 1 picks the
            // first upline record, 5, and count 3 picks record 7.
            const records::StoredText expected =
                workflow::order_text(facts->card(records::kFirstUplineRecord + count - 1));
            std::string text;
            // Comparing sizes first avoids loading a file whose length already rules it out.
            if (size == expected.size()) {
                text.resize(static_cast<std::size_t>(size));
                // Cutting the text to the bytes really read makes a short read show up as a
                // mismatch.
                text.resize(file.read_at(0, text.data(), text.size()));
            }
            if (text != expected.bytes()) {
                problems.push_back({{.id = MessageId::OrderFileNotStamped, .path = order_path, .entry = level_path}});
            }
        } else if (count > 0 && !level_facts(from + 1)) {
            // Once the next level is held, its order file has done its work and may go.
            problems.push_back(
                {{.id = MessageId::StampWithoutOrderFile, .path = level_path, .number = count, .entry = order_path}});
        }
    }
}

} // namespace health::parts
