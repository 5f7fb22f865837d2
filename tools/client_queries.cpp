#include "tools/client_queries.h"

#include <cstring>

namespace tools {

using messages::Outcome;
using records::FileError;

messages::Result<std::optional<records::ClientBase>> open_client_base(const records::Folder& folder) {
    messages::Result<std::optional<records::ClientBase>> opened;
    try {
        opened.value.emplace(records::ClientBase::open_for_reading(folder));
    } catch (const FileError& error) {
        opened.failure = Outcome::failed(error.message());
    }
    return opened;
}

messages::Result<std::vector<StoredName>> list_names(const records::ClientBase& base, int level) {
    messages::Result<std::vector<StoredName>> listed;
    try {
        const auto count = base.whole_count();
        listed.value.reserve(static_cast<std::size_t>(level == kAllLevels ? count : 0));
        base.scan(count, [&](std::int64_t, records::ClientRecordView record) {
            if (level == kAllLevels || record.stored_level() == level) {
                const auto name = record.stored_name();
                std::memcpy(listed.value.emplace_back().bytes.data(), name.data(), name.size());
            }
            return true;
        });
    } catch (const FileError& error) {
        listed.value.clear();
        listed.failure = Outcome::failed(error.message());
    }
    return listed;
}

messages::Result<std::optional<ClientDetails>> find_details(const records::ClientBase& base,
                                                            const records::StoredText& name) {
    messages::Result<std::optional<ClientDetails>> found;
    try {
        std::optional<records::ClientRecord> last;
        base.scan(base.rounded_count(), [&](std::int64_t, records::ClientRecordView record) {
            if (record.stored_name() == name.view()) {
                last = record.record();
            }
            return true;
        });
        if (last) {
            found.value = ClientDetails{records::StoredText(records::trim_spaces(last->stored_package_path())),
                                        last->level, records::shown_texts(last->card)};
        }
    } catch (const FileError& error) {
        found.failure = Outcome::failed(error.message());
    }
    return found;
}

} // namespace tools
