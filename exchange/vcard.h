// vCard of the clients (3.0, RFC 2426) and vCards from other programs (2.1, 3.0, 4.0).
//
// Written, one card per client: BEGIN:VCARD, VERSION:3.0, FN and N (the name as family name), EMAIL;TYPE=INTERNET
// per e-mail, IMPP:icq:, X-WMID, NOTE (Other), X-LADDERWISE-LEVEL, X-LADDERWISE-PACKAGE, END:VCARD; values escaped
// (\, \; \\ and \n for a line break), CR LF line ends, lines folded at 75 octets between UTF-8 sequences.
//
// Read: folded lines (CR LF or LF, then a space or tab), the quoted-printable values and CHARSET parameters of 2.1
// (any set the system knows), base64 values, groups (item1.EMAIL), escaped values, files in UTF-16 or UTF-32 with
// or without a byte-order mark. The name is FN, or else the parts of N as address books show them (prefixes,
// given, additional and family names, suffixes). The e-mails go to the two fields preferred first (TYPE=pref of
// 2.1 and 3.0, PREF=1 of 4.0, the lower PREF the sooner), the same address once; ICQ comes from IMPP icq: (or IMPP
// with X-SERVICE-TYPE=ICQ), else X-ICQ; X-WMID; NOTE. Whatever does not fit a field (a third e-mail, a second ICQ,
// WMID or NOTE) is left out and named on its contact, and the properties no field takes are counted. A value
// without a character set that is not UTF-8 is read in the set decided for the whole file (text_decoding.h).
// Cards inside a card (AGENT of 2.1) are skipped.
#pragma once

#include "exchange/client_rows.h"
#include "exchange/import_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

std::string write_vcards(const std::vector<ClientRow>& rows);

ImportResult parse_vcard(std::string_view bytes, const ReadOptions& options = {});

} // namespace exchange
