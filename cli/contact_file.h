// Reading a contact file the member names for an import: at most the bytes the readers take (one more, so that
// they refuse a larger file), then CSV or vCard by content.
#pragma once

#include "cli/command.h"
#include "workflow/import.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// vCard when the first line that is not blank begins with BEGIN:VCARD (any case), after a byte-order mark.
bool looks_like_vcard(std::string_view bytes);

// The file's contacts; or nothing, with the reason told naming the file.
std::optional<std::vector<workflow::ImportContact>> read_contact_file(Context& context, const std::string& path);

} // namespace cli
