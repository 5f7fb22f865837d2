// The folder a power cut leaves, rebuilt from the file layer's journal: only what reached the disk counts. Bytes
// written to a file count once the file was flushed after them; a name created, renamed or removed in a folder
// counts once that folder was synced after it; a file or folder counts only while its name does. This is the least
// the disk is sure to hold; a recorded trace judged so is how crash-consistency checkers judge a program.
#pragma once

#include "records/file_system.h"
#include "tests/support/temp_folder.h"

#include <map>
#include <string>
#include <vector>

namespace crash_testing {

// before: the folder as the recording started (files by relative path with "/", folders as "<dir>"), all of it on
// the disk. Lays into `into` (an empty folder) what the disk holds after the first count steps that concern the
// folder recorded at root.
void rebuild(const std::map<std::string, std::string>& before, const std::vector<records::journal::Step>& steps,
             std::size_t count, const std::filesystem::path& root, const testing_support::TempFolder& into);

} // namespace crash_testing
