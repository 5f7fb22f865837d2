// Bringing in a level file received from outside: checked (records 3 to 7 whole, a level from its name
// key<N>.lvk or given by the member), then copied durably into keys\key<N>.lvk. A level file already held there is
// never overwritten silently: the caller asks the member first (level_place says when), and its old bytes are
// kept in recovered (recovered.h); anything else in the way (a folder, a link) is moved there.
#pragma once

#include "messages/outcome.h"
#include "records/file_system.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace health {

// Level files as the program knows them are 1064 to 1368 bytes; one received may hold more records.
inline constexpr std::uint64_t kLongestLevelFile = std::uint64_t{64} * 1024;

// The level a file's name gives: "key<N>.lvk", N from 1 to 7, the letters in either case.
std::optional<int> level_in_file_name(std::string_view file_name);

struct ReceivedLevelFile {
    std::string bytes;
    // Refused: not a level file (too short for record 7, or longer than kLongestLevelFile); Failed: it could not
    // be read. The message names the file by its full path.
    messages::Outcome refusal;
    bool ok() const { return refusal.kind == messages::Outcome::Kind::Nothing; }
};

ReceivedLevelFile read_received_level_file(const std::filesystem::path& file);

enum class LevelPlace {
    Free,         // nothing named keys\key<N>.lvk
    Same,         // the level is held with exactly these bytes
    Held,         // the level is held with other bytes: the member must agree to replace it
    InTheWay,     // something that is not a regular file has the name: the member must agree to move it
    NoKeysFolder, // keys is there but is not a folder: nothing can be added
};

// Throws records::FileError when a lookup or a read fails.
LevelPlace level_place(const records::Folder& folder, int level, std::string_view bytes);
// The same for a window: the failure as an Outcome, the place then Free and meaningless.
messages::Result<LevelPlace> find_level_place(const records::Folder& folder, int level, std::string_view bytes);

// Puts the bytes in place as keys\key<level>.lvk (keys made when missing), through a temporary file renamed into
// place. The caller has asked the member when level_place said Held or InTheWay. Done names the file; Nothing
// with LevelFileSame when the level is held with these bytes already; Refused when keys is not a folder or an
// entry is in the way; Failed on a file-system failure, with keys, the level file and recovered as before, or,
// when only the last sync failed, with the new file in place and the old one in recovered.
// now: the local date and time as a day number, for the name in recovered.
messages::Outcome add_level_file(const records::Folder& folder, int level, std::string_view bytes, double now);

} // namespace health
