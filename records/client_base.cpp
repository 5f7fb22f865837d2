#include "records/client_base.h"

#include "records/numbers.h"

#include <cstring>

namespace records {

ClientRecord ClientRecord::from_bytes(const char* source) {
    ClientRecord record;
    record.number = read_int16(source);
    record.level = read_int16(source + 2);
    std::memcpy(record.package_path.data(), source + 4, kPackagePathWidth);
    record.card = ContactCard::from_bytes(source + 24);
    return record;
}

void ClientRecord::to_bytes(char* target) const {
    write_int16(target, number);
    write_int16(target + 2, level);
    std::memcpy(target + 4, package_path.data(), kPackagePathWidth);
    card.to_bytes(target + 24);
}

void ClientRecord::store_package_path(std::string_view path) {
    const std::size_t kept = std::min(path.size(), kPackagePathWidth);
    std::memcpy(package_path.data(), path.data(), kept);
    std::memset(package_path.data() + kept, ' ', kPackagePathWidth - kept);
}

ClientBase ClientBase::open(const Folder& folder) {
    return ClientBase(RecordFile(File::open(folder, kClientBasePath, OpenMode::ReadWriteCreate), kClientRecord));
}

ClientRecord ClientBase::read(std::int64_t record) const {
    std::array<char, kClientRecord> buffer{};
    records_.read(record, buffer.data());
    return ClientRecord::from_bytes(buffer.data());
}

void ClientBase::read_block(std::int64_t first, std::int64_t count, char* target) const {
    const std::size_t wanted = static_cast<std::size_t>(count) * kClientRecord;
    const std::size_t got = records_.file().read_at(RecordFile::offset(first, kClientRecord), target, wanted);
    std::memset(target + got, 0, wanted - got);
}

std::int64_t ClientBase::position_after(std::uint64_t length) {
    return static_cast<std::int64_t>(round_half_even(static_cast<double>(length) / kClientRecord + 1.0));
}

std::int64_t ClientBase::append(ClientRecord record) {
    const std::uint64_t old_length = length();
    const std::int64_t at = position_after(old_length);
    if (at > kMaxClients) {
        throw ClientBaseFull();
    }
    record.number = static_cast<std::int16_t>(at);
    std::array<char, kClientRecord> bytes{};
    record.to_bytes(bytes.data());
    try {
        records_.write(at, bytes.data(), bytes.size());
        records_.flush();
    } catch (const FileError&) {
        // A partly written record must not stay behind: the base goes back to its old length.
        best_effort([&] { records_.file().resize(old_length); });
        throw;
    }
    return at;
}

} // namespace records
