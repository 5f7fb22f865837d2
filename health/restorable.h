// What a restore asks of a backup's files before it puts any of them in place: that they make a sound working
// folder, by the check's own rules (check.h) wherever the archive holds a file, and whole as a set: every base
// record's package in it, and a base wherever there are packages. A backup of a folder with a problem the member
// may still decide about (a package without a record, a card that differs) is restored as it is.
#pragma once

#include "health/problem.h"

#include <string>
#include <utility>
#include <vector>

namespace health {

struct ArchivedFile {
    std::string path; // the program's form: "keys\key1.lvk"
    const std::string* bytes = nullptr;
};

// What is wrong with the files, each problem naming its file; empty when they can be restored.
std::vector<Problem> check_restorable(const std::vector<ArchivedFile>& files);

} // namespace health
