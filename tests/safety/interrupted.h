// What the tables of interrupted operations share: every operation that changes a working folder's files, the
// safety tools' restore and an import included, each from a sound folder; a child process that runs one of them and
// is killed at a given call of the file layer; and the checks of a folder after whatever came next (the start's
// recovery, a check and a repair, the window's start): as before or as after the operation, whole.
#pragma once

#include "tests/workflow/crash_support.h"

#include <functional>
#include <vector>

namespace interrupted {

using crash_testing::Operation;
using crash_testing::Snapshot;
using testing_support::TempFolder;

// A restore from a backup of another state of the folder: the operation of the safety tools beside the core's own
// writing ones (crash_support.h, the imports among them), whose tables live there.
const std::vector<Operation>& tool_operations();
// Both lists.
const std::vector<Operation>& every_operation();

struct Trial {
    const Operation* operation = nullptr;
    Snapshot before, done; // the folder before the operation, and after it ran whole
    int calls = 0;         // the calls of the file layer it makes
};

// Whether an operation's whole intent record lies in the folder: what a kill left to settle.
bool holds_intent(const TempFolder& t);

// What is wrong with the folder after whatever came next (crash_testing::inconsistencies): as before or as after
// the operation, or after a whole prefix of an import, whole.
std::vector<std::string> inconsistencies(const TempFolder& t, const Trial& trial);

// Runs the operation once whole in a fresh folder, counting its calls.
Trial measure(const Operation& operation);

// A fresh folder as the operation starts from, then the operation killed at call k in a child process. False when
// the child was not killed there (the call was never reached).
bool kill_at(const Operation& operation, int k, TempFolder& t);

// The first call (or, with Last, the last) at which a kill leaves the operation's intent record in the folder: a run
// cut off half way, which the next opening settles. 0 when there is none.
enum class Which { First, Last };
int kill_leaving_intent(const Operation& operation, const Trial& trial, Which which);

} // namespace interrupted
