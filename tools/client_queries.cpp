#include "tools/client_queries.h"

#include "records/file_system.h"

#include <cstring>

namespace tools {

using messages::Outcome;
using records::FileError;

messages::Result<std::optional<records::ClientBase>> open_client_base(const records::Folder& folder) {
    messages::Result<std::optional<records::ClientBase>> opened;
    try {
        opened.value.emplace(records::ClientBase::open_for_reading(folder));
    } catch (const FileError& error) {
        opened.failure = records::outcome_of(error);
    }
    return opened;
}

messages::Result<std::vector<StoredName>> list_names(const records::ClientBase& base, int level) {
    messages::Result<std::vector<StoredName>> listed;
    try {
        const auto count = base.whole_count();
        if (level == kAllLevels) {
            // Every record gives an entry: the list is sized once and written in place.
            listed.value.resize(static_cast<std::size_t>(count));
            StoredName* next = listed.value.data();
            base.scan(count, [&](std::int64_t, records::ClientRecordView record) {
                std::memcpy((next++)->bytes.data(), record.stored_name().data(), record.stored_name().size());
                return true;
            });
        } else {
            base.scan(count, [&](std::int64_t, records::ClientRecordView record) {
                if (record.stored_level() == level) {
                    std::memcpy(listed.value.emplace_back().bytes.data(), record.stored_name().data(),
                                record.stored_name().size());
                }
                return true;
            });
        }
    } catch (const FileError& error) {
        listed.value.clear();
        listed.failure = records::outcome_of(error);
    }
    return listed;
}

messages::Result<std::optional<ClientDetails>> find_details(const records::ClientBase& base,
                                                            const records::StoredText& name) {
    messages::Result<std::optional<ClientDetails>> found;
    try {
        // The last match in file order is the first one met from the end, so the search stops there. A name of
        // another length than the stored 20 characters matches no record.
        constexpr std::size_t kWidth = records::ClientRecordView::kNameWidth;
        std::optional<records::ClientRecord> last;
        if (name.size() == kWidth) {
            base.scan_backward(base.rounded_count(), [&](std::int64_t, records::ClientRecordView record) {
                if (std::memcmp(record.stored_name().data(), name.view().data(), kWidth) == 0) {
                    last = record.record();
                    return false;
                }
                return true;
            });
        }
        if (last) {
            found.value = ClientDetails{records::StoredText(records::trim_spaces(last->stored_package_path())),
                                        last->level, records::shown_texts(last->card)};
        }
    } catch (const FileError& error) {
        found.failure = records::outcome_of(error);
    }
    return found;
}

} // namespace tools
