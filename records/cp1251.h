// Conversion between Unicode and windows-1251, the one-byte character set of every stored text.
#pragma once

#include <string>
#include <string_view>

namespace records::cp1251 {

// Byte for a Unicode code point; '?' for a code point windows-1251 cannot represent.
char from_unicode(char32_t code_point);
// Code point for a byte; the one unassigned byte (0x98) reads as U+FFFD.
char32_t to_unicode(unsigned char byte);

std::string encode(std::u32string_view text);
std::u32string decode(std::string_view bytes);

// The same for UTF-8 text, which is how the program's own literals are written in the source.
std::string from_utf8(std::string_view utf8);
std::string to_utf8(std::string_view bytes);

} // namespace records::cp1251
