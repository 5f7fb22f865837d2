// Start-up of the program: the folders keys and clients, and the scan for held levels.
#pragma once

#include "workflow/session.h"

#include "messages/outcome.h"
#include "records/file_system.h"

#include <vector>

namespace workflow {

// Creates keys, then clients, where nothing of that name exists (a folder or an ordinary file both count), and syncs
// the working folder when it made one. On a failure a folder created by this call is removed again.
messages::Outcome create_folders(const records::Folder& folder);

struct ScanResult {
    std::vector<int> loaded;   // the held levels in ascending order, the last one the working level
    messages::Outcome failure; // the first failure; a level whose file could not be read still counts as held
};

// For N = 1..7: a held level becomes the working level and its record 3 the own card, when it holds a whole card
// (a damaged level file holds the level but gives no card). A failed lookup skips its level, a failed read keeps
// the level; the scan carries on either way.
ScanResult startup_scan(const records::Folder& folder, Session& session);

// Loads one held level as the scan does: it becomes the working level, and its record 3 the own card when that
// holds a whole card. Done, or the failure to read the level file told (the level is then the working level all
// the same, as in the scan).
messages::Outcome load_level(const records::Folder& folder, Session& session, int level);

// Done with the message that base.lvk is damaged when it is longer than the most records a base can number (only
// those are read, everywhere); Nothing otherwise. Start-up tells it once.
messages::Outcome check_client_base(const records::Folder& folder);

} // namespace workflow
