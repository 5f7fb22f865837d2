// Start-up of the program after the splash: the folders keys and clients, and the scan for held levels.
#pragma once

#include "workflow/outcome.h"
#include "workflow/session.h"

#include <string>
#include <vector>

namespace workflow {

// Creates keys, then clients, where nothing of that name exists (a folder or an ordinary file both count).
// On a failure a folder created by this call is removed again.
Outcome create_folders(const records::Folder& folder);

struct ScanResult {
    std::vector<int> loaded; // the held levels in ascending order; each enables its button
    std::string level_info;  // captions of the last level loaded; empty when none is held
    std::string level_info2;
    Outcome failure; // Failed when a level file could not be read; the scan still enables its level
};

// For N = 1..7: a held level becomes the working level and its record 3 the own card.
ScanResult startup_scan(const records::Folder& folder, Session& session);

} // namespace workflow
