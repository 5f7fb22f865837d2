// CSV of the clients (RFC 4180, UTF-8) and CSV from other programs.
//
// Written: the header Level,Name,Email1,Email2,ICQ,WMID,Other,Package, then one row per client, CR LF after every
// row; a field is quoted only when it holds the separator, a double quote, CR or LF. The Excel dialect starts with
// a UTF-8 byte-order mark, separates by ';' and puts an apostrophe before a field beginning with = + - or @ (or
// with apostrophes and then one of them), so that a spreadsheet shows it as text instead of a formula.
//
// Read: either dialect, or any header naming the columns in any order and case (Name, Имя, Display Name, Full
// Name, or First Name and Last Name joined; Email, E-mail, E-mail Address, Email1; E-mail 2 Address, Email2; ICQ;
// WMID; Other, Note, Notes); the separator is the one of ',' and ';' the header holds more of. Text that is not
// UTF-8 is read as windows-1251, unless a byte-order mark declared UTF-8. With ';' as separator one apostrophe
// before = + - or @ is removed again.
#pragma once

#include "exchange/client_rows.h"
#include "exchange/import_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

enum class CsvDialect { Standard, Excel };

std::string write_csv(const std::vector<ClientRow>& rows, CsvDialect dialect);

ImportResult parse_csv(std::string_view bytes);

} // namespace exchange
