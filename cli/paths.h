// Files the member names on the command line (an export's target, a contact file, an archive), outside the
// working folder's own layout: UTF-8 as typed, turned into the system's form, and split into the folder that
// holds the file and its name, so that the file layer reads and writes them like the program's own files.
#pragma once

#include "records/folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The path in the system's form (UTF-16 on Windows).
std::filesystem::path native_path(std::string_view utf8);

struct NamedFile {
    records::Folder folder; // the folder holding the file ("." for a bare name)
    std::string name;       // the file's name, as the file layer takes a name relative to that folder
    std::string shown;      // the path as the member typed it, for messages
};

// Nothing for a path without a file name ("", "dir/"), or for a name the file layer would take for another one
// (holding "\" where the system does not separate folders by it, or, on Windows, characters outside the narrow
// character set).
std::optional<NamedFile> named_file(std::string_view utf8);

} // namespace cli
