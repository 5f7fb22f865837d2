// Aligning the text formats for people in columns: widths in characters of UTF-8 text, not in bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// Every byte but a UTF-8 continuation byte begins a character.
std::size_t characters(std::string_view utf8);

// The text with spaces after it (left) or before it (right) up to width characters; never cut.
std::string pad_left(std::string_view utf8, std::size_t width);
std::string pad_right(std::string_view utf8, std::size_t width);

} // namespace cli
