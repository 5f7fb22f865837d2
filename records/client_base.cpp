#include "records/client_base.h"

#include "records/numbers.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace records {

namespace {
constexpr std::size_t kNumberAt = 0;
constexpr std::size_t kLevelAt = 2;
constexpr std::size_t kPackagePathAt = 4;
constexpr std::size_t kCardAt = 24;
static_assert(kCardAt + kCardSize == kClientRecord);
// ClientRecordView has its own copy of these offsets; a layout changed in one place only would
// make the two read different fields, so it must not compile.
static_assert(kLevelAt == ClientRecordView::kLevelAt && kPackagePathAt == ClientRecordView::kPackagePathAt &&
              kCardAt == ClientRecordView::kCardAt);
} // namespace

ClientRecord ClientRecord::from_bytes(const char* source) {
    ClientRecord record;
    record.number = read_int16(source + kNumberAt);
    record.level = read_int16(source + kLevelAt);
    std::memcpy(record.package_path.data(), source + kPackagePathAt, kPackagePathWidth);
    record.card = ContactCard::from_bytes(source + kCardAt);
    return record;
}

void ClientRecord::to_bytes(char* target) const {
    write_int16(target + kNumberAt, number);
    write_int16(target + kLevelAt, level);
    std::memcpy(target + kPackagePathAt, package_path.data(), kPackagePathWidth);
    card.to_bytes(target + kCardAt);
}

// Fills the field exactly: a longer path is cut, a shorter one padded with spaces, and no
// terminating zero is stored.
void ClientRecord::store_package_path(std::string_view path) {
    const std::size_t kept = std::min(path.size(), kPackagePathWidth);
    std::memcpy(package_path.data(), path.data(), kept);
    std::memset(package_path.data() + kept, ' ', kPackagePathWidth - kept);
}

namespace {
constexpr std::align_val_t kPage{4096};

struct PageFree {
    // The alignment must be the one given to operator new in new_block; a plain delete would be
    // undefined.
    void operator()(char* block) const { ::operator delete(block, kPage); }
};

char* new_block() {
    return static_cast<char*>(::operator new(kScanBlockBytes, kPage));
}

struct ThreadBlock {
    std::unique_ptr<char, PageFree> block;
    bool in_use = false;
};

ThreadBlock& thread_block() {
    thread_local ThreadBlock kept;
    return kept;
}
} // namespace

// The first ScanBlock alive on a thread borrows the thread's kept block, sparing an allocation per
// scan; one made while that is in use gets its own. The bytes are not cleared. It must be
// destroyed on the thread that made it, as the destructor resets the current thread's flag.
ScanBlock::ScanBlock() {
    auto& kept = thread_block();
    borrowed_ = !kept.in_use;
    if (borrowed_) {
        if (!kept.block) {
            kept.block.reset(new_block());
        }
        kept.in_use = true;
        data_ = kept.block.get();
    } else {
        data_ = new_block();
    }
}

ScanBlock::~ScanBlock() {
    if (borrowed_) {
        thread_block().in_use = false;
    } else {
        PageFree()(data_);
    }
}

ClientBase ClientBase::open(const Folder& folder) {
    return ClientBase(RecordFile(File::open(folder, kClientBasePath, OpenMode::ReadWriteCreate), kClientRecord));
}

ClientBase ClientBase::open_for_reading(const Folder& folder) {
    try {
        return ClientBase(RecordFile(File::open(folder, kClientBasePath, OpenMode::ReadOnly), kClientRecord));
    } catch (const FileError&) {
        // A base that exists but cannot be opened is an error; a missing one falls through to
        // open, which creates it empty.
        if (exists_any(folder, kClientBasePath)) {
            throw;
        }
    }
    return open(folder);
}

// Leaves out a trailing fragment: a length of 2.7 records counts as 2 here and as 3 in
// rounded_count.
std::int64_t ClientBase::whole_count() const {
    return std::min(static_cast<std::int64_t>(length() / kClientRecord), kMaxClients);
}

std::int64_t ClientBase::rounded_count() const {
    return std::min(static_cast<std::int64_t>(round_half_even(static_cast<double>(length()) / kClientRecord)),
                    kMaxClients);
}

void ClientBase::read_block(std::int64_t first, std::int64_t count, char* target) const {
    const std::size_t wanted = static_cast<std::size_t>(count) * kClientRecord;
    const std::size_t got = records_.file().read_at(RecordFile::offset(first, kClientRecord), target, wanted);
    // Whatever lies past the file's end reads as zeros, so target is filled for the full count.
    std::memset(target + got, 0, wanted - got);
}

std::optional<FreeSlot> ClientBase::free_slot() const {
    FreeSlot slot;
    slot.length = length();
    // Positions count from 1: an empty base gives 1, three whole records give 4. A fragment is
    // rounded: 3.2 records still give 4, 3.7 give 5.
    slot.position = static_cast<std::int64_t>(round_half_even(static_cast<double>(slot.length) / kClientRecord + 1.0));
    if (slot.position > kMaxClients) {
        return std::nullopt;
    }
    return slot;
}

void ClientBase::append(const FreeSlot& slot, ClientRecord record) {
    record.number = static_cast<std::int16_t>(slot.position);
    std::array<char, kClientRecord> bytes{};
    record.to_bytes(bytes.data());
    try {
        records_.write(slot.position, bytes.data(), bytes.size());
        // Flushed inside the try, so a failed flush also cuts the file back.
        records_.flush();
    } catch (const FileError&) {
        best_effort([&] { records_.file().resize(slot.length); });
        throw;
    }
}

void ClientBase::append_all(const FreeSlot& slot, std::span<const ClientRecord> records) {
    std::string bytes(records.size() * kClientRecord, '\0');
    for (std::size_t i = 0; i < records.size(); ++i) {
        ClientRecord record = records[i];
        record.number = static_cast<std::int16_t>(slot.position + static_cast<std::int64_t>(i));
        record.to_bytes(bytes.data() + i * kClientRecord);
    }
    try {
        records_.write(slot.position, bytes.data(), bytes.size());
        records_.flush();
    } catch (const FileError&) {
        best_effort([&] { records_.file().resize(slot.length); });
        throw;
    }
}

// Undoes a successful append, with the same slot and before another append, since later records
// would be cut off too. Unlike the undo in append, its errors reach the caller.
void ClientBase::take_back(const FreeSlot& slot) {
    records_.file().resize(slot.length);
    records_.flush();
}

ClientBaseBytes read_client_base_bytes(const Folder& folder) {
    ClientBaseBytes read;
    if (!exists_any(folder, kClientBasePath)) {
        return read;
    }
    const File file = File::open(folder, kClientBasePath, OpenMode::ReadOnly);
    constexpr std::uint64_t kMost = static_cast<std::uint64_t>(kMaxClients) * kClientRecord;
    const std::uint64_t size = file.size();
    read.too_long = size > kMost;
    read.bytes.resize(static_cast<std::size_t>(std::min(size, kMost)));
    read.bytes.resize(file.read_at(0, read.bytes.data(), read.bytes.size()));
    return read;
}

} // namespace records
