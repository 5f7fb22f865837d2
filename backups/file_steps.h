// File steps that backups and restores share, all through the file layer so that each call can be made to fail.
#pragma once

#include "records/file_replacement.h"
#include "records/file_system.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace backups {

using records::read_bounded;

// Makes the folder and any missing folder above it. A failure names the folder by its full path; a folder whose
// name the program's paths would read as two (one holding "\" on POSIX) is refused (EINVAL).
void ensure_folder(const std::filesystem::path& path);

// The modification time of a file of the folder in seconds since 1970 (UTC), or 0 when it cannot be read.
std::int64_t modification_time(const records::Folder& folder, std::string_view relative);

} // namespace backups
