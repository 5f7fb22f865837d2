// The letter that sends a client the key: to the client's first e-mail address, else the second; the client
// template filled with the client's name and level, the key's file name and the member's name; the package file
// attached by its full path. Both faces make it here, from the client's record as the client base holds it.
#pragma once

#include "mail/letter.h"

#include "messages/outcome.h"
#include "records/folder.h"
#include "tools/client_queries.h"
#include "tools/client_search.h"

#include <optional>
#include <string>
#include <string_view>

namespace mail {

struct ClientLetter {
    Letter letter;
    std::string package; // the package in the program's form, "clients\key2_5.lvk"
};

// Refused with PackageMissing when the record's package is not in the folder, with ClientNoEmail when the client
// has no address (the value then still names the package and its full path, for the member to send by hand);
// Failed when the folder could not be looked at. my_name: the member's own name, UTF-8.
messages::Result<ClientLetter> client_letter(const records::Folder& folder, const tools::ClientDetails& client,
                                             const LetterTemplate& words, std::string_view my_name);

// A row of the search index as a client's record, as the windows show it.
tools::ClientDetails client_of_row(const tools::ClientIndex& index, std::int32_t row);
// The client of that name (UTF-8, as the windows show names: spaces trimmed), the last in the base as the client
// base browser finds it; nothing when none.
std::optional<tools::ClientDetails> find_client(const tools::ClientIndex& index, std::string_view name);

// The package a record names: its stored PackagePath completed where the 20-character field cut it.
std::string package_of_record(const tools::ClientDetails& client);

} // namespace mail
