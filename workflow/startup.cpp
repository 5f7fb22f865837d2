#include "workflow/startup.h"

#include "records/level_file.h"
#include "workflow/captions.h"

#include <array>

namespace workflow {

using records::FileError;
using records::Folder;

Outcome create_folders(const Folder& folder) {
    std::vector<std::string> created;
    try {
        for (const char* name : {"keys", "clients"}) {
            if (!records::exists_any(folder, name)) {
                records::make_folder(folder, name);
                created.emplace_back(name);
            }
        }
    } catch (const FileError& error) {
        for (const auto& name : created) {
            records::best_effort([&] { records::remove_folder(folder, name); });
        }
        return Outcome::failed(error);
    }
    return Outcome::done();
}

ScanResult startup_scan(const Folder& folder, Session& session) {
    ScanResult result;
    for (int n = records::kLowestLevel; n <= records::kHighestLevel; ++n) {
        try {
            if (!records::level_held(folder, n)) {
                continue;
            }
        } catch (const FileError& error) {
            if (result.failure.kind != Outcome::Kind::Failed) {
                result.failure = Outcome::failed(error);
            }
            continue;
        }
        try {
            const auto level_file = records::LevelFile::open(folder, n, false);
            session.own_card = level_file.card(records::kHolderRecord);
        } catch (const FileError& error) {
            if (result.failure.kind != Outcome::Kind::Failed) {
                result.failure = Outcome::failed(error);
            }
        }
        result.loaded.push_back(n);
        session.working_level = static_cast<std::int16_t>(n);
        result.level_info = level_info_caption(n);
        result.level_info2 = level_info2_caption(n);
    }
    return result;
}

} // namespace workflow
