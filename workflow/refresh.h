// The refresh: re-reads the own card from level file 1 and writes it into record 3 of every held level file.
#pragma once

#include "workflow/outcome.h"
#include "workflow/session.h"

#include "records/contact_card.h"

namespace workflow {

struct RefreshResult {
    bool ran = false;         // false at working level 0: nothing read, written or shown
    records::CardTexts shown; // the own card's six fields trimmed, for the own-card boxes
    Outcome failure;          // Failed when a level file could not be read or written
};

// Never creates a level file. A level file whose record 3 already holds the card is not written again.
RefreshResult refresh(const records::Folder& folder, Session& session);

// Writes the card into record 3 of one held level file, unless that record already holds it whole.
void write_own_card(const records::Folder& folder, int level, const records::ContactCard& card);

} // namespace workflow
