// The table of damaged folders: the healthy folder of folder_fixture.h with one damage each, and every problem a
// check must find in it, exactly. The check and the repair tests both walk it.
#pragma once

#include "health/problem.h"
#include "tests/health/folder_fixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable failures: a problem as the command line shows it, with its fix.
namespace health {
void PrintTo(const Problem& problem, std::ostream* out);
}

namespace health_testing {

struct DamagedFolder {
    std::string name;
    std::function<void(const TempFolder&)> damage;
    std::vector<health::Problem> problems;
    bool links = false; // made with symbolic links, which the Windows build's tests leave out
};

const std::vector<DamagedFolder>& damaged_folders();

} // namespace health_testing
