// Everything a folder of the working folder holds, of every kind, as the check surveys it.
// The listing goes through the file layer's failure seam like any of its calls.
#pragma once

#include "records/file_system.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace health {

using records::Entry;
using records::EntryKind;

// The entries directly in a folder ("." for the working folder itself), sorted by name; a missing folder (or a
// file where the folder should be) lists nothing. Unlike the file layer's own listing this one goes through a
// folder that is a link: the program reads through such a folder, so the check looks at what it would read.
std::vector<Entry> survey_entries(const records::Folder& folder, std::string_view relative_folder);

// The relative path of a name in a folder of the working folder ("." is the working folder itself).
std::string joined(std::string_view folder, std::string_view name);

} // namespace health
