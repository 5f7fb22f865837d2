/*
 * Normalises spaces and line breaks in imported values, each function returning a new string.
 */
#include "exchange/field_text.h"

namespace exchange {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Text of spaces only ends here, so find_last_not_of below always finds a character.
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string with_crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            // The LF of a CR LF pair is skipped, otherwise one break would become two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace exchange
