// Level files (keys\key<N>.lvk) and client packages (clients\key<L>_<M>.lvk): 152-byte records, holder card in
// record 3, sponsor in 4, upline cards in 5 to 7, order date in 8 (little-endian double), order count in 9
// (little-endian int16).
#pragma once

#include "records/contact_card.h"
#include "records/record_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace records {

inline constexpr std::size_t kLevelRecord = 152;
inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 7;

inline constexpr int kHolderRecord = 3;
inline constexpr int kSponsorRecord = 4;
inline constexpr int kFirstUplineRecord = 5;
inline constexpr int kUplineRecords = 3; // records 5 to 7
inline constexpr int kOrderDateRecord = 8;
inline constexpr int kOrderCountRecord = 9;

// A package as the program writes it: records 1 to 7, the first two zero.
inline constexpr std::size_t kPackageSize = 7 * kLevelRecord;

// The folders of the working folder that hold the level files and the packages.
inline constexpr const char* kKeysFolder = "keys";
inline constexpr const char* kClientsFolder = "clients";

std::string level_file_path(int level);
// "key2_10.lvk": the package's name within the clients folder.
std::string package_file_name(int level, long long number);
std::string package_path(int level, long long number);

class LevelFile {
public:
    // Level files are only opened when present: a missing one is an error here, never created.
    static LevelFile open(const Folder& folder, int level, bool writable);

    ContactCard card(int record) const;
    void write_card(int record, const ContactCard& card);
    // True when the file holds the whole record, not only part of it.
    bool holds(int record) const;
    // True when the file holds the whole record and it is a card (is_card).
    bool holds_card(int record) const;
    double order_date() const;
    std::int16_t order_count() const;
    // Records 8 and 9 in one write, so the pair changes together; other bytes of both records stay.
    void write_order(double date, std::int16_t count);
    // The bytes of some records as the file holds them now, to put back after a failed change.
    struct Snapshot {
        std::uint64_t size = 0;
        int first_record = 0;
        std::string bytes; // only the bytes the file held; shorter when the records lay past its end
    };
    Snapshot snapshot(int first_record, int count) const;
    // Writes the saved bytes back and cuts the file to its old length.
    void restore(const Snapshot& before);

    std::uint64_t size() const { return records_.size(); }
    void flush() { records_.flush(); }

private:
    explicit LevelFile(RecordFile records) : records_(std::move(records)) {}
    RecordFile records_;
};

// Whether record 3 is a card the program can take as the member's own: a card the program writes is never all zero
// bytes (its fields are padded with spaces); zeros are what a file cut short and grown again, or a copy that never
// finished, leaves. The refresh, the check and the repair all decide the member's card by this.
bool is_card(const ContactCard& card);

// Whether the level file of a level is present; a failed lookup throws.
bool level_held(const Folder& folder, int level);
// The held levels in ascending order, for operations that stop at the first failed lookup.
std::vector<int> held_levels(const Folder& folder);

// The four cards a package carries above its holder, from records 3 to 6 of the member's level file.
using Chain = std::array<ContactCard, 4>;
Chain read_chain(const LevelFile& level_file);

// The 1064 bytes of a package: records 1 and 2 zero, the client, then the member's chain.
std::string package_bytes(const ContactCard& client, const Chain& chain);
// Creates the package as a new file (it must not exist), writes all 1064 bytes in one call and flushes it.
// On a failure after the create the new file is removed again.
void write_package(const Folder& folder, std::string_view relative, std::string_view bytes);
void write_package(const Folder& folder, std::string_view relative, const ContactCard& client, const Chain& chain);

// The package number a registration takes at a level, from one listing of clients: the lowest M whose file is not
// present. in_the_way: that name is taken by something that is not a package (a folder, a link to no file, a
// hidden file), so the package cannot be created there.
struct NextPackage {
    long long number = 1;
    bool in_the_way = false;
};
NextPackage next_package(const Folder& folder, int level);
// The lowest package number M whose file is not present.
long long free_package_number(const Folder& folder, int level);

} // namespace records
