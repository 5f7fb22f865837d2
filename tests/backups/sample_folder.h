// Working folders for the backup tests: two states of program files, a few files that are not the program's,
// and views of a folder's files to compare byte for byte.
#pragma once

#include "tests/support/temp_folder.h"

#include <map>
#include <string>
#include <vector>

namespace testing_support {

using Files = std::map<std::string, std::string>; // relative path with "/" -> bytes

// The program files of a folder in use: two levels, packages, the client base and an order file.
Files state_a();
// Another state of the same folder: level 1 changed, level 2 gone, a third package, no order file but another.
Files state_b();
// Files that are not the program's, which backups leave out and restores leave alone.
Files foreign_files();

void lay_down(const TempFolder& folder, const Files& files);
// The program files of the folder (names as in state_a), read from disk.
Files program_files(const TempFolder& folder);
// Names with "/" as an archive holds them, sorted as the program lists its files.
std::vector<std::string> entry_names(const Files& files);
// Files and folders whose name ends in "~": leftovers of an interrupted write.
std::vector<std::string> leftovers(const TempFolder& folder);

// 2024-03-01 08:30:00 as a day number.
inline constexpr double kNow = 45352.0 + 8.5 / 24;

} // namespace testing_support
