#include "workflow/refresh.h"

#include "records/level_file.h"

#include <algorithm>

namespace workflow {

using records::FileError;
using records::Folder;
using records::LevelFile;

namespace {
void write_own_card(const Folder& folder, int level, const records::ContactCard& card) {
    {
        const auto reading = LevelFile::open(folder, level, false);
        if (reading.holds(records::kHolderRecord) && reading.card(records::kHolderRecord) == card) {
            return;
        }
    }
    auto writing = LevelFile::open(folder, level, true);
    writing.write_card(records::kHolderRecord, card);
    writing.flush();
}
} // namespace

RefreshResult refresh(const Folder& folder, Session& session) {
    RefreshResult result;
    if (session.working_level == 0) {
        return result;
    }
    result.ran = true;
    try {
        const auto held = records::held_levels(folder);
        if (std::find(held.begin(), held.end(), 1) != held.end()) {
            session.own_card = LevelFile::open(folder, 1, false).card(records::kHolderRecord);
        }
        for (const int n : held) {
            write_own_card(folder, n, session.own_card);
        }
    } catch (const FileError& error) {
        result.failure = messages::Outcome::failed(error.message());
    }
    result.shown = records::shown_texts(session.own_card);
    return result;
}

} // namespace workflow
