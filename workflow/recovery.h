// Recovery at start-up, after the folders are made and before the scan: what a run that ended in the middle of an
// operation (killed, crashed, or cut off by a power cut) left behind is finished or undone, so that the folder is as
// if the operation had never started or as if it had completed, and the program's own temporary files go.
//
// Recovery acts only on the program's own names (records/intent.h): "~ladderwise-" files in the working folder, keys
// and clients. Anything else is the member's, whatever its name ends with (earlier versions of the program named
// their temporary files "<file>.tmp~", ".new~" and ".old~"; the check reports such names, and the repair moves them
// into recovered). It never moves or removes a file that it did not start writing: a package without a base
// record, for one, may be the member's own doing and still counts as a sale. Nothing in a folder reached through a
// link is touched. In a clean folder it reads three listings and writes nothing.
//
// An intent record that is whole and whose operation got past its point of no return (everything it was to write
// on the disk whole under a temporary name or in place) is finished; any other is undone:
//   a registration: its package whole, the base record is appended where it is missing; a package cut short is
//     removed (its bytes are a beginning of what the registration was writing);
//   an order: its new order file whole, records 8 and 9 are stamped and the file renamed into place;
//   a restore: finished or undone by the names its record lists (workflow/restoring.h).
// Then the program's temporary files that no record accounts for are removed.
#pragma once

#include "messages/outcome.h"
#include "records/file_system.h"

#include <vector>

namespace workflow {

struct RecoveryResult {
    // What the member is told: each operation finished here (a registration names its package, an order its file),
    // so that a registration that did complete is shown once.
    std::vector<messages::Message> told;
    messages::Outcome failure; // Failed when a call failed; what was not recovered is tried again next start
};

RecoveryResult recover_folder(const records::Folder& folder);

} // namespace workflow
