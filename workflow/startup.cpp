#include "workflow/startup.h"

#include "records/client_base.h"
#include "records/file_system.h"
#include "records/level_file.h"

#include <string>

namespace workflow {

using messages::Outcome;
using records::FileError;
using records::Folder;

Outcome create_folders(const Folder& folder) {
    std::vector<std::string> created;
    try {
        for (const char* name : {records::kKeysFolder, records::kClientsFolder}) {
            if (!records::exists_any(folder, name)) {
                records::make_folder(folder, name);
                created.emplace_back(name);
            }
        }
        if (!created.empty()) {
            records::sync_folder(folder, ""); // what is later made in them lasts only if they do
        }
    } catch (const FileError& error) {
        for (const auto& name : created) {
            records::best_effort([&] { records::remove_folder(folder, name); });
        }
        return records::outcome_of(error);
    }
    return Outcome::done();
}

ScanResult startup_scan(const Folder& folder, Session& session) {
    ScanResult result;
    const auto keep_first = [&](const messages::Message& message) {
        if (!result.failure.went_wrong()) {
            result.failure = Outcome::failed(message);
        }
    };
    for (int n = records::kLowestLevel; n <= records::kHighestLevel; ++n) {
        try {
            if (!records::level_held(folder, n)) {
                continue;
            }
        } catch (const FileError& error) {
            keep_first(error.message());
            continue;
        }
        if (const Outcome loaded = load_level(folder, session, n); loaded.kind != Outcome::Kind::Done) {
            keep_first(*loaded.message);
        }
        result.loaded.push_back(n);
    }
    return result;
}

Outcome load_level(const Folder& folder, Session& session, int level) {
    session.working_level = static_cast<std::int16_t>(level);
    try {
        const auto level_file = records::LevelFile::open(folder, level, false);
        if (level_file.holds_card(records::kHolderRecord)) {
            session.own_card = level_file.card(records::kHolderRecord);
        }
    } catch (const FileError& error) {
        return records::outcome_of(error);
    }
    return Outcome::done();
}

Outcome check_client_base(const Folder& folder) {
    try {
        if (!records::is_present(folder, records::kClientBasePath)) {
            return Outcome::nothing();
        }
        const auto base = records::File::open(folder, records::kClientBasePath, records::OpenMode::ReadOnly);
        if (base.size() > static_cast<std::uint64_t>(records::kMaxClients) * records::kClientRecord) {
            return Outcome::done({.id = messages::MessageId::BaseTooLong, .number = records::kMaxClients});
        }
    } catch (const FileError& error) {
        return records::outcome_of(error);
    }
    return Outcome::nothing();
}

} // namespace workflow
