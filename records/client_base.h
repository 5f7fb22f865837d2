// The client base base.lvk: 176-byte records without header. Number (int16), Level (int16), PackagePath (20
// characters), then the client's contact card at offset 24.
#pragma once

#include "records/contact_card.h"
#include "records/record_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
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
    std::string_view name() const { return card.field(Field::Name); }
};

// A full base refuses further clients instead of wrapping Number.
class ClientBaseFull : public std::runtime_error {
public:
    ClientBaseFull() : std::runtime_error("client base full") {}
};

class ClientBase {
public:
    // A missing base.lvk is created empty. Several handles may be open on the file at once.
    static ClientBase open(const Folder& folder);

    std::uint64_t length() const { return records_.size(); }
    // Whole records in the file, read from its length each time.
    std::int64_t whole_count() const { return static_cast<std::int64_t>(length() / kClientRecord); }
    ClientRecord read(std::int64_t record) const;
    // Where the next record goes: round-half-even(length / 176 + 1); past kMaxClients the base is full.
    std::int64_t next_position() const { return position_after(length()); }
    static std::int64_t position_after(std::uint64_t length);
    // Writes the record at next_position() with Number set to it; returns the position.
    std::int64_t append(ClientRecord record);

    // Visits records 1..count in order, reading the file sequentially in large blocks; stops when visit
    // returns false. The view handed to visit holds the record's 176 bytes.
    template <class Visit> void scan(std::int64_t count, Visit&& visit) const;
    // The bytes of records 1..count (at most the file's length) in block-sized pieces.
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
            if (!visit(first + i, std::string_view(block.data() + i * kClientRecord, kClientRecord))) {
                return;
            }
        }
    }
}

} // namespace records
