// What the kill table and the power-cut table share: the writing operations, each from a folder whose base records
// and packages match one for one; the program's start-up as the next run makes it; and the checks of a folder
// after it: as before the operation or as after it (or, for an import, as after a whole prefix of it), base and
// packages one for one, every order file agreeing with records 8 and 9 of its level file, record 3 the same in every
// held level file, no temporary file.
#pragma once

#include "messages/message.h"
#include "records/file_system.h"
#include "tests/support/temp_folder.h"
#include "workflow/session.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace crash_testing {

using testing_support::TempFolder;
using Snapshot = std::map<std::string, std::string>;

struct Operation {
    const char* name;
    std::function<void(TempFolder&, workflow::Session&)> prepare;
    std::function<void(TempFolder&, workflow::Session&)> run;
    // An import: the same operation with only its first `count` contacts, whose folder is a whole prefix of it.
    std::function<void(TempFolder&, workflow::Session&, std::size_t count)> run_prefix = {};
};

const std::vector<Operation>& writing_operations();

// The start-up of the next run, as far as it touches files: the folders, the recovery, the scan and the refresh.
// Returns what the member is told of operations it finished.
std::vector<messages::Message> start_up(const records::Folder& folder);

// The folder's files and folders, the lock file left out.
Snapshot files_of(const TempFolder& t);

// The operation run once with the file layer's journal recording: the folder before and after it, and the changes
// it made in order, from which the folder a power cut leaves after each one is rebuilt (durable_state.h).
struct RecordedRun {
    Snapshot before, done;
    std::vector<records::journal::Step> steps;
    std::filesystem::path root; // where the run's folder was, which the steps name
};
RecordedRun record_run(const Operation& operation);

// The folder of an operation's whole prefix of `count` contacts, for an import; nothing for any other.
std::optional<Snapshot> prefix_folder(const Operation& operation, std::size_t count);

// Which whole prefix of the operation the folder is, by the base records it holds beyond those before; nothing
// when it is none (or the operation has none).
std::optional<std::size_t> prefix_of(const Operation& operation, const Snapshot& before, const Snapshot& now);

// What is wrong with the folder after the start-up; empty when nothing is.
std::vector<std::string> inconsistencies(const TempFolder& t, const Snapshot& before, const Snapshot& done,
                                         const Operation& operation);

// The operation's name as a test parameter's name.
std::string test_name(const char* name);

} // namespace crash_testing
