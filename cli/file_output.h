// Writing a file the member named through the one door of whole files (records/file_replacement.h): the file is
// always either as it was or as written, and what a killed write left beside it goes at the next write.
#pragma once

#include "cli/paths.h"
#include "messages/outcome.h"

#include <string_view>

namespace cli {

// Done, or Failed (Refused for a target that is a link, a device, a pipe) naming the file as the member typed it
// and the system's reason; a failure leaves no temporary file behind.
// working: the working folder, none of whose own files is replaced (Refused).
messages::Outcome write_named_file(const NamedFile& file, std::string_view bytes, const records::Folder& working);

} // namespace cli
