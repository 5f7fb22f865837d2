/*
 * Maps characters to windows-1251 bytes and back, one at a time. The UTF-32 and UTF-8 functions
 * share from_unicode and to_unicode, so both follow the same mapping; UTF-8 only adds next_utf8
 * before it or append_utf8 after it. Codes below 0x80 stay as they are, the main Cyrillic run is
 * found by arithmetic, and the rest goes through kUpper or its reverse.
 */
#include "records/cp1251.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace records::cp1251 {
namespace {

// Upper half of windows-1251, bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char32_t, 64> kUpper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
};

// Built from kUpper on the first call and then kept; initialisation of a function's static is
// thread-safe.
const std::unordered_map<char32_t, char>& reverse_table() {
    static const auto table = [] {
        std::unordered_map<char32_t, char> map;
        for (std::size_t i = 0; i < kUpper.size(); ++i) {
            // With this entry in the map, U+FFFD would encode as byte 0x98 instead of '?'.
            if (kUpper[i] != 0xFFFD) {
                map.emplace(kUpper[i], static_cast<char>(0x80 + i));
            }
        }
        return map;
    }();
    return table;
}

// Decodes one code point; malformed sequences give U+FFFD, which then encodes as '?'.
char32_t next_utf8(std::string_view s, std::size_t& i) {
    // Needs i < s.size(). The lead byte is consumed before any check, so a caller's loop moves on
    // even over malformed input.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) {
        return lead;
    }
    // The number of continuation bytes to follow; 0x80..0xBF cannot start a character and gives
    // -1.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) {
        return 0xFFFD;
    }
    // Keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. For D0 96, 0xD0 & 0x1F
    // is 0x10, and the loop makes it 0x10 << 6 | 0x16 = U+0416.
    char32_t cp = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed and is read next as a lead of its own:
        // D0 41 becomes "?A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

char from_unicode(char32_t cp) {
    if (cp < 0x80) {
        return static_cast<char>(cp);
    }
    // U+0416 becomes 0xC0 + 6 = 0xC6. U+0401 and U+0451 lie outside this run and come from the
    // table.
    if (cp >= 0x0410 && cp <= 0x044F) {
        return static_cast<char>(0xC0 + (cp - 0x0410));
    }
    const auto& table = reverse_table();
    const auto it = table.find(cp);
    return it == table.end() ? '?' : it->second;
}

char32_t to_unicode(unsigned char byte) {
    if (byte < 0x80) {
        return byte;
    }
    if (byte >= 0xC0) {
        return 0x0410 + (byte - 0xC0);
    }
    // Only 0x80..0xBF get this far, so the index stays within 0..63.
    return kUpper[byte - 0x80];
}

} // namespace

// The limits are the largest values that 7, 11 and 16 payload bits can hold, plus one. U+20AC
// takes the three-byte branch and gives E2 82 AC.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

StoredText encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : text) {
        out += from_unicode(cp);
    }
    return StoredText(std::move(out));
}

std::u32string decode(const StoredText& text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char b : text.view()) {
        out += to_unicode(static_cast<unsigned char>(b));
    }
    return out;
}

StoredText stored_text(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // No step in the loop header: next_utf8 advances i itself.
    for (std::size_t i = 0; i < utf8.size();) {
        out += from_unicode(next_utf8(utf8, i));
    }
    return StoredText(std::move(out));
}

std::string utf8_text(const StoredText& text) {
    std::string out;
    // Enough for two bytes a character; the few that need three, such as U+20AC, may make the
    // string grow.
    out.reserve(text.size() * 2);
    for (const char b : text.view()) {
        append_utf8(out, to_unicode(static_cast<unsigned char>(b)));
    }
    return out;
}

} // namespace records::cp1251
