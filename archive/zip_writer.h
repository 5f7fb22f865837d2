// Writes a ZIP archive into memory with libzip; the caller decides how the bytes reach the disk.
#pragma once

#include "archive/member.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace archive {

// libzip could not build the archive in memory (in practice: out of memory).
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The archive of the members in the given order: deflated, each with its modification time and the Unix mode of
// a plain file (rw-r--r--). libzip writes no archive without entries, so members must not be empty
// (std::invalid_argument).
std::string write_zip(const std::vector<Member>& members);

} // namespace archive
