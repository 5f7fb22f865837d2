#include "workflow/recovery.h"

#include "workflow/folder_guard.h"
#include "workflow/import_recovery.h"
#include "workflow/ordering.h"
#include "workflow/recovered.h"
#include "workflow/registration.h"
#include "workflow/restoring.h"

#include "records/client_base.h"
#include "records/file_names.h"
#include "records/file_replacement.h"
#include "records/intent.h"
#include "records/level_file.h"
#include "records/numbers.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace workflow {

using messages::MessageId;
using records::Entry;
using records::EntryKind;
using records::FileError;
using records::Folder;
using records::Intent;

namespace {

const std::array<std::string, 3> kFolders = {"", records::kKeysFolder, records::kClientsFolder};

std::string path_in(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "\\" + name;
}

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.ends_with(end);
}

// The folders' entries; a folder that is a link lists nothing, since nothing in it is the program's.
std::map<std::string, std::vector<Entry>> listings(const Folder& folder) {
    std::map<std::string, std::vector<Entry>> listed;
    for (const std::string& sub : kFolders) {
        try {
            listed[sub] = records::list_entries(folder, sub);
        } catch (const FileError& error) {
            // Only an obstacle is passed over; a plain read error must not look like an empty
            // folder, or the run would go on without the intent records in it.
            if (error.obstacle() == records::Obstacle::None) {
                throw;
            }
            listed[sub] = {};
        }
    }
    return listed;
}

// The bytes of an ordinary file when it holds at most limit of them; nothing otherwise.
std::optional<std::string> small_file(const Folder& folder, const std::string& path, std::size_t limit) {
    if (records::entry_kind(folder, path) != EntryKind::File) {
        return std::nullopt;
    }
    return records::read_bounded(folder, path, limit);
}

class Recovery {
public:
    explicit Recovery(const Folder& folder) : folder_(folder) {}

    void run(RecoveryResult& result) {
        for (const auto& [sub, entries] : listings(folder_)) {
            for (const Entry& entry : entries) {
                if (entry.kind == EntryKind::File && records::own_name(entry.name) &&
                    ends_with(entry.name, records::kIntentSuffix)) {
                    const std::string path = path_in(sub, entry.name);
                    if (const auto intent = records::read_intent(folder_, path)) {
                        finish(*intent, result);
                    }
                    remove(path, sub);
                }
            }
        }
        // Once every operation is finished or undone, what is left of the program's own is a leftover.
        for (const auto& [sub, entries] : listings(folder_)) {
            for (const Entry& entry : entries) {
                clean(sub, entry, result);
            }
        }
        for (const std::string& sub : changed_) {
            records::sync_folder(folder_, sub);
        }
    }

private:
    void remove(const std::string& path, const std::string& sub) {
        records::remove_file(folder_, path);
        changed_.insert(sub);
    }

    // Only the program's own names: anything else, whatever its suffix, is the member's (the check tells it). An old
    // file a restore set aside, which no record accounts for any more (its record gone or damaged), is kept.
    void clean(const std::string& sub, const Entry& entry, RecoveryResult& result) {
        if ((entry.kind != EntryKind::File && entry.kind != EntryKind::Link) || !records::own_name(entry.name)) {
            return;
        }
        const std::string path = path_in(sub, entry.name);
        if (entry.kind == EntryKind::File && ends_with(entry.name, kSetAsideSuffix)) {
            if (!kept_) {
                const std::string hex = entry.name.substr(std::string_view(records::kOwnPrefix).size(), 16);
                kept_.emplace(folder_, "set-aside-" + hex);
            }
            const std::string to = kept_->move_in(path);
            changed_.insert(sub);
            const std::string run = to.substr(0, to.find('\\', std::string_view(kRecoveredFolder).size() + 1));
            if (std::none_of(result.told.begin(), result.told.end(), [&](const messages::Message& m) {
                    return m.id == MessageId::OldFilesKept && m.path == run;
                })) {
                result.told.push_back({.id = MessageId::OldFilesKept, .path = run});
            }
            return;
        }
        remove(path, sub);
    }

    void finish(const Intent& intent, RecoveryResult& result) {
        const std::string* operation = intent.find(records::kOperationField);
        if (!operation) {
            return;
        }
        if (*operation == registration_intent::kOperation) {
            finish_registration(intent, result);
        } else if (*operation == order_intent::kOperation) {
            finish_order(intent, result);
        } else if (*operation == records::kRestoreOperation) {
            finish_restore(intent, result);
        } else if (*operation == import_intent::kOperation) {
            finish_import(folder_, intent, result.told, changed_);
        }
    }

