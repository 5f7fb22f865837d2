// The tables are written out here: the core uses the standard library only, which converts no character sets.
#include "exchange/text_encoding.h"

#include "records/cp1251.h"

#include <algorithm>
#include <array>

namespace exchange {

using records::cp1251::append_utf8;

namespace {

// KOI8-R, bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kKoi8R = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x252C, 0x2534, 0x253C, 0x2580, 0x2584,
    0x2588, 0x258C, 0x2590, 0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248, 0x2264, 0x2265,
    0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7, 0x2550, 0x2551, 0x2552, 0x0451, 0x2553, 0x2554, 0x2555,
    0x2556, 0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E, 0x255F, 0x2560, 0x2561, 0x0401,
    0x2562, 0x2563, 0x2564, 0x2565, 0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x00A9, 0x044E,
    0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433, 0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C,
    0x043D, 0x043E, 0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432, 0x044C, 0x044B, 0x0437,
    0x0448, 0x044D, 0x0449, 0x0447, 0x044A, 0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,
    0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x042F, 0x0420, 0x0421, 0x0422,
    0x0423, 0x0416, 0x0412, 0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,
};

// Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay whole.
char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Length of the well-formed UTF-8 sequence at i, 0 when there is none.
std::size_t sequence_at(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // Bounds for the second byte only. Some lead bytes narrow them below; the later bytes may take
    // the full range 0x80 to 0xBF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms. Like stray
    // continuation bytes and anything above 0xF4, they give 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off at the end of the text is refused without
    // reading past it.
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

std::optional<Charset> charset_named(std::string_view name) {
    // Case, hyphens, underscores and spaces are dropped, so "Windows-1251" and "windows_1251" both
    // become "windows1251". The names compared below must be written in that form.
    std::string key;
    for (const char c : name) {
        if (c != '-' && c != '_' && c != ' ') {
            key += ascii_lower(c);
        }
    }
    if (key == "utf8") {
        return Charset::Utf8;
    }
    if (key == "windows1251" || key == "cp1251" || key == "win1251") {
        return Charset::Windows1251;
    }
    if (key == "koi8r" || key == "koi8") {
        return Charset::Koi8R;
    }
    // ASCII names share the Latin-1 path: the two agree below 0x80, and a higher byte still yields
    // a character.
    if (key == "iso88591" || key == "latin1" || key == "usascii" || key == "ascii") {
        return Charset::Latin1;
    }
    return std::nullopt;
}

std::size_t first_invalid_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // Steps by whole sequences, so the position returned is where a malformed sequence begins,
        // even if its later byte is the wrong one.
        const std::size_t length = sequence_at(bytes, i);
        if (length == 0) {
            return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

std::string to_utf8(std::string_view bytes, Charset charset) {
    switch (charset) {
    case Charset::Windows1251:
        return records::cp1251::utf8_text(records::StoredText(bytes));
    case Charset::Koi8R:
    case Charset::Latin1: {
        std::string out;
        // An estimate only: some KOI8-R characters need three bytes in UTF-8, and the string then
        // grows.
        out.reserve(bytes.size() * 2);
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            // A Latin-1 byte is its own code point. KOI8-R differs only in the upper half, so byte
            // 0xC1 reads table entry 65.
            append_utf8(out, b < 0x80 || charset == Charset::Latin1 ? char32_t{b} : char32_t{kKoi8R[b - 0x80]});
        }
        return out;
    }
    // Declared UTF-8 is copied below with its malformed parts replaced, so the result is always
    // well-formed.
    case Charset::Utf8:
        break;
    }
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequence_at(bytes, i);
        if (length == 0) {
            append_utf8(out, 0xFFFD);
            // Moves one byte on, so good text after a broken sequence is kept: E2 82 41 gives two
            // replacement characters and then A.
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
        // Zero at the end of the text matches none of the ranges, so a lone 0xD0 is copied as it
        // is.
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
        // Capitals with lead byte D0 are lowered by byte arithmetic, in three ranges because some
        // small letters have lead byte D1. Here D0 90 becomes D0 B0, and the extra ++i passes over
        // the second byte.
        if (b == 0xD0 && next >= 0x90 && next <= 0x9F) { // А..П
            out += '\xD0';
            out += static_cast<char>(next + 0x20);
            ++i;
        } else if (b == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р..Я
            // The small letters of this range lie under D1: D0 A0 becomes D1 80.
            out += '\xD1';
            out += static_cast<char>(next - 0x20);
            ++i;
        } else if (b == 0xD0 && next >= 0x80 && next <= 0x8F) { // Ѐ..Џ, Ё among them
            // D0 81 becomes D1 91.
            out += '\xD1';
            out += static_cast<char>(next + 0x10);
            ++i;
        } else {
            // Other non-ASCII characters are copied byte by byte, unchanged. The result is always
            // as long as the input.
            out += ascii_lower(utf8[i]);
        }
    }
    return out;
}

} // namespace exchange
