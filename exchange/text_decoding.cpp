// The zero-byte test for UTF-16 without a mark is written here: neither the system's converter nor the detector
// looks for it, and address books on phones write such files.
#include "exchange/text_decoding.h"

#include "exchange/text_encoding.h"

#include <algorithm>

namespace exchange {

namespace {

struct Mark {
    std::string_view bytes;
    std::string_view charset;
};

using namespace std::string_view_literals;

// UTF-32 before UTF-16: FF FE 00 00 begins both.
constexpr Mark kMarks[] = {{"\x00\x00\xFE\xFF"sv, "UTF-32BE"},
                           {"\xFF\xFE\x00\x00"sv, "UTF-32LE"},
                           {"\xEF\xBB\xBF"sv, "UTF-8"},
                           {"\xFE\xFF"sv, "UTF-16BE"},
                           {"\xFF\xFE"sv, "UTF-16LE"}};

// Of the first pairs of bytes, how many are an ASCII character in UTF-16 of each order: a zero byte, then one that
// is not (big-endian), or the other way round. A text in an 8-bit set holds no zero bytes at all.
std::string_view utf16_by_pattern(std::string_view bytes) {
    const std::size_t pairs = std::min<std::size_t>(bytes.size() / 2, 2048);
    if (pairs < 2) {
        return {};
    }
    std::size_t big = 0;
    std::size_t little = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        const char a = bytes[2 * i];
        const char b = bytes[2 * i + 1];
        big += a == '\0' && b != '\0' ? 1 : 0;
        little += a != '\0' && b == '\0' ? 1 : 0;
    }
    if (big * 2 >= pairs && little == 0) {
        return "UTF-16BE";
    }
    if (little * 2 >= pairs && big == 0) {
        return "UTF-16LE";
    }
    return {};
}

bool only_ascii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string text_in(std::string_view bytes, const std::string& charset) {
    if (!charset.empty()) {
        if (auto decoded = decode_charset(bytes, charset)) {
            return std::move(*decoded);
        }
    }
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        out += static_cast<unsigned char>(c) < 0x80 ? std::string_view(&c, 1) : std::string_view("\xEF\xBF\xBD");
    }
    return out;
}

DecodedText widen_to_utf8(std::string_view bytes) {
    for (const Mark& mark : kMarks) {
        if (bytes.starts_with(mark.bytes) && mark.charset != "UTF-8") {
            return {text_in(bytes.substr(mark.bytes.size()), std::string(mark.charset)), std::string(mark.charset),
                    CharsetFound::Mark};
        }
    }
    if (const auto charset = utf16_by_pattern(bytes); !charset.empty()) {
        return {text_in(bytes, std::string(charset)), std::string(charset), CharsetFound::Pattern};
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return {std::string(bytes.substr(3)), "UTF-8", CharsetFound::Mark};
    }
    return {std::string(bytes), "", CharsetFound::Plain};
}

std::string undeclared_charset(std::string_view sample, const CharsetDetector& detect, CharsetFound& found) {
    if (detect) {
        std::string named = detect(sample);
        // A detector that takes 8-bit text for ASCII or UTF-8 has not decided anything.
        const std::string key = lower_case(named);
        if (!named.empty() && key != "ascii" && key != "us-ascii" && key != "utf-8" && decode_charset("", named)) {
            found = CharsetFound::Detected;
            return named;
        }
    }
    if (auto system = system_charset()) {
        found = CharsetFound::System;
        return *system;
    }
    found = CharsetFound::Undecided;
    return {};
}

DecodedText decode_text(std::string_view bytes, const CharsetDetector& detect) {
    DecodedText decoded = widen_to_utf8(bytes);
    if (decoded.found != CharsetFound::Plain) {
        return decoded; // after a UTF-8 mark the text is as the file holds it: the reader refuses it when malformed
    }
    if (is_valid_utf8(decoded.text)) {
        decoded.charset = only_ascii(decoded.text) ? "ASCII" : "UTF-8";
        return decoded;
    }
    decoded.charset = undeclared_charset(bytes, detect, decoded.found);
    decoded.text = text_in(bytes, decoded.charset);
    return decoded;
}

} // namespace exchange
