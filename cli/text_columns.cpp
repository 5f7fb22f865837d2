/*
 * Pads text to a column width by counting its characters and adding the missing spaces.
 */
#include "cli/text_columns.h"

#include <algorithm>

namespace cli {

std::size_t characters(std::string_view utf8) {
    // A continuation byte has the form 10xxxxxx. "да" is D0 B4 D0 B0: B4 and B0 are skipped, so it
    // counts 2.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string pad_left(std::string_view utf8, std::size_t width) {
    const std::size_t n = characters(utf8);
    // The comparison keeps the unsigned subtraction from wrapping when the text is already wider.
    return std::string(utf8) + std::string(n < width ? width - n : 0, ' ');
}

std::string pad_right(std::string_view utf8, std::size_t width) {
    const std::size_t n = characters(utf8);
    return std::string(n < width ? width - n : 0, ' ') + std::string(utf8);
}

} // namespace cli
