// Character sets of files from other programs: checking UTF-8, and turning the one-byte sets a contact file may
// declare (windows-1251, KOI8-R, Latin-1) into UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

enum class Charset { Utf8, Windows1251, Koi8R, Latin1 };

// The set a name such as "UTF-8", "windows-1251", "cp1251", "KOI8-R" or "ISO-8859-1" stands for (any case).
std::optional<Charset> charset_named(std::string_view name);

// Where the first byte that does not begin a well-formed UTF-8 sequence is (overlong forms, surrogates and code
// points past U+10FFFF are not well-formed); npos for valid text.
std::size_t first_invalid_utf8(std::string_view bytes);
inline bool is_valid_utf8(std::string_view bytes) {
    return first_invalid_utf8(bytes) == std::string_view::npos;
}

// The text as UTF-8; UTF-8 input that is not well-formed keeps its valid parts, the rest becoming U+FFFD.
std::string to_utf8(std::string_view bytes, Charset charset);

// Latin letters and the Cyrillic capitals U+0400..U+042F in lower case, everything else unchanged (UTF-8).
std::string lower_case(std::string_view utf8);

} // namespace exchange
