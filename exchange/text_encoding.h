// UTF-8 as the readers of other programs' files check it, and the case-blind form of their headers' words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace exchange {

// Where the first byte that does not begin a well-formed UTF-8 sequence is (overlong forms, surrogates and code
// points past U+10FFFF are not well-formed); npos for valid text.
std::size_t first_invalid_utf8(std::string_view bytes);
inline bool is_valid_utf8(std::string_view bytes) {
    return first_invalid_utf8(bytes) == std::string_view::npos;
}

// The text with its well-formed UTF-8 kept and every other byte a U+FFFD.
std::string replace_invalid_utf8(std::string_view bytes);

// Latin letters (A-Z and the capitals of Latin-1, À..Þ) and the Cyrillic capitals U+0400..U+042F in lower case,
// everything else unchanged (UTF-8).
std::string lower_case(std::string_view utf8);

} // namespace exchange
