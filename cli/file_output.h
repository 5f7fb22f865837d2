// Writing a file the member named, whole or not at all: the bytes go to "<name>.tmp~" beside it, flushed, and are
// renamed over it, so the file is always either as it was or as written.
#pragma once

#include "cli/paths.h"
#include "messages/outcome.h"
#include "records/file_system.h"

#include <string_view>

namespace cli {

// Done, or Failed naming the file (as the member typed it) and the system's reason; a failure leaves no
// temporary file behind.
messages::Outcome write_named_file(const NamedFile& file, std::string_view bytes);

// The message of a file-system failure on a named file, the file named as the member typed it.
messages::Message named_file_failure(const NamedFile& file, const records::FileError& error);

} // namespace cli
