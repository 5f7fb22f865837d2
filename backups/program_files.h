// The program files of a working folder, which a backup holds and a restore writes: keys\key<N>.lvk (N 1..7),
// clients\key<L>_<M>.lvk (L 1..7, M from 1, decimal without leading zeros, at most 9 digits), base.lvk and
// level<N>.txt (N 1..7). Inside an archive they carry "/" between folders. Every other file is not ours and is
// neither backed up nor touched by a restore.
#pragma once

#include "archive/zip_reader.h"
#include "health/received_level.h"
#include "records/client_base.h"
#include "records/file_system.h"
#include "workflow/ordering.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backups {

// The largest sizes an archive may declare: the longest level file or package the program takes in (it writes 1064
// to 1368 bytes; received level files may hold more records).
inline constexpr std::uint64_t kMaxLevelFileBytes = health::kLongestLevelFile;
inline constexpr std::uint64_t kMaxClientBaseBytes = std::uint64_t{records::kMaxClients} * records::kClientRecord;
// A base longer than a base may be (damaged, or another program's) is still backed up whole, so that a restore over
// it loses nothing; restoring such a base is refused as damaged (health/restorable.h).
inline constexpr std::uint64_t kMaxBackedUpBaseBytes = 32ull << 20;
inline constexpr std::uint64_t kMaxOrderFileBytes = workflow::kLongestOrderFile;
// Seven levels of files, with room for a package for every client of a full base, twice over.
inline constexpr std::size_t kMaxArchiveEntries = 65536;
inline constexpr std::uint64_t kMaxArchiveTotalBytes = 64ull << 20;
// The archive file itself: its members deflated, plus the headers of every entry.
inline constexpr std::uint64_t kMaxArchiveFileBytes = 128ull << 20;

// The largest size of the program file of that archive name, or nothing when it names no program file.
std::optional<std::uint64_t> program_file_limit(std::string_view entry_name);
// "keys\key1.lvk" <-> "keys/key1.lvk".
std::string entry_name_of(std::string_view program_path);
std::string program_path_of(std::string_view entry_name);
// The archive reader's limits for a backup archive: program files only, the folders keys/ and clients/.
archive::Limits backup_archive_limits();

// The program files present in the folder, in the program's form, sorted.
std::vector<std::string> list_program_files(const records::Folder& folder);

} // namespace backups
