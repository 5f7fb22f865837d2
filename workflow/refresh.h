// The refresh: re-reads the own card from level file 1 and writes it into record 3 of every held level file.
#pragma once

#include "workflow/session.h"

#include "messages/outcome.h"
#include "records/contact_card.h"
#include "records/file_system.h"

namespace workflow {

struct RefreshResult {
    bool ran = false;          // false at working level 0: nothing read, written or shown
    records::CardTexts shown;  // the own card's six fields trimmed, as they are shown
    messages::Outcome failure; // Failed when a level file could not be read or written
};

// Never creates a level file. A level file whose record 3 already holds the card whole is not written again.
RefreshResult refresh(const records::Folder& folder, Session& session);

} // namespace workflow
