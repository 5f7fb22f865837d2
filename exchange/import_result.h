// What the readers of contact files from other programs give: the six texts of each contact in UTF-8, or the
// reason the whole file is refused and the line it was found on, as a message for the catalogue to put into words.
// The caller converts the texts to windows-1251 and applies the card rules.
#pragma once

#include "messages/message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace exchange {

// Bounds far above any contact file a member could mean (a card holds 152 characters, a base 32767 cards), so
// that a damaged or hostile file is refused before it costs time or memory.
inline constexpr std::size_t kMaxImportBytes = 64u << 20; // vCards of phones carry photos
inline constexpr std::size_t kMaxImportField = 64u << 10;
inline constexpr std::size_t kMaxImportContacts = 32767;
inline constexpr std::size_t kMaxImportColumns = 1024;

struct ParsedContact {
    std::array<std::string, 6> texts; // Name, Email1, Email2, ICQ, WMID, Other; line breaks as CR LF
    std::int64_t line = 0;            // where the row or card begins, from 1
    std::int64_t number = 0;          // its place among the file's contacts, from 1
};

enum class SourceEncoding {
    Utf8,
    Windows1251, // the bytes were not UTF-8 and no character set was declared for them
};

enum class ImportProblem {
    FileTooLarge,
    FieldTooLong,
    TooManyColumns,
    TooManyContacts,
    Utf16,         // UTF-16 (byte-order mark FF FE or FE FF) is not read
    InvalidUtf8,   // declared UTF-8 (a byte-order mark) but not well-formed
    NoNameColumn,  // no header naming a name column
    UnclosedQuote, // a quoted CSV field runs to the end of the file
    NoCards,       // no BEGIN:VCARD in the file
    UnclosedCard,  // a card without END:VCARD
};

struct ImportError {
    ImportProblem problem;
    std::int64_t line = 0; // 0: the file as a whole
};

struct ImportResult {
    std::vector<ParsedContact> contacts; // empty when error is set
    SourceEncoding encoding = SourceEncoding::Utf8;
    std::optional<ImportError> error;
    bool ok() const { return !error; }
};

// What the member is told about a file refused as a whole: path is the file as the member named it; the message
// carries the line where the reason was found, or the limit the file goes beyond.
messages::Message import_error_message(const ImportError& error, std::string path);

} // namespace exchange
