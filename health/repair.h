// The repair of a working folder: what a check finds and can be fixed without losing anything. Nothing is ever
// deleted and a whole package is never moved (it is a sale):
// - names like temporary files that are not the program's, links named like packages and entries in the way of a
//   package number go into recovered (recovered.h);
// - the client base's trailing fragment is cut off into recovered\base-tail-<time>.bin;
// - record 3 of a level file is brought into line as the refresh does, after a copy of the file went into
//   recovered;
// - a base record for a whole package that no record names is added only when confirm says yes.
// Every action is listed, and a check after the repair shows what is left: only what needs the member's decision.
//
// Whoever calls it has opened the folder as every writer does (workflow/opening.h: its lock held, what an ended run
// left finished or undone first, so that no operation's own files are taken for something in the way) and lets no
// other operation of the process write meanwhile.
#pragma once

#include "health/check.h"

#include <functional>
#include <vector>

namespace health {

struct RepairReport {
    CheckReport before;
    std::vector<messages::Message> actions; // every change made, and every fix left undone with its reason
    // Failed: a file-system call failed; the repair stopped there, with every file as before or after its step.
    messages::Outcome failure;
    CheckReport after; // the check after the repair
    bool succeeded() const { return before.checked() && !failure.went_wrong(); }
};

// Asked once for each problem whose fix needs the member's word (Fix::AddRecord).
using Confirm = std::function<bool(const Problem& problem)>;

// now: the local date and time as a day number, for the names in recovered and the checks' today.
RepairReport repair_folder(const records::Folder& folder, double now, const Confirm& confirm);

} // namespace health
