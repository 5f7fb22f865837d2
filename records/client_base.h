// The client base base.lvk: 176-byte records without header. Number (int16) at byte 0, Level (int16) at 2,
// PackagePath (20 characters) at 4, then the client's contact card at 24.
#pragma once

#include "records/contact_card.h"
#include "records/record_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

// One record as a scan hands it out: its 176 bytes where they were read, seen through the fields' names. Defined
// here, so that a scan's visit, which calls them once a record, costs no call of its own.
class ClientRecordView {
public:
    static constexpr std::size_t kLevelAt = 2;
    static constexpr std::size_t kPackagePathAt = 4;
    static constexpr std::size_t kCardAt = 24;
    static constexpr std::size_t kNameWidth = field_width(Field::Name);

    // bytes: exactly kClientRecord of them.
    explicit ClientRecordView(const char* bytes) : bytes_(bytes) {}
    // Little-endian, as every stored number.
    std::int16_t stored_level() const {
        const auto low = static_cast<unsigned char>(bytes_[kLevelAt]);
        const auto high = static_cast<unsigned char>(bytes_[kLevelAt + 1]);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
    }
    // The client's Name as stored: 20 characters, padding included.
    std::string_view stored_name() const { return {bytes_ + kCardAt + field_offset(Field::Name), kNameWidth}; }
    // PackagePath as stored: 20 characters, padding included.
    std::string_view stored_package_path() const { return {bytes_ + kPackagePathAt, kPackagePathWidth}; }
    // The client's contact card, 152 bytes.
    std::string_view card() const { return {bytes_ + kCardAt, kCardSize}; }
    ClientRecord record() const { return ClientRecord::from_bytes(bytes_); }

private:
    const char* bytes_;
};

// Where the next record goes, and the length of the base it was worked out from.
struct FreeSlot {
    std::int64_t position = 0;
    std::uint64_t length = 0;
};

// The base's bytes for a reader that neither opens it for writing nor creates it: at most kMaxClients records'
// worth, as every reader of the program takes them, the rest of a longer file never read (too_long says it is
// there); empty when there is no base.lvk. Throws FileError when it cannot be read.
struct ClientBaseBytes {
    std::string bytes;
    bool too_long = false;
};
ClientBaseBytes read_client_base_bytes(const Folder& folder);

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
    // The records one after another from the slot on, Number set to each one's position, in one write flushed
    // once: an import's base records. On a failure the base goes back to the slot's length.
    void append_all(const FreeSlot& slot, std::span<const ClientRecord> records);
    // Takes back an append whose operation failed at a later step: the base goes back to the slot's length.
    void take_back(const FreeSlot& slot);

    // Visits records 1..count in order, reading the file sequentially in large blocks; stops when visit returns
    // false. Bytes past the end of the file read as zeros.
    template <class Visit> void scan(std::int64_t count, Visit&& visit) const;
    // Visits records count..1, last first, in the same blocks as scan read from the last one down; stops when visit
    // returns false, so a search for the last match reads no more of the file than it needs.
    template <class Visit> void scan_backward(std::int64_t count, Visit&& visit) const;
    // The bytes of records first..first+count-1 (zeros past the end of the file), for scan.
    void read_block(std::int64_t first, std::int64_t count, char* target) const;

private:
    explicit ClientBase(RecordFile records) : records_(std::move(records)) {}
    RecordFile records_;
};

// 2048 records are 88 pages exactly, so every block of a scan starts on a page boundary of the file.
inline constexpr std::int64_t kScanBlockRecords = 2048;
inline constexpr std::size_t kScanBlockBytes = static_cast<std::size_t>(kScanBlockRecords) * kClientRecord;

// The buffer a scan reads into: page-aligned, since the system copies into a buffer that starts inside a page
// several times slower, and kept for the thread's life, so that only a thread's first scan pays for fresh pages.
// A scan started from inside another scan's visit on the same thread gets a block of its own.
class ScanBlock {
public:
    ScanBlock();
    ~ScanBlock();
    ScanBlock(const ScanBlock&) = delete;
    ScanBlock& operator=(const ScanBlock&) = delete;
    char* data() const { return data_; }

private:
    char* data_;
    bool borrowed_;
};

template <class Visit> void ClientBase::scan(std::int64_t count, Visit&& visit) const {
    const ScanBlock block;
    for (std::int64_t first = 1; first <= count; first += kScanBlockRecords) {
        const std::int64_t n = std::min(kScanBlockRecords, count - first + 1);
        read_block(first, n, block.data());
        for (std::int64_t i = 0; i < n; ++i) {
            const ClientRecordView record(block.data() + i * kClientRecord);
            if (!visit(first + i, record)) {
                return;
            }
        }
    }
}

template <class Visit> void ClientBase::scan_backward(std::int64_t count, Visit&& visit) const {
    if (count < 1) {
        return;
    }
    const ScanBlock block;
    for (std::int64_t first = (count - 1) / kScanBlockRecords * kScanBlockRecords + 1; first >= 1;
         first -= kScanBlockRecords) {
        const std::int64_t n = std::min(kScanBlockRecords, count - first + 1);
        read_block(first, n, block.data());
        for (std::int64_t i = n - 1; i >= 0; --i) {
            const ClientRecordView record(block.data() + i * kClientRecord);
            if (!visit(first + i, record)) {
                return;
            }
        }
    }
}

} // namespace records
