// The clients that list and export cover: the whole records of the client base in stored order, of one level or
// all, those matching the search text of the client search window. Reads the base without opening it for writing
// and without making it when it is missing (then there are no clients).
#pragma once

#include "catalogue/catalogue.h"
#include "cli/command.h"
#include "exchange/client_rows.h"

#include <optional>
#include <string>

namespace cli {

// The rows; or nothing, with the failure told. A record whose level is not one of the seven is left out, and
// how many were is told.
std::optional<exchange::ClientRows> select_clients(Context& context, std::optional<int> level,
                                                   const std::string& match);

// The rows as a table for people: a header, then one line per client, columns aligned, Other's line breaks as
// " / ". The header is in the command line's language. Not for scripts: they take csv, vcard or json.
std::string client_table(const std::vector<exchange::ClientRow>& rows, catalogue::Language language);

} // namespace cli
