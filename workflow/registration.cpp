#include "workflow/registration.h"

#include "records/client_base.h"
#include "records/level_file.h"
#include "workflow/captions.h"

#include <cstring>

namespace workflow {

using records::ClientBase;
using records::FileError;
using records::Folder;

namespace {
// The stored 20-character name with its spaces trimmed equals the typed name, without building the trimmed copy.
bool equals_trimmed(const char* stored, std::string_view typed) {
    constexpr std::size_t width = records::field_width(records::Field::Name);
    std::size_t first = 0;
    while (first < width && stored[first] == ' ') {
        ++first;
    }
    if (width - first < typed.size() || std::memcmp(stored + first, typed.data(), typed.size()) != 0) {
        return false;
    }
    for (std::size_t i = first + typed.size(); i < width; ++i) {
        if (stored[i] != ' ') {
            return false;
        }
    }
    // A typed name that ends in a space cannot equal a trimmed one; nor can an empty one match a blank name.
    return !typed.empty() && typed.back() != ' ' && typed.front() != ' ';
}
} // namespace

bool name_taken(const Folder& folder, std::string_view typed_name) {
    const auto base = ClientBase::open(folder);
    bool taken = false;
    base.scan(base.whole_count(), [&](std::int64_t, std::string_view record) {
        taken = equals_trimmed(record.data() + 24, typed_name);
        return !taken;
    });
    return taken;
}

Outcome register_client(const Folder& folder, const Session& session, const records::CardTexts& typed) {
    const std::string& name = typed[static_cast<std::size_t>(records::Field::Name)];
    if (name.empty()) {
        return Outcome::refused(kEnterName);
    }
    if (records::first_non_latin(typed)) {
        return Outcome::refused(kBadCharacters);
    }
    const int level = session.working_level;
    std::string path;
    try {
        if (name_taken(folder, name)) {
            return Outcome::refused(kNameTaken);
        }
        records::Chain chain;
        {
            const auto level_file = records::LevelFile::open(folder, level, false);
            for (std::size_t i = 0; i < chain.size(); ++i) {
                chain[i] = level_file.card(records::kHolderRecord + static_cast<int>(i));
            }
        }
        path = records::package_path(level, records::free_package_number(folder, level));
        const auto client = records::card_from_texts(typed);
        if (ClientBase::open(folder).next_position() > records::kMaxClients) {
            return Outcome::refused(kBaseFull);
        }
        records::write_package(folder, path, client, chain);
        try {
            records::ClientRecord record;
            record.level = static_cast<std::int16_t>(level);
            record.store_package_path(path);
            record.card = client;
            ClientBase::open(folder).append(record);
        } catch (const FileError&) {
            records::best_effort([&] { records::remove_file(folder, path); });
            throw;
        } catch (const records::ClientBaseFull&) {
            records::best_effort([&] { records::remove_file(folder, path); });
            return Outcome::refused(kBaseFull);
        }
    } catch (const FileError& error) {
        return Outcome::failed(error);
    }
    return Outcome::done(package_ready_message(path));
}

} // namespace workflow
