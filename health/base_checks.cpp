// The client base: its length, and each record's Number, Level, PackagePath and Name.
#include "health/check_parts.h"

#include "health/names.h"
#include "records/client_base.h"
#include "records/cp1251.h"
#include "records/level_file.h"
#include "records/numbers.h"

#include <algorithm>

namespace health::parts {

using messages::MessageId;
using records::kClientRecord;

namespace {

// Byte offsets inside a stored record: the number and the level as 16-bit integers, then the path,
// which has to end before the card at byte 24.
constexpr std::size_t kNumberAt = 0;
constexpr std::size_t kLevelAt = 2;
constexpr std::size_t kPathAt = 4;
constexpr std::size_t kCardAt = 24;
// Records fetched by one read. A stop request is looked at between blocks, so a larger block makes
// stopping slower.
constexpr std::int64_t kBlockRecords = 2048;

std::string shown(std::string_view stored) {
    return records::cp1251::utf8_text(records::StoredText(records::trim_spaces(stored)));
}

} // namespace

// Records count from 1, so record 1 starts at byte 0 of the buffer. The caller keeps the number
// within 1 to records; nothing is checked here.
records::ContactCard BaseFacts::card(std::int64_t record) const {
    return records::ContactCard::from_bytes(bytes.data() + (record - 1) * kClientRecord + kCardAt);
}

void check_base_length(std::uint64_t length, bool writable, std::vector<Problem>& problems) {
    // Bytes after the last whole record: a file of three records and 10 more bytes leaves 10.
    const std::uint64_t fragment = length % kClientRecord;
    if (fragment != 0) {
        problems.push_back({{.id = MessageId::BaseFragment,
                             .path = records::kClientBasePath,
                             .number = static_cast<std::int64_t>(fragment)},
                            writable ? Fix::CutFragment : Fix::None});
    }
    if (static_cast<std::int64_t>(length / kClientRecord) > records::kMaxClients) {
        problems.push_back(
            {{.id = MessageId::BaseOverLimit, .path = records::kClientBasePath, .number = records::kMaxClients}});
    }
}

void check_base_records(BaseFacts& base, std::vector<Problem>& problems) {
    for (std::int64_t r = 1; r <= base.records; ++r) {
        const char* record = base.bytes.data() + (r - 1) * kClientRecord;
        const auto problem = [&](MessageId id, std::string entry = {}) {
            problems.push_back({{.id = id, .path = records::kClientBasePath, .number = r, .entry = std::move(entry)}});
        };
        if (records::read_int16(record + kNumberAt) != r) {
            problem(MessageId::RecordNumberWrong);
        }
        const std::int16_t level = records::read_int16(record + kLevelAt);
        const std::string_view path(record + kPathAt, records::kPackagePathWidth);
        if (level < records::kLowestLevel || level > records::kHighestLevel) {
            // The path is judged against the level, so it is looked at only once the level is in
            // range; a record gets at most one of these two problems.
            problem(MessageId::RecordLevelWrong);
        } else if (!package_of_stored_path(path, level)) {
            problem(MessageId::RecordPathWrong, shown(path));
        } else {
            // Keyed by the stored bytes in their full width, padding included. Records with a bad
            // level or path are not entered.
            base.by_path[std::string(path)].push_back(r);
        }
        const std::string name(
            records::trim_spaces(std::string_view(record + kCardAt, records::field_width(records::Field::Name))));
        // The first holder of a name stays in the map. If records 2, 5 and 9 share one, 5 and 9
        // are reported; blank names count as equal too.
        if (!base.by_name.emplace(name, r).second) {
            problem(MessageId::NameStoredTwice, shown(name));
        }
    }
}

BaseFacts check_client_base(const records::Folder& folder, const Survey& survey, const std::stop_token& stop,
                            std::vector<Problem>& problems) {
    BaseFacts base;
    const Entry* entry = survey.find_root(records::listing_form(records::kClientBasePath));
    base.writable = !entry || entry->kind == EntryKind::File;
    if (!entry || !entry->present) {
        base.full = !base.writable;
        return base;
    }
    base.present = true;
    const records::File file = records::File::open(folder, records::kClientBasePath, records::OpenMode::ReadOnly);
    const std::uint64_t length = file.size();
    check_base_length(length, base.writable, problems);
    const std::int64_t whole = static_cast<std::int64_t>(length / kClientRecord);
    // Records past the limit are neither read nor checked; check_base_length has already reported
    // them.
    base.records = std::min(whole, records::kMaxClients);
    base.full = !base.writable || base.records >= records::kMaxClients;
    base.bytes.assign(static_cast<std::size_t>(base.records) * kClientRecord, '\0');
    for (std::int64_t first = 0; first < base.records; first += kBlockRecords) {
        if (stop.stop_requested()) {
            // The unread rest of the buffer is still zeros, so the record checks are skipped: they
            // would report those records as wrongly numbered.
            return base;
        }
        // The last block may be shorter: 3000 records are read as 2048 and then 952.
        const std::int64_t n = std::min(kBlockRecords, base.records - first);
        const std::size_t at = static_cast<std::size_t>(first) * kClientRecord;
        file.read_at(at, base.bytes.data() + at, static_cast<std::size_t>(n) * kClientRecord);
    }
    check_base_records(base, problems);
    return base;
}

} // namespace health::parts
