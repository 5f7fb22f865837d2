// The decoding of charset.h through Windows' own code-page conversion, MultiByteToWideChar. Windows names its sets
// by number, so the names files and detectors use are looked up here; the conversion itself is the system's.
#include "exchange/charset.h"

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
    Named{"utf8", CP_UTF8},      Named{"utf16le", 1200},       Named{"utf16be", 1201},    Named{"utf16", 1200},
    Named{"usascii", 20127},     Named{"ascii", 20127},        Named{"iso88591", 28591},  Named{"latin1", 28591},
    Named{"iso88592", 28592},    Named{"iso88593", 28593},     Named{"iso88594", 28594},  Named{"iso88595", 28595},
    Named{"iso88596", 28596},    Named{"iso88597", 28597},     Named{"iso88598", 28598},  Named{"iso88599", 28599},
    Named{"iso885913", 28603},   Named{"iso885915", 28605},    Named{"koi8r", 20866},     Named{"koi8u", 21866},
    Named{"ibm866", 866},        Named{"cp866", 866},          Named{"shiftjis", 932},    Named{"sjis", 932},
    Named{"eucjp", 20932},       Named{"iso2022jp", 50220},    Named{"gb2312", 936},      Named{"gbk", 936},
    Named{"gb18030", 54936},     Named{"big5", 950},           Named{"euckr", 51949},     Named{"tis620", 874},
    Named{"maccyrillic", 10007}, Named{"xmaccyrillic", 10007}, Named{"macintosh", 10000}, Named{"macroman", 10000},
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

} // namespace

std::optional<std::string> decode_charset(std::string_view bytes, std::string_view name) {
    const auto page = code_page(name);
    if (!page || (!::IsValidCodePage(*page) && *page != 1200 && *page != 1201)) {
        return std::nullopt;
    }
    if (bytes.empty()) {
        return std::string();
    }
    std::wstring wide;
    if (*page == 1200 || *page == 1201) {
        // MultiByteToWideChar takes neither UTF-16 code page: the units are put together here.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto a = static_cast<unsigned char>(bytes[i]);
            const auto b = static_cast<unsigned char>(bytes[i + 1]);
            wide += static_cast<wchar_t>(*page == 1200 ? a | b << 8 : b | a << 8);
        }
        std::string out = utf8_of(wide);
        if (bytes.size() % 2 != 0) {
            out += "\xEF\xBF\xBD";
        }
        return out;
    }
    // Without MB_ERR_INVALID_CHARS the system puts U+FFFD (or the code page's default) for what it cannot decode.
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(*page, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    wide.resize(static_cast<std::size_t>(length));
    ::MultiByteToWideChar(*page, 0, bytes.data(), size, wide.data(), length);
    return utf8_of(wide);
}

std::optional<std::string> system_charset() {
    return "CP" + std::to_string(::GetACP());
}

} // namespace exchange
