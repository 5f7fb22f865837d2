// What the readers of contact files from other programs give: the six texts of each contact in UTF-8 and what its
// card has no room for, how the file was read (its character set, a CSV file's columns and what each is used for,
// the vCard properties no field takes), or the reason the whole file is refused and the line it was found on, as a
// message for the catalogue to put into words. The caller converts the texts to windows-1251 and applies the card
// rules.
#pragma once

#include "exchange/charset.h"
#include "exchange/text_decoding.h"
#include "messages/message.h"
#include "records/contact_card.h"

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

// A value of the contact that no field of its card takes: an e-mail past the two, a second ICQ, WMID or note.
struct LeftOut {
    records::Field field = records::Field::Email1; // Email1 stands for any e-mail
    std::string value;                             // UTF-8
    friend bool operator==(const LeftOut&, const LeftOut&) = default;
};

struct ParsedContact {
    std::array<std::string, 6> texts; // Name, Email1, Email2, ICQ, WMID, Other; line breaks as CR LF
    std::vector<LeftOut> left_out;    // in the file's order, the preferred e-mails having gone to the fields
    std::int64_t line = 0;            // where the row or card begins, from 1
    std::int64_t number = 0;          // its place among the file's contacts, from 1
};

// What a CSV column is read as. The name is the display name when there is one, else the first, middle and last
// names joined; e-mails go to the fields in the order of their rank (the preferred first).
enum class ColumnUse { Ignored, Name, FirstName, MiddleName, LastName, Email, EmailKind, Icq, Wmid, Other };

// What a member chooses a column to be, in the window and after --columns: the name (several such columns are its
// parts, joined in their order), its first, middle or last part, the first or second e-mail or one past them
// (named as left out), ICQ, WMID, Other, or nothing.
enum class ColumnChoice { Skip, Name, FirstName, MiddleName, LastName, Email1, Email2, EmailMore, Icq, Wmid, Other };
// Every choice, in the order the member is offered them.
inline constexpr ColumnChoice kColumnChoices[] = {
    ColumnChoice::Skip,     ColumnChoice::Name,   ColumnChoice::FirstName, ColumnChoice::MiddleName,
    ColumnChoice::LastName, ColumnChoice::Email1, ColumnChoice::Email2,    ColumnChoice::EmailMore,
    ColumnChoice::Icq,      ColumnChoice::Wmid,   ColumnChoice::Other};

struct CsvColumn {
    std::string header; // as the file has it, UTF-8; "" when the file has no header
    ColumnUse use = ColumnUse::Ignored;
    int rank = 0;                     // Email and EmailKind: which e-mail of the header's numbering, from 1
    std::vector<std::string> samples; // the first values of the column, for a member to tell what it holds
    bool holds_emails = false;        // most of its values that are not empty look like e-mail addresses
};

// The choice that reads a column as the file's header made it read (Google's e-mail kinds are not a choice: Skip).
ColumnChoice choice_of(const CsvColumn& column);

struct CsvLayout {
    char separator = ',';
    bool header = true;        // the first record names the columns
    bool header_known = false; // some column's header is one the readers know, or the member chose the uses
    bool chosen = false;       // the uses are the member's, not the header's
    std::vector<CsvColumn> columns;
};

// A property of the cards that no field takes, and on how many cards it was.
struct PropertyLeftOut {
    std::string name; // upper case: TEL, ADR, ORG
    std::int64_t cards = 0;
    friend bool operator==(const PropertyLeftOut&, const PropertyLeftOut&) = default;
};

enum class ImportProblem {
    FileTooLarge,
    FieldTooLong,
    TooManyColumns,
    TooManyContacts,
    InvalidUtf8,   // declared UTF-8 (a byte-order mark) but not well-formed
    UnclosedQuote, // a quoted CSV field runs to the end of the file
    NoCards,       // no BEGIN:VCARD in the file
    UnclosedCard,  // a card without END:VCARD
    Empty,         // nothing but a byte-order mark and blank lines
};

struct ImportError {
    ImportProblem problem;
    std::int64_t line = 0; // 0: the file as a whole
};

struct ImportResult {
    std::vector<ParsedContact> contacts; // empty when error is set
    std::string charset;                 // the set the text was read in, as named; "" when none could be decided
    CharsetFound charset_found = CharsetFound::Plain;
    std::optional<CsvLayout> csv;                     // a CSV file's columns
    std::vector<PropertyLeftOut> properties_left_out; // a vCard file's, the most frequent first
    // About the file as a whole, for the member before anything is written: how its character set was found, a
    // set it names that the system does not know, a header no column of which is known, a column of addresses that
    // no e-mail field takes.
    std::vector<messages::Message> notes;
    std::optional<ImportError> error;
    bool ok() const { return !error; }
    // The member has to say what the columns are before the file can be imported: its header names no column the
    // readers know, or a column of addresses goes to no e-mail field.
    bool needs_columns() const;
};

// How a file is read: the detector for undeclared 8-bit text, and for CSV what the member chose.
struct ReadOptions {
    CharsetDetector detect{};
    std::optional<std::vector<ColumnChoice>> columns{}; // one per column in order; missing ones are skipped
    std::optional<bool> header{};                       // whether the first record names the columns
};

// What the member is told about a file refused as a whole: path is the file as the member named it; the message
// carries the line where the reason was found, or the limit the file goes beyond.
messages::Message import_error_message(const ImportError& error, std::string path);

// The note on how the character set was found, when it was not plain UTF-8 or ASCII.
std::optional<messages::Message> charset_note(CharsetFound found, const std::string& charset);

} // namespace exchange
