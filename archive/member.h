// One file inside a ZIP archive, as the archive functions take and give it.
#pragma once

#include <cstdint>
#include <string>

namespace archive {

struct Member {
    std::string name;  // relative name inside the archive, "/" between folders
    std::string bytes; // the whole content
    // Modification time in seconds since 1970-01-01 UTC; 0 when unknown. ZIP keeps it in local time to two
    // seconds, so a time read back is the written one rounded down to an even second.
    std::int64_t modified = 0;
};

} // namespace archive
