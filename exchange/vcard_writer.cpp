#include "exchange/vcard.h"

namespace exchange {

namespace {

constexpr std::size_t kLineOctets = 75;

bool control(char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t';
}

// Text value escaping; a line break of any kind becomes \n, other control characters (not allowed in a value)
// are left out.
std::string escaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\\' || c == ',' || c == ';') {
            out += '\\';
            out += c;
        } else if (!control(c)) {
            out += c;
        }
    }
    return out;
}

// Folds a content line: at most 75 octets per line, the continuation lines starting with a space; never inside
// a UTF-8 sequence nor between a backslash and the character it escapes.
void append_line(std::string& out, std::string_view line) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t unit = 1;
        if (line[i] == '\\' && i + 1 < line.size()) {
            unit = 2;
        } else {
            while (i + unit < line.size() && (static_cast<unsigned char>(line[i + unit]) & 0xC0) == 0x80) {
                ++unit;
            }
        }
        if (width + unit > kLineOctets) {
            out += "\r\n ";
            width = 1;
        }
        out.append(line.substr(i, unit));
        width += unit;
        i += unit;
    }
    out += "\r\n";
}

} // namespace

std::string write_vcards(const std::vector<ClientRow>& rows) {
    std::string out;
    for (const auto& row : rows) {
        const auto& card = row.card;
        append_line(out, "BEGIN:VCARD");
        append_line(out, "VERSION:3.0");
        append_line(out, "FN:" + escaped(card[0]));
        append_line(out, "N:" + escaped(card[0]) + ";;;;");
        for (const std::size_t email : {1, 2}) {
            if (!card[email].empty()) {
                append_line(out, "EMAIL;TYPE=INTERNET:" + escaped(card[email]));
            }
        }
        if (!card[3].empty()) {
            append_line(out, "IMPP:icq:" + escaped(card[3]));
        }
        if (!card[4].empty()) {
            append_line(out, "X-WMID:" + escaped(card[4]));
        }
        if (!card[5].empty()) {
            append_line(out, "NOTE:" + escaped(card[5]));
        }
        append_line(out, "X-LADDERWISE-LEVEL:" + std::to_string(row.level));
        append_line(out, "X-LADDERWISE-PACKAGE:" + escaped(row.package));
        append_line(out, "END:VCARD");
    }
    return out;
}

} // namespace exchange
