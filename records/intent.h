// The intent record: what an operation that changes several files is about to do, written and flushed before its
// first change, so that the next start can finish it or undo it after a kill or a power cut (workflow/recovery.h).
//
// It lies in the folder of the operation's first change, under an unpredictable name "~ladderwise-<hex>.intent";
// the program owns every name that starts with "~ladderwise-" in the working folder, keys and clients, and nothing
// else in them. The format is the program's own and read only by it: a line "ladderwise intent 1", a line per
// field "<name> <value as hex digits>", and a line "check <FNV-1a 64 of every byte before it>", so that a record cut
// short or changed by hand is known as such and never acted on. Hand-written: it is a few lines.
#pragma once

#include "records/file_system.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace records {

inline constexpr const char* kOwnPrefix = "~ladderwise-";
inline constexpr const char* kIntentSuffix = ".intent";
inline constexpr const char* kTemporarySuffix = ".tmp";
// An intent record is a few kilobytes, a restore's a line for each of up to twice 65536 files; anything longer is
// not one.
inline constexpr std::uint64_t kMaxIntentBytes = 32ull << 20;

// Every record names its operation in this field.
inline constexpr const char* kOperationField = "operation";
// The operation of a restore from a backup (workflow/restoring.h, which says what its record holds).
inline constexpr const char* kRestoreOperation = "restore";

struct Intent {
    std::map<std::string, std::string> fields; // names of lower-case letters and "_"; values any bytes

    const std::string* find(const std::string& name) const;
    void set_number(const std::string& name, std::int64_t value);
    std::optional<std::int64_t> number(const std::string& name) const;
};

std::string encode_intent(const Intent& intent);
// Nothing when the bytes are not a whole record as encode_intent writes them.
std::optional<Intent> decode_intent(std::string_view bytes);

// Whether a name (in its listing form) is one of the program's own in the sense above.
bool own_name(std::string_view name);

// Writes and flushes the record in the folder; the caller syncs the folder before its first change. Returns the
// record's path in the program's form.
std::string write_intent(const Folder& folder, std::string_view relative_folder, const Intent& intent);
// The record at the path, or nothing when it is not a whole one.
std::optional<Intent> read_intent(const Folder& folder, std::string_view relative);

} // namespace records
