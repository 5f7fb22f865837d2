// The answers that mean yes, told from the words each language takes for it. Letters are compared without their
// case by hand, for Latin and Cyrillic alone: the program speaks nothing else, and the standard library's case
// mapping follows the process's locale, which the command line leaves as C.
#include "catalogue/phrases.h"

#include <string>
#include <string_view>

namespace catalogue {

namespace {

// Upper-case Latin and Cyrillic letters made lower-case; every other byte as it is.
std::string lower_case(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        // U+0400..U+042F are 0xD0 0x80..0xAF in UTF-8; their small letters are U+0450..U+045F and U+0430..U+044F.
        if (c == 0xD0 && next >= 0x80 && next <= 0xAF) {
            if (next >= 0x90 && next <= 0x9F) { // А..П
                out += '\xD0';
                out += static_cast<char>(next + 0x20);
            } else if (next >= 0xA0) { // Р..Я
                out += '\xD1';
                out += static_cast<char>(next - 0x20);
            } else { // Ѐ..Џ, Ё among them
                out += '\xD1';
                out += static_cast<char>(next + 0x10);
            }
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

} // namespace

bool means_yes(std::string_view answer) {
    const std::string given = lower_case(trimmed(answer));
    for (const Language language : kLanguages) {
        const std::string words = lower_case(text(Phrase::YesAnswers, language));
        std::string_view rest = words;
        while (!rest.empty()) {
            const auto space = rest.find(' ');
            const std::string_view word = rest.substr(0, space);
            if (!word.empty() && word == given) {
                return true;
            }
            rest.remove_prefix(space == std::string_view::npos ? rest.size() : space + 1);
        }
    }
    return false;
}

} // namespace catalogue
