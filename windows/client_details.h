// The details of one client in the eight labelled lines the client base browser shows, for any window that shows a
// client of the base.
#pragma once

#include "tools/client_queries.h"
#include "tools/client_search.h"

#include <QString>

namespace windows {

// The stored values under their labels, a line each, no line break after the last.
QString client_details_text(const tools::ClientDetails& details);

// The same for a row of a search index.
tools::ClientDetails details_of(const tools::ClientIndex& index, std::int32_t row);

} // namespace windows
