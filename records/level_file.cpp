#include "records/level_file.h"

#include "records/file_names.h"
#include "records/numbers.h"

#include <algorithm>
#include <set>

namespace records {

std::string level_file_path(int level) {
    return std::string(kKeysFolder) + "\\key" + std::to_string(level) + ".lvk";
}

std::string package_file_name(int level, long long number) {
    return "key" + std::to_string(level) + "_" + std::to_string(number) + ".lvk";
}

std::string package_path(int level, long long number) {
    return std::string(kClientsFolder) + "\\" + package_file_name(level, number);
}

LevelFile LevelFile::open(const Folder& folder, int level, bool writable) {
    const auto mode = writable ? OpenMode::ReadWrite : OpenMode::ReadOnly;
    return LevelFile(RecordFile(File::open(folder, level_file_path(level), mode), kLevelRecord));
}

// A record past the end of the file reads as zeros, so the result is then an all-zero card and not
// an error. holds_card tells such a card from a stored one.
ContactCard LevelFile::card(int record) const {
    std::array<char, kLevelRecord> buffer{};
    records_.read(record, buffer.data());
    return ContactCard::from_bytes(buffer.data());
}

void LevelFile::write_card(int record, const ContactCard& card) {
    // Only kCardSize bytes go out, so any bytes of the record beyond them stay as they were.
    records_.write(record, card.bytes.data(), kCardSize);
}

bool LevelFile::holds(int record) const {
    // The start of the next record is the end of this one: record 3 needs offset(4) = 3 * 152 =
    // 456 bytes.
    return records_.size() >= RecordFile::offset(record + 1, kLevelRecord);
}

bool LevelFile::holds_card(int record) const {
    return holds(record) && is_card(card(record));
}

bool is_card(const ContactCard& card) {
    return std::any_of(card.bytes.begin(), card.bytes.end(), [](char c) { return c != '\0'; });
}

double LevelFile::order_date() const {
    std::array<char, kLevelRecord> buffer{};
    records_.read(kOrderDateRecord, buffer.data());
    return read_double(buffer.data());
}

std::int16_t LevelFile::order_count() const {
    std::array<char, kLevelRecord> buffer{};
    records_.read(kOrderCountRecord, buffer.data());
    return read_int16(buffer.data());
}

void LevelFile::write_order(double date, std::int16_t count) {
    // Both records as they are (zeros past the end), with the two values laid over their first bytes.
    std::array<char, 2 * kLevelRecord> buffer{};
    records_.read(kOrderDateRecord, buffer.data());
    records_.read(kOrderCountRecord, buffer.data() + kLevelRecord);
    write_double(buffer.data(), date);
    write_int16(buffer.data() + kLevelRecord, count);
    // Starts at byte 7 * 152 = 1064 and covers 304 bytes, so a file of seven records grows to 1368
    // bytes, which is nine records.
    records_.write(kOrderDateRecord, buffer.data(), buffer.size());
}

LevelFile::Snapshot LevelFile::snapshot(int first_record, int count) const {
    Snapshot before;
    before.size = records_.size();
    before.first_record = first_record;
    before.bytes.resize(static_cast<std::size_t>(count) * kLevelRecord);
    const std::size_t got = records_.file().read_at(RecordFile::offset(first_record, kLevelRecord), before.bytes.data(),
                                                    before.bytes.size());
    // Cut to what was really read. For records 8 and 9 of a 1064-byte file nothing is read, bytes
    // ends up empty, and restore has only the length to put back.
    before.bytes.resize(got);
    return before;
}

void LevelFile::restore(const Snapshot& before) {
    if (!before.bytes.empty()) {
        records_.write(before.first_record, before.bytes.data(), before.bytes.size());
    }
    records_.file().resize(before.size);
    records_.flush();
}

bool level_held(const Folder& folder, int level) {
    return is_present(folder, level_file_path(level));
}

std::vector<int> held_levels(const Folder& folder) {
    std::vector<int> levels;
    for (int n = kLowestLevel; n <= kHighestLevel; ++n) {
        if (level_held(folder, n)) {
            levels.push_back(n);
        }
    }
    return levels;
}

Chain read_chain(const LevelFile& level_file) {
    Chain chain;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Records 3 to 6 become records 4 to 7 of the package. The member thus stands as the
        // client's sponsor, and the card in the member's record 7 drops out.
        chain[i] = level_file.card(kHolderRecord + static_cast<int>(i));
    }
    return chain;
}

std::string package_bytes(const ContactCard& client, const Chain& chain) {
    // Records 1 and 2 stay zero; the client is the package's holder, the member's chain follows.
    std::string bytes(kPackageSize, '\0');
    const auto at = [&](int record) { return bytes.data() + RecordFile::offset(record, kLevelRecord); };
    client.to_bytes(at(kHolderRecord));
    // The last card, i = 3, goes to record 7 at byte 912, whose record ends exactly at
    // kPackageSize = 1064.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i].to_bytes(at(kHolderRecord + 1 + static_cast<int>(i)));
    }
    return bytes;
}

void write_package(const Folder& folder, std::string_view relative, std::string_view bytes) {
    // Stays outside the try: when the create fails because the name exists, the handler must not
    // remove a file this call did not make.
    File file = File::open(folder, relative, OpenMode::CreateNew);
    try {
        file.write_at(0, bytes.data(), bytes.size());
        file.flush();
    } catch (const FileError&) {
        { File closing = std::move(file); } // closed before the remove, which Windows needs
        best_effort([&] { remove_file(folder, relative); });
        throw;
    }
}

void write_package(const Folder& folder, std::string_view relative, const ContactCard& client, const Chain& chain) {
    write_package(folder, relative, package_bytes(client, chain));
}

NextPackage next_package(const Folder& folder, int level) {
    std::set<long long> present;
    std::set<std::string> taken;
    for (const Entry& entry : list_entries(folder, kClientsFolder)) {
        const auto package = package_of(entry.name);
        if (entry.present && package && package->level == level) {
            present.insert(package->number);
        }
        taken.insert(entry.name);
    }
    NextPackage next;
    while (present.count(next.number) > 0) {
        ++next.number;
    }
    next.in_the_way = taken.count(listing_form(package_file_name(level, next.number))) > 0;
    return next;
}

long long free_package_number(const Folder& folder, int level) {
    return next_package(folder, level).number;
}

} // namespace records
