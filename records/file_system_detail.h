// What the two platform sides of the file layer share and nothing else uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace records::detail {

// "~ladderwise-" and 16 hex digits from the system's random source, then the suffix.
std::string unpredictable_name(std::string_view suffix);
// The names between the "\" (or "/") of a relative path; "." and empty names dropped.
std::vector<std::string> components(std::string_view relative);
// The relative path of the first count components, in the program's form.
std::string joined(const std::vector<std::string>& parts, std::size_t count);
// How a failure names a folder: its relative path, or for the working folder itself (no components) its full
// path, since "" names nothing the member could look for.
std::string folder_shown(const std::filesystem::path& root, std::string_view relative);
// A number for each file opened, never the same twice in a run, for the journal.
std::uint64_t next_serial();

} // namespace records::detail
