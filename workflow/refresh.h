// The refresh: re-reads the own card from level file 1 and writes it into record 3 of every held level file.
#pragma once

#include "workflow/session.h"

#include "messages/outcome.h"
#include "records/contact_card.h"
#include "records/file_system.h"

#include <map>
#include <optional>
#include <vector>

namespace workflow {

struct RefreshResult {
    bool ran = false;          // false at working level 0: nothing read, written or shown
    records::CardTexts shown;  // the own card's six fields trimmed, as they are shown
    messages::Outcome failure; // Failed when a level file could not be read or written
    // What the member is told once in a run, however often the refresh meets it again (the caller keeps what it
    // has told): a damaged level file written anew, a damaged one nothing could repair, a level file that is a link
    // and so is read but never written.
    std::vector<messages::Message> notices;
};

// Never creates a level file. A level file whose record 3 already holds the card whole is not written again.
//
// The master copy is level file 1's record 3 when that holds a card (LevelFile::holds_card). A level file too
// short for that, or holding zeros there, is damaged: it never supplies the own card. With level file 1 damaged,
// the card comes from the highest held level file that holds one, and is written back into level file 1, which
// repairs it; with none to take it from, nothing is written. Without level file 1 the own card is the one the
// start-up scan (or the editor) gave. A level file that is a link is left as it is and told of.
RefreshResult refresh(const records::Folder& folder, Session& session);

// Which held level file's record 3 is the member's card, from whether each held level file holds a card there
// (whole, and records::is_card): level file 1 when it does, else the highest that does; nothing when none does. The
// refresh takes its card from there (but without level file 1 keeps the card the start-up scan or the editor gave it),
// and the folder's check judges every other level file's record 3 against it.
std::optional<int> master_level(const std::map<int, bool>& holds_card);

} // namespace workflow
