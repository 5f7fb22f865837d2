// The recovery of an import an ended run left (import_batch.h), called by recovery.cpp for an intent record of
// operation "import". The plan file the record names must be whole (its size and check sum as the record says);
// the import's packages are those of the plan whose bytes are exactly what the plan makes of them. The longest run
// of whole packages from the first is the prefix the import got to: its records are appended where the base does
// not hold them yet, and every other package of the plan that is whole or cut short is removed, since the import
// was writing it and never registered it. A base that is shorter than the import found it, or holds other records
// where the import's go, went on without it: nothing is changed then. The member is told how many of how many
// contacts were registered, or that none was.
#pragma once

#include "workflow/import_intent.h"

#include "messages/message.h"
#include "records/file_system.h"
#include "records/intent.h"

#include <set>
#include <string>
#include <vector>

namespace workflow {

// changed: the folders whose names this changed (to be synced), "" for the working folder itself.
void finish_import(const records::Folder& folder, const records::Intent& intent, std::vector<messages::Message>& told,
                   std::set<std::string>& changed);

} // namespace workflow
