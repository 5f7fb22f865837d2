// The decoding of charset.h through Windows' own code-page conversion, MultiByteToWideChar. Windows names its sets
// by number, so the names files and detectors use are looked up here; the conversion itself is the system's.
#include "exchange/charset.h"

#include "exchange/text_encoding.h"
#include "records/cp1251.h"

#include <algorithm>
#include <array>
#include <windows.h>

namespace exchange {

namespace {

std::string key_of(std::string_view name) {
    std::string key;
    for (const char c : name) {
        if (c != '-' && c != '_' && c != ' ') {
            key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return key;
}

struct Named {
    std::string_view key; // as key_of makes it
    UINT code_page;
};

constexpr std::array kCodePages = {
    Named{"utf8", CP_UTF8},       Named{"utf16le", 1200},    Named{"utf16be", 1201},   Named{"utf16", 1200},
    Named{"utf32le", 12000},      Named{"utf32be", 12001},   Named{"utf32", 12000},    Named{"usascii", 20127},
    Named{"ascii", 20127},        Named{"iso88591", 28591},  Named{"latin1", 28591},   Named{"iso88592", 28592},
    Named{"iso88593", 28593},     Named{"iso88594", 28594},  Named{"iso88595", 28595}, Named{"iso88596", 28596},
    Named{"iso88597", 28597},     Named{"iso88598", 28598},  Named{"iso88599", 28599}, Named{"iso885913", 28603},
    Named{"iso885915", 28605},    Named{"koi8r", 20866},     Named{"koi8u", 21866},    Named{"ibm866", 866},
    Named{"cp866", 866},          Named{"shiftjis", 932},    Named{"sjis", 932},       Named{"eucjp", 20932},
    Named{"iso2022jp", 50220},    Named{"gb2312", 936},      Named{"gbk", 936},        Named{"gb18030", 54936},
    Named{"big5", 950},           Named{"euckr", 51949},     Named{"tis620", 874},     Named{"maccyrillic", 10007},
    Named{"xmaccyrillic", 10007}, Named{"macintosh", 10000}, Named{"macroman", 10000},
};

std::optional<UINT> code_page(std::string_view name) {
    const std::string key = key_of(name);
    for (const Named& named : kCodePages) {
        if (named.key == key) {
            return named.code_page;
        }
    }
    // windows-125x, cp125x, cp<number>: the number is the code page.
    for (const std::string_view prefix : {"windows", "cp", "win"}) {
        if (key.starts_with(prefix) && key.size() > prefix.size() &&
            std::all_of(key.begin() + static_cast<std::ptrdiff_t>(prefix.size()), key.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            return static_cast<UINT>(std::stoul(key.substr(prefix.size())));
        }
    }
    return std::nullopt;
}

// UTF-16 as the system holds it, then UTF-8; unpaired surrogates become U+FFFD.
std::string utf8_of(const std::wstring& wide) {
    std::string out;
    out.reserve(wide.size() * 2);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t c = static_cast<char16_t>(wide[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(wide[++i]) - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        records::cp1251::append_utf8(out, c);
    }
    return out;
}

// Units of two or four bytes in the byte order given; a unit cut short at the end is one U+FFFD.
std::string wide_units(std::string_view bytes, std::size_t size, bool big_endian) {
    std::string out;
    std::wstring units;
    for (std::size_t i = 0; i + size <= bytes.size(); i += size) {
        char32_t unit = 0;
        for (std::size_t k = 0; k < size; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + (big_endian ? k : size - 1 - k)]);
            unit = unit << 8 | b;
        }
        if (size == 4) {
            records::cp1251::append_utf8(out, unit <= 0x10FFFF && !(unit >= 0xD800 && unit <= 0xDFFF) ? unit : 0xFFFD);
        } else {
            units += static_cast<wchar_t>(unit);
        }
    }
    if (size == 2) {
        out = utf8_of(units);
    }
    if (bytes.size() % size != 0) {
        out += "\xEF\xBF\xBD";
    }
    return out;
}

// The code pages MultiByteToWideChar takes no MB_ERR_INVALID_CHARS for.
bool stateful(UINT page) {
    return page == 42 || (page >= 50220 && page <= 50229) || page == 52936 || page == 54936 ||
           (page >= 57002 && page <= 57011);
}

// One character (one byte, or a lead byte and the next) as UTF-16; nothing when the code page has none for it.
std::optional<std::wstring> character(UINT page, std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
    return wide;
}

} // namespace

std::optional<std::string> decode_charset(std::string_view bytes, std::string_view name) {
    const auto page = code_page(name);
    if (!page) {
        return std::nullopt;
    }
    switch (*page) {
    case CP_UTF8:
        return replace_invalid_utf8(bytes);
    case 1200:
    case 1201:
        return wide_units(bytes, 2, *page == 1201);
    case 12000:
    case 12001:
        return wide_units(bytes, 4, *page == 12001);
    case 20127: {
        // The system's ASCII takes a byte past 0x7F for the character of its low seven bits.
        std::string out;
        for (const char c : bytes) {
            out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string("\xEF\xBF\xBD");
        }
        return out;
    }
    default:
        break;
    }
    if (!::IsValidCodePage(*page)) {
        return std::nullopt;
    }
    if (bytes.empty()) {
        return std::string();
    }
    const int size = static_cast<int>(bytes.size());
    const DWORD strict = stateful(*page) ? 0 : MB_ERR_INVALID_CHARS;
    int length = ::MultiByteToWideChar(*page, strict, bytes.data(), size, nullptr, 0);
    std::wstring wide;
    if (length > 0) {
        wide.resize(static_cast<std::size_t>(length));
        ::MultiByteToWideChar(*page, strict, bytes.data(), size, wide.data(), length);
        return utf8_of(wide);
    }
    // Some byte has no character in the code page: the text a character at a time, that byte a U+FFFD, so that
    // the system never puts a likeness of another character in its place.
    for (std::size_t i = 0; i < bytes.size();) {
        const bool lead = ::IsDBCSLeadByteEx(*page, static_cast<BYTE>(bytes[i])) && i + 1 < bytes.size();
        if (const auto one = character(*page, bytes.substr(i, lead ? 2 : 1))) {
            wide += *one;
            i += lead ? 2 : 1;
        } else {
            wide += L'\xFFFD';
            ++i;
        }
    }
    return utf8_of(wide);
}

std::optional<std::string> system_charset() {
    return "CP" + std::to_string(::GetACP());
}

} // namespace exchange
