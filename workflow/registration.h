// Registering a client at the working level: checks, the client base record and the client package.
#pragma once

#include "workflow/session.h"

#include "messages/outcome.h"
#include "records/client_base.h"
#include "records/contact_card.h"
#include "records/file_system.h"

namespace workflow {

// typed: the six client entry texts in field order, exactly as typed.
// Done carries the completion message; the caller then runs the refresh.
// The package is created first (as a new file) and the base record appended after it, so a failure leaves
// base.lvk and clients as they were.
messages::Outcome register_client(const records::Folder& folder, const Session& session,
                                  const records::CardTexts& typed);

// True when a stored name, trimmed of spaces, equals the typed name exactly.
bool name_taken(const records::ClientBase& base, const records::StoredText& typed_name);

} // namespace workflow
