#include "workflow/refresh.h"

#include "records/level_file.h"

namespace workflow {

using records::FileError;
using records::Folder;
using records::LevelFile;

void write_own_card(const Folder& folder, int level, const records::ContactCard& card) {
    {
        const auto reading = LevelFile::open(folder, level, false);
        constexpr auto holder_end = records::kHolderRecord * records::kLevelRecord;
        if (reading.size() >= holder_end && reading.card(records::kHolderRecord) == card) {
            return;
        }
    }
    auto writing = LevelFile::open(folder, level, true);
    writing.write_card(records::kHolderRecord, card);
    writing.flush();
}

RefreshResult refresh(const Folder& folder, Session& session) {
    RefreshResult result;
    if (session.working_level == 0) {
        return result;
    }
    result.ran = true;
    try {
        if (records::level_held(folder, 1)) {
            session.own_card = LevelFile::open(folder, 1, false).card(records::kHolderRecord);
        }
        for (int n = records::kLowestLevel; n <= records::kHighestLevel; ++n) {
            if (records::level_held(folder, n)) {
                write_own_card(folder, n, session.own_card);
            }
        }
    } catch (const FileError& error) {
        result.failure = Outcome::failed(error);
    }
    result.shown = records::shown_texts(session.own_card);
    return result;
}

} // namespace workflow
