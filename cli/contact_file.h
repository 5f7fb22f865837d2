// Reading a contact file the member names for an import, through the reader the windows use (exchange/contact_file.h),
// with the detector of undeclared character sets where the build has one.
#pragma once

#include "cli/command.h"
#include "exchange/contact_file.h"

#include <optional>
#include <string>

namespace cli {

// The file as read; or nothing, with the reason told naming the file.
std::optional<exchange::ContactFile> read_contact_file(Context& context, const std::string& path,
                                                       exchange::ReadOptions options);

} // namespace cli
