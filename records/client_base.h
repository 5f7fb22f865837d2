// The client base base.lvk: 176-byte records without header. Number (int16) at byte 0, Level (int16) at 2,
// PackagePath (20 characters) at 4, then the client's contact card at 24.
#pragma once

#include "records/contact_card.h"
#include "records/record_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace records {

inline constexpr std::size_t kClientRecord = 176;
inline constexpr std::size_t kPackagePathWidth = 20;
inline constexpr std::int64_t kMaxClients = 32767;
inline constexpr const char* kClientBasePath = "base.lvk";

struct ClientRecord {
    std::int16_t number = 0;
    std::int16_t level = 0;
    std::array<char, kPackagePathWidth> package_path{};
    ContactCard card;

    static ClientRecord from_bytes(const char* source);
    void to_bytes(char* target) const;
    // Fitted to 20 characters like every fixed-width text: padded with spaces or cut.
    void store_package_path(std::string_view path);
    std::string_view stored_package_path() const { return {package_path.data(), package_path.size()}; }
};

// One record as a scan hands it out: its 176 bytes where they were read, seen through the fields' names.
class ClientRecordView {
public:
    explicit ClientRecordView(std::string_view bytes) : bytes_(bytes) {}
    std::int16_t stored_level() const;
    // The client's Name as stored: 20 characters, padding included.
    std::string_view stored_name() const;
    // The client's contact card, 152 bytes.
    std::string_view card() const;
    ClientRecord record() const { return ClientRecord::from_bytes(bytes_.data()); }

private:
    std::string_view bytes_;
};

// Where the next record goes, and the length of the base it was worked out from.
struct FreeSlot {
    std::int64_t position = 0;
    std::uint64_t length = 0;
};

class ClientBase {
public:
    // A missing base.lvk is created empty. Several handles may be open on the file at once. For writing: a
    // base.lvk that is a link or not an ordinary file is refused (FileError with its obstacle).
    static ClientBase open(const Folder& folder);
    // For reading only: a base.lvk that is a link is read through it; a missing one is created empty as above.
    static ClientBase open_for_reading(const Folder& folder);

    std::uint64_t length() const { return records_.size(); }
    // Whole records in the file, read from its length each time; never more than kMaxClients, the most a base
    // can number, so that a longer file (damaged, or made by another program) costs what a full base costs.
    std::int64_t whole_count() const;
    // Records with a partial last record counted when it reaches half a record or more, rounded half to even;
    // never more than kMaxClients either.
    std::int64_t rounded_count() const;
    // The file is longer than kMaxClients records: only the first kMaxClients are read.
    bool too_long() const { return length() > static_cast<std::uint64_t>(kMaxClients) * kClientRecord; }
    // The next record goes at round-half-even(length / 176 + 1); past kMaxClients the base is full and there is no
    // slot, so that Number never wraps.
    std::optional<FreeSlot> free_slot() const;
    // Writes the record into the slot with Number set to its position. On a failure the base goes back to the
    // slot's length, so no partly written record stays behind.
    void append(const FreeSlot& slot, ClientRecord record);

    // Visits records 1..count in order, reading the file sequentially in large blocks; stops when visit returns
    // false. Bytes past the end of the file read as zeros.
    template <class Visit> void scan(std::int64_t count, Visit&& visit) const;
    // The bytes of records first..first+count-1 (zeros past the end of the file), for scan.
    void read_block(std::int64_t first, std::int64_t count, char* target) const;

private:
    explicit ClientBase(RecordFile records) : records_(std::move(records)) {}
    RecordFile records_;
};

inline constexpr std::int64_t kScanBlockRecords = 2048;

template <class Visit> void ClientBase::scan(std::int64_t count, Visit&& visit) const {
    const std::int64_t block_records = std::max<std::int64_t>(1, std::min(count, kScanBlockRecords));
    std::string block(static_cast<std::size_t>(block_records) * kClientRecord, '\0');
    for (std::int64_t first = 1; first <= count; first += block_records) {
        const std::int64_t n = std::min(block_records, count - first + 1);
        read_block(first, n, block.data());
        for (std::int64_t i = 0; i < n; ++i) {
            const ClientRecordView record(std::string_view(block.data() + i * kClientRecord, kClientRecord));
            if (!visit(first + i, record)) {
                return;
            }
        }
    }
}

} // namespace records
