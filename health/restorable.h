// What a restore asks of a backup's files before it puts any of them in place: that no file is damaged, by the
// check's own rules (check.h) wherever the archive holds a file: level files that hold the member's card, packages
// of 1064 bytes, a base of whole records, no more of them than a base may hold, each with its Number, Level and
// PackagePath right. Damaged files are refused. What the folder's check would then report of the files as a set
// (a base record whose package is not in the archive, packages without a base or without a record) is told
// before the restore, not refused: a folder with such a problem is the member's to decide about, and its backups,
// the restore's own safety backups among them, must stay restorable.
#pragma once

#include "health/problem.h"

#include <string>
#include <vector>

namespace health {

struct ArchivedFile {
    std::string path; // the program's form: "keys\key1.lvk"
    const std::string* bytes = nullptr;
};

struct RestorableReport {
    std::vector<Problem> damaged; // the restore is refused when any file is
    std::vector<Problem> found;   // what the check will find once the files are in place
};

RestorableReport check_restorable(const std::vector<ArchivedFile>& files);

} // namespace health
