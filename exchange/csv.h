// CSV of the clients (RFC 4180, UTF-8) and CSV from other programs.
//
// Written: the header Level,Name,Email1,Email2,ICQ,WMID,Other,Package, then one row per client, CR LF after every
// row; a field is quoted only when it holds the separator, a double quote, CR or LF. The Excel dialect starts with
// a UTF-8 byte-order mark, separates by ';' and puts an apostrophe before a field that a spreadsheet would take for
// a formula: one beginning with = + - or @, or with apostrophes, tabs, carriage returns or line feeds and then one
// of them, so that it shows as text.
//
// Read: either dialect, or any other program's export: the separator is the one of ',', ';' and tab the first
// record holds most of outside quotes. The first record is the header unless it holds an e-mail address (or the
// member says otherwise); its columns are known by the headers of the address books' exports (csv_headers.h), or
// chosen by the member. The name is a display name, else the first, middle and last names joined; the e-mails go
// to the two fields in their order (the one whose kind Google marks "*" first), and the rest are left out and
// named. The character set is the one text_decoding.h decides. With ';' as separator one apostrophe the Excel
// dialect put before a guarded field is removed again.
#pragma once

#include "exchange/client_rows.h"
#include "exchange/import_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

enum class CsvDialect { Standard, Excel };

std::string write_csv(const std::vector<ClientRow>& rows, CsvDialect dialect);

// Whether the Excel dialect guards the field with an apostrophe.
bool formula_like(std::string_view text);

ImportResult parse_csv(std::string_view bytes, const ReadOptions& options = {});

// Whether a value looks like an e-mail address: one "@" with text before it and a dot in the domain after it, no
// spaces.
bool looks_like_email(std::string_view value);

} // namespace exchange
