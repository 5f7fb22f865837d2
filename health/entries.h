// Everything a folder of the working folder holds, of every kind: the file layer lists only the files that count
// as present, and a check must also see the folders, links and hidden files that stand where files belong.
// The listing goes through the file layer's failure seam like any of its calls.
#pragma once

#include "records/file_system.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace health {

enum class EntryKind { File, Folder, Link, Other };

struct Entry {
    std::string name; // in the listing's form (records::listing_form)
    EntryKind kind = EntryKind::File;
    bool present = false; // an ordinary file in the sense of records::is_present (a link to one counts)
};

// The entries directly in a folder ("." for the working folder itself), sorted by name; a missing folder (or a
// file where the folder should be) lists nothing.
std::vector<Entry> list_entries(const records::Folder& folder, std::string_view relative_folder);

// The kind of one entry, not following a link; nothing when there is none.
std::optional<EntryKind> entry_kind(const records::Folder& folder, std::string_view relative);

// The relative path of a name in a folder of the working folder ("." is the working folder itself).
std::string joined(std::string_view folder, std::string_view name);

} // namespace health
