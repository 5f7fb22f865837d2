#include "workflow/registration.h"

#include "records/level_file.h"

#include <cstring>
#include <optional>
#include <string>

namespace workflow {

using messages::MessageId;
using messages::Outcome;
using records::ClientBase;
using records::FileError;
using records::Folder;

namespace {
// The stored name with its spaces trimmed equals the typed name, without building the trimmed copy.
bool equals_trimmed(std::string_view stored, std::string_view typed) {
    std::size_t first = 0;
    while (first < stored.size() && stored[first] == ' ') {
        ++first;
    }
    if (stored.size() - first < typed.size() || std::memcmp(stored.data() + first, typed.data(), typed.size()) != 0) {
        return false;
    }
    for (std::size_t i = first + typed.size(); i < stored.size(); ++i) {
        if (stored[i] != ' ') {
            return false;
        }
    }
    // A typed name that ends in a space cannot equal a trimmed one; nor can an empty one match a blank name.
    return !typed.empty() && typed.back() != ' ' && typed.front() != ' ';
}

// The refusals that need no file: a name must be typed, and every text must keep the character rule.
std::optional<Outcome> refusal_of_typed(const records::CardTexts& typed) {
    if (typed[static_cast<std::size_t>(records::Field::Name)].empty()) {
        return Outcome::refused({.id = MessageId::EnterName});
    }
    if (records::first_non_latin(typed)) {
        return Outcome::refused({.id = MessageId::BadCharacters});
    }
    return std::nullopt;
}

// The base record after the package: when the record cannot be written, the new package goes again.
void add_client_record(ClientBase& base, const records::FreeSlot& slot, const Folder& folder, int level,
                       const std::string& path, const records::ContactCard& client) {
    records::ClientRecord record;
    record.level = static_cast<std::int16_t>(level);
    record.store_package_path(path);
    record.card = client;
    try {
        base.append(slot, record);
    } catch (const FileError&) {
        records::best_effort([&] { records::remove_file(folder, path); });
        throw;
    }
}
} // namespace

bool name_taken(const ClientBase& base, const records::StoredText& typed_name) {
    bool taken = false;
    base.scan(base.whole_count(), [&](std::int64_t, records::ClientRecordView record) {
        taken = equals_trimmed(record.stored_name(), typed_name.view());
        return !taken;
    });
    return taken;
}

Outcome register_client(const Folder& folder, const Session& session, const records::CardTexts& typed) {
    if (auto refusal = refusal_of_typed(typed)) {
        return *refusal;
    }
    const int level = session.working_level;
    try {
        auto base = ClientBase::open(folder);
        if (name_taken(base, typed[static_cast<std::size_t>(records::Field::Name)])) {
            return Outcome::refused({.id = MessageId::NameTaken});
        }
        const auto chain = records::read_chain(records::LevelFile::open(folder, level, false));
        const std::string path = records::package_path(level, records::free_package_number(folder, level));
        const auto slot = base.free_slot();
        if (!slot) {
            return Outcome::refused({.id = MessageId::BaseFull, .number = records::kMaxClients});
        }
        const auto client = records::card_from_texts(typed);
        records::write_package(folder, path, client, chain);
        add_client_record(base, *slot, folder, level, path, client);
        return Outcome::done({.id = MessageId::PackageReady, .path = path});
    } catch (const FileError& error) {
        return Outcome::failed(error.message());
    }
}

} // namespace workflow
