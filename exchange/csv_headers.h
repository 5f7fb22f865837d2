// The column headers of the address books' CSV exports and of the program's own, and what each column is: the
// exports of Thunderbird, Google Contacts (both generations: "Given Name" and "E-mail 1 - Type", "First Name" and
// "E-mail 1 - Label"), Outlook in English and in the localised forms ("E-mail Address", "Адрес эл. почты",
// "E-Mail-Adresse", "電子メール アドレス", ...), Yahoo, the "Email Home/Work/Other" of Apple Contacts' exporters,
// and the captions of this program's windows and exports in both languages. Headers compare without regard to
// case, spaces at either end, runs of spaces or a closing colon.
#pragma once

#include "exchange/import_result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct KnownColumn {
    ColumnUse use = ColumnUse::Ignored;
    int rank = 0; // Email, EmailKind: the e-mail's place in the header's numbering, from 1
};

// What the whole header tells of its words: which export's meaning a word has where exports differ.
struct HeaderKind {
    bool yahoo = false; // Yahoo's export, whose "Other" is a telephone and whose notes are "Comments"
};
HeaderKind header_kind(const std::vector<std::string>& header_row);

// What the header of a column says it is; nothing for a header the readers do not know. A header known and read
// as Ignored (the program's own Level and Package, Yahoo's "Other") counts as known.
std::optional<KnownColumn> known_column(std::string_view header, const HeaderKind& kind);

// The header as the table compares it.
std::string header_key(std::string_view header);

} // namespace exchange
