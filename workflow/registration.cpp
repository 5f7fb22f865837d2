#include "workflow/registration.h"

#include "workflow/folder_guard.h"

#include "records/file_replacement.h"
#include "records/intent.h"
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
    // A typed name that is empty or ends in a space cannot equal a trimmed one, nor match a blank name.
    if (typed.empty() || typed.back() == ' ' || typed.front() == ' ') {
        return false;
    }
    std::size_t first = 0;
    while (first < stored.size() && stored[first] == ' ') {
        ++first;
    }
    // The first byte decides most records without a call.
    if (stored.size() - first < typed.size() || stored[first] != typed.front() ||
        std::memcmp(stored.data() + first, typed.data(), typed.size()) != 0) {
        return false;
    }
    for (std::size_t i = first + typed.size(); i < stored.size(); ++i) {
        if (stored[i] != ' ') {
            return false;
        }
    }
    return true;
}

// The refusals that need no file: a name must be typed, and every text must keep the character rule.
std::optional<Outcome> refusal_of_typed(const records::CardTexts& typed, bool outside_rule) {
    if (typed[static_cast<std::size_t>(records::Field::Name)].empty()) {
        return Outcome::refused({.id = MessageId::EnterName});
    }
    if (outside_rule || records::first_non_latin(typed)) {
        return Outcome::refused({.id = MessageId::BadCharacters});
    }
    return std::nullopt;
}

// What a registration writes, worked out before anything is written.
struct Registration {
    std::string path;    // the package
    std::string package; // its bytes
    records::FreeSlot slot;
    records::ClientRecord record;
};

records::Intent intent_of(const Registration& r) {
    namespace field = registration_intent;
    std::array<char, records::kClientRecord> record{};
    r.record.to_bytes(record.data());
    records::Intent intent;
    intent.fields[records::kOperationField] = field::kOperation;
    intent.fields[field::kPackage] = r.path;
    intent.fields[field::kContent] = r.package;
    intent.fields[field::kRecord] = std::string(record.data(), record.size());
    intent.set_number(field::kPosition, r.slot.position);
    intent.set_number(field::kLength, static_cast<std::int64_t>(r.slot.length));
    return intent;
}

// The writes in their durable order. A failure undoes what was done and goes on as the error; the intent record
// goes last, and only once everything is undone, so that a package whose removal failed is still named by it.
// A base that is not there yet is made only after the package, so that an ended run leaves neither.
void write_registration(const Folder& folder, std::optional<ClientBase>& base, const Registration& r) {
    const std::string intent = [&] {
        try {
            return records::write_intent(folder, records::kClientsFolder, intent_of(r));
        } catch (const FileError& error) {
            throw error.told_as(r.path); // the member asked for the package; its first step failed
        }
    }();
    bool created = false;
    bool appended = false;
    try {
        records::write_package(folder, r.path, r.package);
        created = true;
        records::sync_folder(folder, records::kClientsFolder);
        if (!base) {
            base.emplace(ClientBase::open(folder));
        }
        base->append(r.slot, r.record);
        appended = true;
        if (r.slot.length == 0) {
            records::sync_folder(folder, ""); // base.lvk may be new: its name must last too
        }
    } catch (const FileError&) {
        // The record goes before the package, so that no record is ever left pointing at a missing package. An undo
        // that fails stops the undoing and keeps the intent record, which then has the next start finish what is
        // left: the package and its record, one for one.
        bool undone = true;
        const auto undo = [&](auto&& step) {
            try {
                step();
            } catch (const FileError&) {
                undone = false;
            }
        };
        if (appended) {
            undo([&] { base->take_back(r.slot); });
        }
        if (created && undone) {
            undo([&] { records::remove_file(folder, r.path); });
        }
        if (undone) {
            records::best_effort([&] { records::remove_file(folder, intent); });
        }
        throw;
    }
    // Done either way: a record left behind makes the next start say once more that the package is ready.
    records::best_effort([&] { records::remove_file(folder, intent); });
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

Outcome register_client(const Folder& folder, const Session& session, const records::CardTexts& typed,
                        bool outside_rule) {
    if (auto refusal = refusal_of_typed(typed, outside_rule)) {
        return *refusal;
    }
    const int level = session.working_level;
    const FolderWork work;
    try {
        std::optional<ClientBase> base;
        if (records::exists_any(folder, records::kClientBasePath)) {
            base.emplace(ClientBase::open(folder));
            if (name_taken(*base, typed[static_cast<std::size_t>(records::Field::Name)])) {
                return Outcome::refused({.id = MessageId::NameTaken});
            }
        }
        const auto level_file = records::LevelFile::open(folder, level, false);
        if (!level_file.holds_card(records::kHolderRecord)) {
            return Outcome::refused({.id = MessageId::LevelFileDamaged, .path = records::level_file_path(level)});
        }
        const auto chain = records::read_chain(level_file);
        const auto next = records::next_package(folder, level);
        Registration r;
        r.path = records::package_path(level, next.number);
        const auto slot = base ? base->free_slot() : records::FreeSlot{1, 0};
        if (!slot) {
            return Outcome::refused({.id = MessageId::BaseFull, .number = records::kMaxClients});
        }
        if (next.in_the_way) {
            return Outcome::refused({.id = MessageId::EntryInTheWay, .path = r.path});
        }
        r.slot = *slot;
        r.record.level = static_cast<std::int16_t>(level);
        r.record.number = static_cast<std::int16_t>(slot->position);
        r.record.store_package_path(r.path);
        r.record.card = records::card_from_texts(typed);
        r.package = records::package_bytes(r.record.card, chain);
        write_registration(folder, base, r);
        return Outcome::done({.id = MessageId::PackageReady, .path = r.path});
    } catch (const FileError& error) {
        return records::outcome_of(error);
    }
}

} // namespace workflow
