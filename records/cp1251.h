// Conversion between Unicode and windows-1251, the one-byte character set of every stored text.
#pragma once

#include "records/stored_text.h"

#include <string>
#include <string_view>

namespace records::cp1251 {

// A code point windows-1251 cannot represent becomes "?"; the one unassigned byte (0x98) reads as U+FFFD.
StoredText encode(std::u32string_view text);
std::u32string decode(const StoredText& text);

// The same for UTF-8 text: the program's own texts (its source literals, the catalogue) and other programs' formats.
// Malformed UTF-8 and characters windows-1251 lacks become "?".
StoredText stored_text(std::string_view utf8);
std::string utf8_text(const StoredText& text);

// One code point as UTF-8 at the end of out, for the readers of other sets too.
void append_utf8(std::string& out, char32_t code_point);

} // namespace records::cp1251
