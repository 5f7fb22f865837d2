// Whether an entry name of an archive is safe to turn into a path below a folder, on any system.
#pragma once

#include <string_view>

namespace archive {

// A safe name is relative, uses "/" only, and has no empty, "." or ".." part (a folder entry's name ends in "/");
// it holds no "\", no ":" (drive letters, alternate streams) and no control characters.
bool is_safe_entry_name(std::string_view name);

} // namespace archive
