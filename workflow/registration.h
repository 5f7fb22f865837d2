// Registering a client at the working level: checks, the client package and the client base record.
#pragma once

#include "workflow/session.h"

#include "messages/outcome.h"
#include "records/client_base.h"
#include "records/contact_card.h"
#include "records/file_system.h"

namespace workflow {

// typed: the six client entry texts in field order, exactly as typed. outside_rule: the texts as the member gave
// them broke the character rule before their windows-1251 form was made (a character windows-1251 lacks, which
// that form holds as a "?"), as workflow::typed_contact tells; it is refused as the rule refuses. Refused first
// for an empty name, then for the rule. Done carries the completion message; the caller then runs the refresh.
//
// The package is created first (as a new file) and the base record appended after it, so that a failure leaves
// base.lvk and clients as they were. Before the package, an intent record in clients names both (recovery.h), and
// one sync of clients makes the record and the whole package last together before the base record is appended:
// whatever ends the run, the next start finds the package and its record one for one, or neither.
messages::Outcome register_client(const records::Folder& folder, const Session& session,
                                  const records::CardTexts& typed, bool outside_rule = false);

// True when a stored name, trimmed of spaces, equals the typed name exactly.
bool name_taken(const records::ClientBase& base, const records::StoredText& typed_name);

// The fields of a registration's intent record, which recovery.cpp reads back.
namespace registration_intent {
inline constexpr const char* kOperation = "register";
inline constexpr const char* kPackage = "package";   // the package's path
inline constexpr const char* kContent = "content";   // its 1064 bytes
inline constexpr const char* kRecord = "record";     // the 176 bytes of the base record, Number set
inline constexpr const char* kPosition = "position"; // the record's position
inline constexpr const char* kLength = "length";     // the base's length before the record
} // namespace registration_intent

} // namespace workflow
