// The entries themselves, before any file is read: the program's temporary files, what stands where a program
// file belongs without being a regular file, and keys and clients not being folders.
#include "health/check_parts.h"

#include "health/names.h"
#include "records/client_base.h"
#include "records/folder_lock.h"
#include "records/intent.h"
#include "records/level_file.h"

namespace health::parts {

using messages::MessageId;

namespace {

Problem problem(MessageId id, std::string path, Fix fix = Fix::None) {
    return {{.id = id, .path = std::move(path)}, fix};
}

bool program_file_name(std::string_view name) {
    return name == records::listing_form(records::kClientBasePath) || records::order_file_level(name).has_value();
}

} // namespace

void check_entries(const Survey& survey, std::vector<Problem>& problems) {
    for (const auto& [name, kind] :
         {std::pair{records::kKeysFolder, survey.keys_kind}, std::pair{records::kClientsFolder, survey.clients_kind}}) {
        if (kind && *kind != EntryKind::Folder) {
            problems.push_back(problem(MessageId::FolderNotAFolder, name));
        }
    }
    // The program's own names ("~ladderwise-") are the pending operations' part (pending_checks.cpp).
    for (const Entry& entry : survey.root) {
        if (records::own_name(entry.name)) {
            continue;
        }
        if (is_stray_temporary_name(entry.name)) {
            problems.push_back(problem(MessageId::StrayTemporaryName, entry.name, Fix::Move));
        } else if (entry.name == records::listing_form(records::kLockFileName) && entry.kind != EntryKind::File) {
            // The folder itself stays locked without it; moved away, the lock file is made again where it belongs.
            problems.push_back(problem(MessageId::NotARegularFile, entry.name, Fix::Move));
        } else if (program_file_name(entry.name) && entry.kind != EntryKind::File) {
            problems.push_back(problem(MessageId::NotARegularFile, entry.name));
        }
    }
    for (const Entry& entry : survey.keys) {
        const std::string path = joined(records::kKeysFolder, entry.name);
        if (records::own_name(entry.name)) {
            continue;
        }
        if (is_stray_temporary_name(entry.name)) {
            problems.push_back(
                problem(MessageId::StrayTemporaryName, path, survey.keys_writable() ? Fix::Move : Fix::None));
        } else if (entry.kind != EntryKind::File) {
            problems.push_back(problem(MessageId::NotARegularFile, path));
        }
    }
    const Fix move = survey.clients_writable() ? Fix::Move : Fix::None;
    for (const Entry& entry : survey.clients) {
        const std::string path = joined(records::kClientsFolder, entry.name);
        if (records::own_name(entry.name)) {
            continue;
        }
        if (is_stray_temporary_name(entry.name)) {
            problems.push_back(problem(MessageId::StrayTemporaryName, path, move));
        } else if (records::package_of(entry.name) && entry.kind == EntryKind::Link) {
            // Present or not, it is no package of the program's: one behind it would count as a sale.
            problems.push_back(problem(MessageId::PackageLink, path, move));
        } else if (records::package_of(entry.name) && !entry.present) {
            // Not present, so a registration would take its number and then find the name taken.
            problems.push_back(problem(MessageId::PackageNameInTheWay, path, move));
        } else if (entry.kind != EntryKind::File) {
            problems.push_back(problem(MessageId::NotARegularFile, path));
        }
    }
}

} // namespace health::parts
