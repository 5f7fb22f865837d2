/*
 * Builds the JSON array in one string, row by row, with append_string quoting and escaping each
 * text value. Keys and numbers are written directly because they need no escaping.
 */
#include "exchange/json.h"

#include <cstdio>

namespace exchange {

namespace {

void append_string(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += code;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

std::string write_json(const std::vector<ClientRow>& rows) {
    // Matched to card by position, so both must keep the same order and length.
    static const char* const keys[] = {"name", "email1", "email2", "icq", "wmid", "other"};
    std::string out = "[";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        out += r == 0 ? "\n" : ",\n";
        out += "{\"level\":" + std::to_string(row.level);
        for (std::size_t i = 0; i < row.card.size(); ++i) {
            out += ",\"";
            out += keys[i];
            out += "\":";
            append_string(out, row.card[i]);
        }
        out += ",\"package\":";
        append_string(out, row.package);
        out += '}';
    }
    // No rows give "[]" on one line.
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}

} // namespace exchange
