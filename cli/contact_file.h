// Reading a contact file the member names for an import, through the reader the windows use (exchange/contact_file.h).
#pragma once

#include "cli/command.h"
#include "workflow/import.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The file's contacts; or nothing, with the reason told naming the file.
std::optional<std::vector<workflow::ImportContact>> read_contact_file(Context& context, const std::string& path);

} // namespace cli
