// Reads a ZIP archive from memory with libzip, refusing anything that could not be written back safely as plain
// files below a folder. Every entry's name, kind and declared size is checked before anything is inflated, and
// no entry is inflated beyond its declared size, so hostile bytes cost bounded time and memory.
#pragma once

#include "archive/member.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// Why an archive was refused.
enum class Problem {
    NotAnArchive, // no ZIP end record: another kind of file, or an archive cut short
    Damaged,      // the ZIP structure or an entry's compressed data is inconsistent
    UnsafeName,   // an absolute name, a ".." part, a "\", a drive letter, a control character
    Link,         // a symbolic link or another entry that is neither a plain file nor a folder
    UnknownFile,  // a name (or folder) the caller does not know
    Duplicate,    // two entries of the same name
    TooLarge,     // a declared size, the total, or the number of entries beyond the limits
    SizeMismatch, // the content inflates to more or fewer bytes than the entry declares
    BadChecksum,  // the content does not match the entry's CRC-32
    Unsupported,  // an encrypted entry or a compression method libzip cannot inflate
    Empty,        // no file at all (set by callers that need at least one)
};

struct Limits {
    std::size_t max_entries = 0; // entries of every kind, folders included
    std::uint64_t max_total = 0; // the sum of the files' declared sizes
    // The largest size a file of this name may have, or nothing when the name is not one the caller knows.
    std::function<std::optional<std::uint64_t>(std::string_view name)> file_limit;
    std::vector<std::string> folders; // folder entries accepted, such as "keys/"; they yield no member
};

struct Refusal {
    Problem problem = Problem::Damaged;
    std::string entry;  // the entry concerned, as named in the archive; empty for the archive as a whole
    std::string detail; // libzip's message or the sizes concerned, in English, for the record
};

struct ReadResult {
    std::vector<Member> files; // in the archive's order; empty when refused
    std::optional<Refusal> refusal;
    bool ok() const { return !refusal; }
};

ReadResult read_zip(std::string_view bytes, const Limits& limits);

} // namespace archive
