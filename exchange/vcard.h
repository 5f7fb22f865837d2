// vCard of the clients (3.0, RFC 2426) and vCards from other programs (2.1, 3.0, 4.0).
//
// Written, one card per client: BEGIN:VCARD, VERSION:3.0, FN and N (the name as family name), EMAIL;TYPE=INTERNET
// per e-mail, IMPP:icq:, X-WMID, NOTE (Other), X-LADDERWISE-LEVEL, X-LADDERWISE-PACKAGE, END:VCARD; values escaped
// (\, \; \\ and \n for a line break), CR LF line ends, lines folded at 75 octets between UTF-8 sequences.
//
// Read: folded lines (CR LF or LF, then a space or tab), the quoted-printable values and CHARSET parameters of 2.1
// (UTF-8, windows-1251, KOI8-R, ISO-8859-1), base64 values, groups (item1.EMAIL), escaped values. The name is FN, or
// else the parts of N joined by spaces (family, given, additional, prefix, suffix); the first two EMAIL values;
// ICQ from IMPP icq: (or IMPP with X-SERVICE-TYPE=ICQ) or else X-ICQ; X-WMID; NOTE. A value without a character
// set that is not UTF-8 is read as windows-1251. Cards inside a card (AGENT of 2.1) are skipped.
#pragma once

#include "exchange/client_rows.h"
#include "exchange/import_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

std::string write_vcards(const std::vector<ClientRow>& rows);

ImportResult parse_vcard(std::string_view bytes);

} // namespace exchange
