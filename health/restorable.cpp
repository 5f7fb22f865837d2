/*
 * Judges a set of files held in memory by the rules of the folder check. One pass over the files
 * checks level files and packages and remembers the base; the base is checked afterwards, when the
 * packages are known, and compared with them in both directions. Damage and mere mismatches go
 * into separate lists. Paths that are none of the three kinds are passed over.
 */
#include "health/restorable.h"

#include "health/check_parts.h"
#include "health/names.h"
#include "records/client_base.h"
#include "records/level_file.h"

#include <map>
#include <set>

namespace health {

using messages::MessageId;

RestorableReport check_restorable(const std::vector<ArchivedFile>& files) {
    RestorableReport report;
    std::vector<Problem>& problems = report.damaged;
    std::set<std::string> packages;
    std::map<std::string, std::string> package_paths; // stored PackagePath -> the package
    const ArchivedFile* base_file = nullptr;
    for (const ArchivedFile& file : files) {
        const std::string name = file.path.substr(file.path.rfind('\\') + 1);
        const std::int64_t size = static_cast<std::int64_t>(file.bytes->size());
        if (file.path.starts_with(std::string(records::kKeysFolder) + "\\") && records::level_file_level(name)) {
            // Only the size is set, as holds needs no more to tell whether the holder's card fits.
            parts::LevelFacts facts;
            facts.size = file.bytes->size();
            if (!facts.holds(records::kHolderRecord)) {
                problems.push_back({{.id = MessageId::LevelFileShort, .path = file.path, .number = size}});
            }
        } else if (const auto package = records::package_of(name);
                   package && file.path.starts_with(std::string(records::kClientsFolder) + "\\")) {
            // Keyed by the path as a base record stores it, so the two can be compared directly. A
            // package of the wrong size is entered too: it is damaged, not missing.
            packages.insert(stored_package_path(package->level, package->number));
            package_paths[stored_package_path(package->level, package->number)] = file.path;
            if (file.bytes->size() != records::kPackageSize) {
                problems.push_back({{.id = MessageId::PackageSize, .path = file.path, .number = size}});
            }
        } else if (file.path == records::kClientBasePath) {
            base_file = &file;
        }
    }
    // Without a base there are no records to compare, and one finding covers all the packages. The
    // return skips the reset of fixes below, but the problems made so far already have the default
    // None.
    if (!base_file) {
        if (!packages.empty()) {
            report.found.push_back({{.id = MessageId::PackagesWithoutBase, .path = records::kClientBasePath}});
        }
        return report;
    }
    parts::check_base_length(base_file->bytes->size(), false, problems);
    parts::BaseFacts base;
    // At most kMaxClients records are examined, and a fragment at the end is left out; the length
    // check above gets the true size.
    base.records =
        std::min(static_cast<std::int64_t>(base_file->bytes->size() / records::kClientRecord), records::kMaxClients);
    base.bytes = base_file->bytes->substr(0, static_cast<std::size_t>(base.records) * records::kClientRecord);
    parts::check_base_records(base, problems);
    // A path named by several records is reported once, with the first number in its list.
    for (const auto& [stored, numbers] : base.by_path) {
        if (!packages.count(stored)) {
            report.found.push_back({{.id = MessageId::RecordWithoutPackage,
                                     .path = records::kClientBasePath,
                                     .number = numbers.front(),
                                     .entry = std::string(records::trim_spaces(stored))}});
        }
    }
    for (const auto& [stored, path] : package_paths) {
        if (!base.by_path.count(stored)) {
            report.found.push_back({{.id = MessageId::PackageWithoutRecord, .path = path}});
        }
    }
    // A problem a repair could fix in a folder is no fix here: nothing of the archive is written until it passes.
    for (Problem& problem : problems) {
        problem.fix = Fix::None;
    }
    return report;
}

} // namespace health
