// Editing the own card: the texts the editing starts from, and saving the edited card into every held level file.
#pragma once

#include "workflow/session.h"

#include "messages/outcome.h"
#include "records/contact_card.h"
#include "records/file_system.h"

namespace workflow {

struct EditorStart {
    records::CardTexts texts; // the own card's fields trimmed
    bool name_enabled = true; // false once clients\key1_1.lvk is present (the name then stays as it is), unless
                              // the own card has no name at all
    messages::Outcome failure;
};

EditorStart open_own_contacts(const records::Folder& folder, const Session& session);

// typed: the six texts in field order. Done means saved; Refused and Failed leave the own card and every level file
// as they were: files already written are put back. A level file that is a link refuses the save.
//
// No intent record is needed: the files are written in ascending order, so the file the start-up refresh takes
// the card from (level file 1, or without it the highest held one, which the scan reads) is the first written or
// the last; whatever ends a run halfway, the next start's refresh makes every level file hold the old card or
// every one the new.
messages::Outcome save_own_contacts(const records::Folder& folder, Session& session, const records::CardTexts& typed);

} // namespace workflow
