#include "workflow/own_contacts.h"

#include "workflow/folder_guard.h"

#include "records/file_system.h"
#include "records/level_file.h"

#include <algorithm>

#include <utility>
#include <vector>

namespace workflow {

using messages::MessageId;
using messages::Outcome;
using records::FileError;
using records::Folder;
using records::LevelFile;

EditorStart open_own_contacts(const Folder& folder, const Session& session) {
    EditorStart start;
    start.texts = records::shown_texts(session.own_card);
    // A name lost with a damaged level file (nothing left to repair it from) may be typed again.
    const auto name = session.own_card.field(records::Field::Name);
    const bool no_name = std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\0'; });
    try {
        start.name_enabled = no_name || !records::is_present(folder, records::package_path(1, 1));
    } catch (const FileError& error) {
        start.failure = records::outcome_of(error);
    }
    return start;
}

Outcome save_own_contacts(const Folder& folder, Session& session, const records::CardTexts& typed) {
    // Checked before any level file is opened, so a refused text touches no file.
    if (records::first_non_latin(typed)) {
        return Outcome::refused({.id = MessageId::BadCharacters});
    }
    const auto card = records::card_from_texts(typed);
    std::vector<std::pair<int, LevelFile::Snapshot>> written;
    const FolderWork work;
    try {
        for (const int n : records::held_levels(folder)) {
            auto level_file = LevelFile::open(folder, n, true);
            // Noted before the write, so that a file whose write or flush fails halfway is put
            // back too.
            written.emplace_back(n, level_file.snapshot(records::kHolderRecord, 1));
            level_file.write_card(records::kHolderRecord, card);
            level_file.flush();
        }
    } catch (const FileError& error) {
        // The level files must not disagree: every one written so far gets its old record 3 back.
        for (const auto& file : written) {
            records::best_effort([&] { LevelFile::open(folder, file.first, true).restore(file.second); });
        }
        return records::outcome_of(error);
    }
    session.own_card = card;
    return Outcome::done();
}

} // namespace workflow
