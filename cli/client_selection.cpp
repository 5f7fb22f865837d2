#include "cli/client_selection.h"

#include "cli/text_columns.h"

#include "catalogue/phrases.h"

#include "tools/client_search.h"

#include <algorithm>
#include <array>

namespace cli {

std::optional<exchange::ClientRows> select_clients(Context& context, std::optional<int> level,
                                                   const std::string& match) {
    // At most the records a base may hold, as the client search window reads it, told when there are more.
    const auto read = tools::read_client_index(context.folder);
    if (read.failure.message) {
        context.console.tell(*read.failure.message); // a base that cannot be read, or is not a file
        return std::nullopt;
    }
    if (read.value.too_long) {
        context.console.tell({.id = messages::MessageId::BaseTooLong, .number = records::kMaxClients});
    }
    const tools::ClientIndex& index = read.value.index;
    exchange::ClientRows rows = exchange::client_rows(index, index.filter(match, level.value_or(tools::kAllLevels)));
    if (rows.skipped > 0) {
        context.console.tell({.id = messages::MessageId::SkippedRecords, .number = rows.skipped});
    }
    return rows;
}

namespace {

// Keeps a client on one table line. "\r\n" counts as one break, so "a\r\nb" becomes "a / b"; a
// lone "\r" or "\n" is replaced too.
std::string one_line(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += " / ";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string client_table(const std::vector<exchange::ClientRow>& rows, catalogue::Language language) {
    using Line = std::array<std::string, 8>;
    std::vector<Line> lines;
    lines.reserve(rows.size() + 1);
    using catalogue::Phrase;
    Line heading;
    const std::array<Phrase, 8> headings = {Phrase::ColumnLevel,  Phrase::ColumnName,   Phrase::ColumnEmail1,
                                            Phrase::ColumnEmail2, Phrase::ColumnIcq,    Phrase::ColumnWmid,
                                            Phrase::ColumnOther,  Phrase::ColumnKeyFile};
    for (std::size_t i = 0; i < heading.size(); ++i) {
        heading[i] = catalogue::text(headings[i], language);
    }
    lines.push_back(std::move(heading));
    for (const auto& row : rows) {
        lines.push_back({std::to_string(row.level), one_line(row.card[0]), one_line(row.card[1]), one_line(row.card[2]),
                         one_line(row.card[3]), one_line(row.card[4]), one_line(row.card[5]), row.package});
    }
    std::array<std::size_t, 8> widths{};
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], characters(line[i]));
        }
    }
    std::string out;
    for (const auto& line : lines) {
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            text += line[i];
            if (i + 1 < line.size()) {
                text.append(widths[i] - characters(line[i]) + 2, ' ');
            }
        }
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out += text + '\n';
    }
    return out;
}

} // namespace cli
