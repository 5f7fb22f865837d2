// The one hash of the program's own bookkeeping: FNV-1a, 64 bits (offset basis 0xcbf29ce484222325, prime
// 0x100000001b3). It checks that an intent record is whole, names a working folder's backups, and ties a
// temporary file to the file it is written for. It guards against accidents (a record cut short, a name mixed
// up), not against anyone who wants to forge one, which the program never needs. Hand-written: it is four lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace records {

std::uint64_t fnv1a_64(std::string_view bytes);

// The hash's digits, lower-case: all 16, or the first count of them (its upper bits).
std::string hex_digits(std::uint64_t value, int count = 16);

} // namespace records
