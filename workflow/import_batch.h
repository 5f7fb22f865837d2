// The registrations of an import written as one operation, with every guarantee a single registration has
// (registration.h) and the syncs paid once: the plan file and the intent record in clients (import_intent.h), then
// each package created as a new file, written and flushed, then one sync of clients, which makes the intent, the
// plan and every package last together; then the base records appended in one write, flushed once, and the working
// folder synced when base.lvk is new; the intent and the plan go last. Whatever ends the run, the next start finds
// the packages of a whole prefix of the import with their records, the rest of them neither (import_recovery.h).
#pragma once

#include "records/client_base.h"
#include "records/file_system.h"
#include "records/level_file.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace workflow {

struct BatchEntry {
    long long number = 0; // of the package
    std::string path;     // clients\key<L>_<M>.lvk
    records::ClientRecord record;
};

struct BatchResult {
    std::size_t registered = 0;              // the entries, from the first, whose package and record are written
    std::optional<records::FileError> error; // the failure that cut the batch short or undid it
    // The failure hit the package of entry `registered`, and the ones before it are registered; otherwise it
    // undid the whole batch (registered is 0) and concerns the base or a folder.
    bool at_package = false;
    bool stopped = false; // progress asked to stop
};

// slot: where the first record goes; base_exists: whether base.lvk was there when it was worked out. progress is
// told after each package how many are written, and stops the batch when it returns false. The caller holds the
// folder guard.
BatchResult write_batch(const records::Folder& folder, int level, const records::Chain& chain,
                        const records::FreeSlot& slot, bool base_exists, const std::vector<BatchEntry>& entries,
                        const std::function<bool(std::size_t written)>& progress);

} // namespace workflow
