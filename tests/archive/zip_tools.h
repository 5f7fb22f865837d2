// Other programs' ZIP tools for the tests: Python's zipfile and unzip read our archives, and Python's zipfile
// makes sound and hostile archives (make_archives.py) for our reader.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Runs a shell command; its standard output, and its exit status in status.
std::string run_command(const std::string& command, int& status);

// "ok" when Python's zipfile finds exactly the named files of folder in the archive, in that order, with their
// bytes and modification times; otherwise what differs.
std::string check_with_zipfile(const std::filesystem::path& archive, const std::filesystem::path& folder,
                               const std::vector<std::string>& names);

// unzip's own test of every entry; true when it finds no error.
bool unzip_test(const std::filesystem::path& archive);

// Writes the named sample archives of make_archives.py into the folder.
void make_sample_archives(const std::filesystem::path& folder, const std::vector<std::string>& names);

std::string read_bytes(const std::filesystem::path& path);

} // namespace testing_support
