#include "workflow/import_batch.h"

#include "workflow/import_intent.h"

#include "records/file_replacement.h"
#include "records/intent.h"

#include <span>

namespace workflow {

using records::FileError;
using records::Folder;

namespace {

// The plan file and the intent record naming it, written and flushed; the caller syncs clients later.
struct Staged {
    std::string plan;   // clients\~ladderwise-<hex>.import
    std::string intent; // clients\~ladderwise-<hex>.intent
};

Staged stage(const Folder& folder, int level, const records::Chain& chain, const records::FreeSlot& slot,
             const std::vector<BatchEntry>& entries) {
    namespace field = import_intent;
    ImportPlanFile plan{.chain = chain, .entries = {}};
    plan.entries.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ImportEntry& entry = plan.entries.emplace_back(ImportEntry{entries[i].number, entries[i].record});
        entry.record.number = static_cast<std::int16_t>(slot.position + static_cast<std::int64_t>(i));
    }
    const std::string bytes = encode_plan_file(plan);
    Staged staged;
    {
        records::File file = records::File::create_temporary(folder, records::kClientsFolder, field::kPlanSuffix);
        staged.plan = file.path();
        try {
            file.write_at(0, bytes.data(), bytes.size());
            file.flush();
        } catch (const FileError&) {
            { records::File closing = std::move(file); } // closed before the remove, which Windows needs
            records::best_effort([&] { records::remove_file(folder, staged.plan); });
            throw;
        }
    }
    records::Intent intent;
    intent.fields[records::kOperationField] = field::kOperation;
    intent.fields[field::kPlan] = staged.plan.substr(std::string(records::kClientsFolder).size() + 1);
    intent.set_number(field::kPlanSize, static_cast<std::int64_t>(bytes.size()));
    intent.fields[field::kPlanCheck] = plan_check(bytes);
    intent.set_number(field::kLevel, level);
    intent.set_number(field::kPosition, slot.position);
    intent.set_number(field::kLength, static_cast<std::int64_t>(slot.length));
    try {
        staged.intent = records::write_intent(folder, records::kClientsFolder, intent);
    } catch (const FileError&) {
        records::best_effort([&] { records::remove_file(folder, staged.plan); });
        throw;
    }
    return staged;
}

} // namespace

BatchResult write_batch(const Folder& folder, int level, const records::Chain& chain, const records::FreeSlot& slot,
                        bool base_exists, const std::vector<BatchEntry>& entries,
                        const std::function<bool(std::size_t written)>& progress) {
    BatchResult result;
    if (entries.empty()) {
        return result;
    }
    Staged staged;
    try {
        staged = stage(folder, level, chain, slot, entries);
    } catch (const FileError& error) {
        // The member asked for the packages; the first step of writing them failed.
        result.error = error.told_as(entries.front().path);
        result.at_package = true;
        return result;
    }
    const auto remove_staged = [&] {
        records::best_effort([&] { records::remove_file(folder, staged.intent); });
        records::best_effort([&] { records::remove_file(folder, staged.plan); });
    };

    std::size_t written = 0;
    for (; written < entries.size(); ++written) {
        try {
            records::write_package(folder, entries[written].path,
                                   records::package_bytes(entries[written].record.card, chain));
        } catch (const FileError& error) {
            result.error = error;
            result.at_package = true;
            break;
        }
        if (progress && !progress(written + 1) && written + 1 < entries.size()) {
            result.stopped = true;
            ++written;
            break;
        }
    }

    // The whole packages written, registered; a failure from here on undoes the batch, first package first, so that
    // a run ended while undoing leaves no prefix to finish.
    std::optional<records::ClientBase> base;
    bool appended = false;
    try {
        if (written > 0) {
            records::sync_folder(folder, records::kClientsFolder);
            std::vector<records::ClientRecord> records;
            records.reserve(written);
            for (std::size_t i = 0; i < written; ++i) {
                records.push_back(entries[i].record);
            }
            base.emplace(records::ClientBase::open(folder));
            base->append_all(slot, records);
            appended = true;
            if (!base_exists) {
                records::sync_folder(folder, ""); // base.lvk is new: its name must last too
            }
        }
    } catch (const FileError& error) {
        if (appended) {
            records::best_effort([&] { base->take_back(slot); });
        }
        for (std::size_t i = 0; i < written; ++i) {
            records::best_effort([&] { records::remove_file(folder, entries[i].path); });
        }
        remove_staged();
        result.registered = 0;
        result.error = error;
        result.at_package = false;
        result.stopped = false;
        return result;
    }
    // Done either way: records left behind make the next start say once more that the import was finished.
    remove_staged();
    result.registered = written;
    return result;
}

} // namespace workflow
