// Written by hand: the standard library checks no UTF-8 and lower-cases no Cyrillic.
#include "exchange/text_encoding.h"

#include "records/cp1251.h"

namespace exchange {

namespace {

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Length of the well-formed UTF-8 sequence at i, 0 when there is none.
std::size_t sequence_at(std::string_view s, std::size_t i) {
    // The bytes go through unsigned char, since a signed char would make those from 0x80 up
    // negative and break the range tests.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // The range for the second byte only; some lead bytes narrow it below. Later bytes may be
    // anything from 0x80 to 0xBF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would be an overlong zero, and ED A0 80 the surrogate U+D800; both fail on
        // their second byte.
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the text is refused before
    // any byte past it is read.
    if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::size_t first_invalid_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequence_at(bytes, i);
        if (length == 0) {
            return i;
        }
        // The length is never 0 here, so the loop always moves forward.
        i += length;
    }
    return std::string_view::npos;
}

std::string replace_invalid_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequence_at(bytes, i);
        if (length == 0) {
            records::cp1251::append_utf8(out, 0xFFFD);
            // Steps one byte, not a whole sequence, so that good text after a broken lead is kept:
            // E2 82 41 gives two U+FFFD and then A.
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string lower_case(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The last byte has 0 as its neighbour, which matches no range below, so a lone lead byte
        // is copied as it is.
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
        // The small letters continue from D0 B0 to D0 BF and then at D1 80, which is why the
        // capitals need two branches: А (D0 90) becomes D0 B0, Р (D0 A0) becomes D1 80.
        if (b == 0xD0 && next >= 0x90 && next <= 0x9F) { // А..П
            out += '\xD0';
            out += static_cast<char>(next + 0x20);
            ++i;
        } else if (b == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р..Я
            out += '\xD1';
            out += static_cast<char>(next - 0x20);
            // Skips the second byte, already used; the loop skips the first.
            ++i;
        } else if (b == 0xD0 && next >= 0x80 && next <= 0x8F) { // Ѐ..Џ, Ё among them
            // Ё (D0 81) becomes D1 91.
            out += '\xD1';
            out += static_cast<char>(next + 0x10);
            // Each pair is replaced by a pair, so the result has as many bytes as the input.
            ++i;
        } else if (b == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) { // À..Þ but ×
            // × (C3 97) is left out because adding 0x20 would turn it into ÷ (C3 B7).
            out += '\xC3';
            out += static_cast<char>(next + 0x20);
            ++i;
        } else {
            out += ascii_lower(utf8[i]);
        }
    }
    return out;
}

} // namespace exchange
