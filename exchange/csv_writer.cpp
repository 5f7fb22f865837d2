/*
 * Turns client rows into one CSV text: a header record, then one record per row, each ended by CR
 * LF. write_csv sends the card texts and the package through append_field, which consults
 * formula_like for the Excel dialect and then quotes where needed. Both functions work out the
 * separator from the dialect themselves, so a change to one must be made in the other.
 */
#include "exchange/csv.h"

#include <iterator>

namespace exchange {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

void append_field(std::string& out, std::string_view text, CsvDialect dialect) {
    const char separator = dialect == CsvDialect::Excel ? ';' : ',';
    std::string value;
    // The apostrophe makes a spreadsheet take the field as text: =1+2 is written as '=1+2. A phone
    // number such as +7 900 gets one too.
    if (dialect == CsvDialect::Excel && formula_like(text)) {
        value += '\'';
    }
    value += text;
    // A field is quoted only for its own dialect's separator, a quote or a line break: a;b is
    // quoted for Excel and left bare in the standard form.
    if (value.find_first_of(std::string{separator} + "\"\r\n") == std::string::npos) {
        out += value;
        return;
    }
    out += '"';
    for (const char c : value) {
        // A quote inside a quoted field is doubled, or it would end the field early.
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

} // namespace

bool formula_like(std::string_view text) {
    // A spreadsheet skips the apostrophes, tabs and line breaks a field starts with before it looks for a formula.
    const auto first = text.find_first_not_of("'\t\r\n");
    return first != std::string_view::npos && std::string_view("=+-@").find(text[first]) != std::string_view::npos;
}

std::string write_csv(const std::vector<ClientRow>& rows, CsvDialect dialect) {
    const std::string separator = dialect == CsvDialect::Excel ? ";" : ",";
    std::string out;
    if (dialect == CsvDialect::Excel) {
        // Without this mark Excel reads a CSV file in the system's code page, not as UTF-8.
        out += kBom;
    }
    // The names are fixed while the loop below writes whatever row.card holds, so the card must
    // give six texts in this order, or Package no longer stands under its heading.
    const char* const columns[] = {"Level", "Name", "Email1", "Email2", "ICQ", "WMID", "Other", "Package"};
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        out += i == 0 ? "" : separator;
        out += columns[i];
    }
    out += "\r\n";
    for (const auto& row : rows) {
        out += std::to_string(row.level);
        for (const auto& text : row.card) {
            out += separator;
            append_field(out, text, dialect);
        }
        out += separator;
        append_field(out, row.package, dialect);
        out += "\r\n";
    }
    return out;
}

} // namespace exchange
