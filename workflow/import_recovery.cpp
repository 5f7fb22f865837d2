#include "workflow/import_recovery.h"

#include "workflow/import_intent.h"

#include "records/client_base.h"
#include "records/file_names.h"
#include "records/file_replacement.h"
#include "records/level_file.h"

#include <optional>

namespace workflow {

using messages::MessageId;
using records::EntryKind;
using records::Folder;

namespace {

// The bytes of an ordinary file when it holds at most limit of them; nothing otherwise.
std::optional<std::string> small_file(const Folder& folder, const std::string& path, std::size_t limit) {
    if (records::entry_kind(folder, path) != EntryKind::File) {
        return std::nullopt;
    }
    return records::read_bounded(folder, path, limit);
}

struct Read {
    int level = 0;
    records::FreeSlot slot;
    ImportPlanFile plan;
};

std::optional<Read> read_intent_and_plan(const Folder& folder, const records::Intent& intent) {
    namespace field = import_intent;
    const std::string* plan_name = intent.find(field::kPlan);
    const std::string* check = intent.find(field::kPlanCheck);
    const auto size = intent.number(field::kPlanSize);
    const auto level = intent.number(field::kLevel);
    const auto position = intent.number(field::kPosition);
    const auto length = intent.number(field::kLength);
    if (!plan_name || !records::own_name(*plan_name) || plan_name->find_first_of("\\/") != std::string::npos ||
        !check || !size || *size < 0 || !level || *level < records::kLowestLevel || *level > records::kHighestLevel ||
        !position || *position < 1 || *position > records::kMaxClients || !length || *length < 0) {
        return std::nullopt;
    }
    const auto bytes =
        small_file(folder, std::string(records::kClientsFolder) + "\\" + *plan_name, static_cast<std::size_t>(*size));
    if (!bytes || bytes->size() != static_cast<std::size_t>(*size) || plan_check(*bytes) != *check) {
        return std::nullopt;
    }
    auto plan = decode_plan_file(*bytes);
    if (!plan || *position + static_cast<std::int64_t>(plan->entries.size()) - 1 > records::kMaxClients) {
        return std::nullopt;
    }
    return Read{static_cast<int>(*level), {*position, static_cast<std::uint64_t>(*length)}, std::move(*plan)};
}

} // namespace

void finish_import(const Folder& folder, const records::Intent& intent, std::vector<messages::Message>& told,
                   std::set<std::string>& changed) {
    const auto read = read_intent_and_plan(folder, intent);
    if (!read) {
        return;
    }
    const auto& entries = read->plan.entries;
    // Which packages are whole: the prefix the import got to, then whatever else of it there is.
    std::size_t prefix = 0;
    std::vector<std::string> partial; // the import's packages beyond the prefix, to be removed
    bool gap = false;
    for (const ImportEntry& entry : entries) {
        const std::string path = records::package_path(read->level, entry.package);
        const std::string expected = records::package_bytes(entry.record.card, read->plan.chain);
        const auto bytes = small_file(folder, path, expected.size());
        const bool whole = bytes && *bytes == expected;
        if (whole && !gap) {
            ++prefix;
            continue;
        }
        gap = true;
        if (bytes && expected.starts_with(*bytes)) {
            partial.push_back(path);
        }
    }

    if (prefix > 0) {
        const records::FreeSlot& slot = read->slot;
        const bool base_there = records::exists_any(folder, records::kClientBasePath);
        if (!base_there && slot.length > 0) {
            return; // the base the import appended to is gone: not the import's to make again
        }
        auto base = records::ClientBase::open(folder);
        std::string block(prefix * records::kClientRecord, '\0');
        for (std::size_t i = 0; i < prefix; ++i) {
            entries[i].record.to_bytes(block.data() + i * records::kClientRecord);
        }
        const std::uint64_t start = records::RecordFile::offset(slot.position, records::kClientRecord);
        const std::uint64_t now = base.length();
        if (now < slot.length) {
            return; // the base is shorter than it was: not the import's to change
        }
        // What of the records is there already, as far as the base reaches past the import's start.
        std::string there;
        if (now > std::max(start, slot.length)) {
            const std::uint64_t from = start;
            const auto count = static_cast<std::int64_t>(
                (std::min<std::uint64_t>(now, start + block.size()) - from + records::kClientRecord - 1) /
                records::kClientRecord);
            there.resize(static_cast<std::size_t>(count) * records::kClientRecord);
            base.read_block(slot.position, count, there.data());
            there.resize(static_cast<std::size_t>(std::min<std::uint64_t>(now, start + block.size()) - from));
        }
        if (!block.starts_with(there)) {
            return; // other records where the import's go: the base went on without it
        }
        if (there.size() < block.size()) {
            std::vector<records::ClientRecord> records;
            for (std::size_t i = 0; i < prefix; ++i) {
                records.push_back(entries[i].record);
            }
            base.append_all(slot, records);
            if (!base_there) {
                changed.insert("");
            }
        }
    }
    for (const std::string& path : partial) {
        records::remove_file(folder, path);
        changed.insert(records::kClientsFolder);
    }
    if (prefix == entries.size()) {
        told.push_back({.id = MessageId::ImportFinished, .number = static_cast<std::int64_t>(prefix)});
    } else if (prefix > 0) {
        told.push_back({.id = MessageId::ImportFinishedPart,
                        .number = static_cast<std::int64_t>(prefix),
                        .entry = std::to_string(entries.size())});
    } else {
        told.push_back({.id = MessageId::ImportNotDone});
    }
}

} // namespace workflow
