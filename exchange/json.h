// JSON of the clients: an array of objects with the keys level (a number), name, email1, email2, icq, wmid, other
// and package (strings), one object per line; control characters escaped as \u00XX, other text kept as UTF-8.
#pragma once

#include "exchange/client_rows.h"

#include <string>
#include <vector>

namespace exchange {

std::string write_json(const std::vector<ClientRow>& rows);

} // namespace exchange
