// The packages in clients: their length, and the base records that name them.
#include "health/check_parts.h"

#include "health/names.h"
#include "records/client_base.h"
#include "records/cp1251.h"
#include "records/level_file.h"

#include <algorithm>
#include <set>

namespace health::parts {

using messages::MessageId;

// Looks each package up among the records that name it, so base must already have by_path, by_name
// and its record bytes filled. A stop ends the loop between two packages and keeps the problems
// found so far.
void check_packages(const records::Folder& folder, const Survey& survey, const BaseFacts& base,
                    const std::stop_token& stop, std::vector<Problem>& problems) {
    std::vector<records::PackageName> packages;
    for (const Entry& entry : survey.clients) {
        // A link is told as such (entry_checks.cpp), not as the package it is not.
        if (const auto package = records::package_of(entry.name);
            package && entry.present && entry.kind == EntryKind::File) {
            packages.push_back(*package);
        }
    }
    // Sorting by number puts package 9 before 10, and it also decides which of two packages with
    // the same client name is offered the new record: the earlier one.
    std::sort(packages.begin(), packages.end(), [](const records::PackageName& a, const records::PackageName& b) {
        return a.level != b.level ? a.level < b.level : a.number < b.number;
    });
    // Names given to records a repair would add, so that two packages of one name do not both get one.
    std::set<std::string> names_to_add;
    for (const records::PackageName& package : packages) {
        if (stop.stop_requested()) {
            return;
        }
        const std::string path = records::package_path(package.level, package.number);
        const records::File file = records::File::open(folder, path, records::OpenMode::ReadOnly);
        const std::uint64_t size = file.size();
        std::array<char, records::kPackageSize> bytes{};
        file.read_at(0, bytes.data(), bytes.size());
        const bool whole = size == records::kPackageSize;
        if (!whole) {
            problems.push_back(
                {{.id = MessageId::PackageSize, .path = path, .number = static_cast<std::int64_t>(size)}});
        }
        // A package of the wrong length can still have its card compared, as long as record 3 is
        // whole.
        const bool holds_card = size >= records::kHolderRecord * records::kLevelRecord;
        const auto card =
            records::ContactCard::from_bytes(bytes.data() + (records::kHolderRecord - 1) * records::kLevelRecord);
        // The key is the path as the base stores it, padded or cut to the field, so the full file
        // path would not be found.
        const auto named = base.by_path.find(stored_package_path(package.level, package.number));
        if (named == base.by_path.end()) {
            const std::string name(records::trim_spaces(card.field(records::Field::Name)));
            // Records promised to earlier packages use up room too: with one place left, the first
            // package gets the repair and the next does not.
            const bool room =
                !base.full && base.records + static_cast<std::int64_t>(names_to_add.size()) < records::kMaxClients;
            // The insertion stands last so that a name is reserved only when the other conditions
            // hold.
            const bool can_add = whole && room && !base.by_name.count(name) && names_to_add.insert(name).second;
            problems.push_back({{.id = MessageId::PackageWithoutRecord,
                                 .path = path,
                                 .entry = holds_card ? records::cp1251::utf8_text(records::StoredText(name)) : ""},
                                can_add ? Fix::AddRecord : Fix::None});
        } else if (holds_card && std::none_of(named->second.begin(), named->second.end(),
                                              [&](std::int64_t r) { return base.card(r) == card; })) {
            // One matching record among several naming the package is enough; when none matches,
            // the last of them is reported.
            problems.push_back({{.id = MessageId::PackageCardDiffers, .path = path, .number = named->second.back()}});
        }
    }
}

} // namespace health::parts