    void finish_registration(const Intent& intent, RecoveryResult& result) {
        namespace field = registration_intent;
        const std::string* path = intent.find(field::kPackage);
        const std::string* content = intent.find(field::kContent);
        const std::string* record = intent.find(field::kRecord);
        const auto position = intent.number(field::kPosition);
        const auto length = intent.number(field::kLength);
        // Everything later used as a path, size or position is checked first: a length of -1, for
        // example, would turn into a huge unsigned number in the slot below.
        if (!path || !content || !record || !position || !length || !records::is_program_file(*path) ||
            !path->starts_with(std::string(records::kClientsFolder) + "\\") ||
            content->size() != records::kPackageSize || record->size() != records::kClientRecord || *position < 1 ||
            *position > records::kMaxClients || *length < 0) {
            return;
        }
        const auto package = small_file(folder_, *path, content->size());
        if (!package) {
            return; // not there, or not what this registration was writing
        }
        if (*package != *content) {
            // A package holding only the first bytes of the content, or none, counts as cut short
            // and is removed; one with different bytes is left alone. Either way the base is not
            // touched.
            if (content->starts_with(*package)) {
                remove(*path, records::kClientsFolder); // cut short: it never became a package
            }
            return;
        }
        auto base = records::ClientBase::open(folder_);
        const records::FreeSlot slot{*position, static_cast<std::uint64_t>(*length)};
        const std::uint64_t now = base.length();
        // With R for the record size and L for the noted length: at L + R or more the place is
        // filled and must hold this very record; from L to L + R - 1 the record is written whole;
        // below L nothing is done. A repeated run finds its own record there and only tells of it
        // again.
        if (now >= slot.length + records::kClientRecord) {
            std::string stored(records::kClientRecord, '\0');
            base.read_block(slot.position, 1, stored.data());
            if (stored != *record) {
                return; // the base went on without it: not this registration's to change
            }
        } else {
            if (now < slot.length) {
                return; // the base is shorter than it was: not this registration's to change
            }
            // Missing, or cut short (the write covers what there is of it).
            base.append(slot, records::ClientRecord::from_bytes(record->data()));
            if (slot.length == 0) {
                changed_.insert("");
            }
        }
        result.told.push_back({.id = MessageId::RegistrationFinished, .path = *path});
    }

    void finish_order(const Intent& intent, RecoveryResult& result) {
        namespace field = order_intent;
        const auto level = intent.number(field::kLevel);
        const std::string* order_file = intent.find(field::kOrderFile);
        const std::string* temporary = intent.find(field::kTemporary);
        const std::string* text = intent.find(field::kText);
        const std::string* date = intent.find(field::kDate);
        const auto count = intent.number(field::kCount);
        // The count is the one after the order: the first order turns 0 into 1, the third 2 into
        // 3. The highest level is shut out because the order is for the level above, and the order
        // file's name must fit, level3.txt for level 2.
        if (!level || *level < records::kLowestLevel || *level >= records::kHighestLevel || !order_file ||
            *order_file != order_file_name(static_cast<int>(*level) + 1) || !temporary ||
            !records::own_name(*temporary) || temporary->find_first_of("\\/") != std::string::npos || !text || !date ||
            date->size() != 8 || !count || *count < 1 || *count > records::kUplineRecords) {
            return;
        }
        // A whole staged file means the rename is yet to come; without it, an order file holding
        // the same text shows that the rename was done, and just the stamp and the message remain.
        const bool staged = small_file(folder_, *temporary, text->size()) == *text;
        if (!staged && small_file(folder_, *order_file, text->size()) != *text) {
            return; // the new order file never became whole: the order did not happen
        }
        {
            auto level_file = records::LevelFile::open(folder_, static_cast<int>(*level), true);
            // Date and count are set to the values in the intent record, not increased, so
            // stamping again after an interruption gives the same result.
            level_file.write_order(records::read_double(date->data()), static_cast<std::int16_t>(*count));
            level_file.flush();
        }
        if (staged) {
            const auto kind = records::entry_kind(folder_, *order_file);
            if (kind && *kind != EntryKind::File) {
                throw FileError::refused(*order_file, records::FileAction::Write,
                                         *kind == EntryKind::Link ? records::Obstacle::Link
                                                                  : records::Obstacle::NotAFile);
            }
            records::rename_file(folder_, *temporary, *order_file);
            changed_.insert("");
        }
        result.told.push_back({.id = MessageId::OrderFinished, .path = *order_file});
    }

    // Told only when something was left to do: a restore undone in its own run leaves nothing.
    void finish_restore(const Intent& intent, RecoveryResult& result) {
        switch (settle_replacement(folder_, intent, changed_)) {
        case Settled::Finished:
            result.told.push_back({.id = MessageId::RestoreFinished});
            break;
        case Settled::Undone:
            result.told.push_back({.id = MessageId::RestoreUndone});
            break;
        case Settled::Nothing:
            break;
        }
        // The record goes once what it names is settled and made to last.
        for (const std::string& sub : changed_) {
            records::sync_folder(folder_, sub);
        }
    }

    const Folder& folder_;
    std::set<std::string> changed_;
    std::optional<RecoveredPlace> kept_;
};

} // namespace

RecoveryResult recover_folder(const Folder& folder) {
    RecoveryResult result;
    const FolderWork work;
    try {
        Recovery(folder).run(result);
    } catch (const FileError& error) {
        // What was told before the error stays in the result, since run fills it as it goes.
        result.failure = records::outcome_of(error);
    }
    return result;
}

} // namespace workflow
