// Editing the own card: the texts the editing starts from, and saving the edited card into every held level file.
#pragma once

#include "workflow/session.h"

#include "messages/outcome.h"
#include "records/contact_card.h"
#include "records/file_system.h"

namespace workflow {

struct EditorStart {
    records::CardTexts texts; // the own card's fields trimmed
    bool name_enabled = true; // false once clients\key1_1.lvk is present: the name then stays as it is
    messages::Outcome failure;
};

EditorStart open_own_contacts(const records::Folder& folder, const Session& session);

// typed: the six texts in field order. Done means saved; Refused and Failed leave the own card and every level file
// as they were: files already written are put back.
messages::Outcome save_own_contacts(const records::Folder& folder, Session& session, const records::CardTexts& typed);

} // namespace workflow
