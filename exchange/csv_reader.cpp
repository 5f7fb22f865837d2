// Written by hand: the core uses the standard library only, which has no CSV reader. One pass over the text, each
// field bounded, so that no file costs more than its size.
#include "exchange/csv.h"

#include "exchange/csv_headers.h"
#include "exchange/field_text.h"
#include "exchange/text_encoding.h"

#include <algorithm>
#include <map>
#include <optional>

namespace exchange {

namespace {

// Reads one record at a time: fields split at the separator, quoted fields with doubled quotes and line breaks
// inside, the line counted across them.
class Scanner {
public:
    // Record is also what quoted returns when its closing quote was found. The last three end the
    // reading, and problem_line then tells where.
    enum class Outcome { Record, End, Unclosed, TooLong, TooManyColumns };

    // The text is viewed, not copied, so it must outlive the scanner.
    Scanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // Fills fields with the next record, reusing the caller's vector. A record has at least one
    // field, even on an empty line, so an empty vector can stand for the end of the text in
    // read_records. After a failure the fields are partial and the position is somewhere inside
    // the record.
    Outcome next(std::vector<std::string>& fields) {
        fields.clear();
        // A line break that closes the last record leads here on the next call, so it does not
        // produce an extra empty record.
        if (at_ >= text_.size()) {
            return Outcome::End;
        }
        // Taken before the fields are read, because breaks inside quotes move line_ on.
        start_line_ = line_;
        while (true) {
            // Tested before a field is added: a record of exactly kMaxImportColumns fields passes,
            // and one more is refused.
            if (fields.size() == kMaxImportColumns) {
                problem_line_ = line_;
                return Outcome::TooManyColumns;
            }
            std::string& field = fields.emplace_back();
            // A quote opens a quoted field only as the very first character; further in, it is
            // ordinary text.
            if (at_ < text_.size() && text_[at_] == '"') {
                if (const auto outcome = quoted(field); outcome != Outcome::Record) {
                    return outcome;
                }
            }
            // Unquoted text, or anything after a closing quote, runs to the separator or the line's end.
            while (at_ < text_.size() && text_[at_] != separator_ && text_[at_] != '\r' && text_[at_] != '\n') {
                // Text after a closing quote is appended to the quoted part, so "ab"cd reads as
                // abcd.
                field += text_[at_++];
                if (field.size() > kMaxImportField) {
                    problem_line_ = line_;
                    return Outcome::TooLong;
                }
            }
            if (at_ < text_.size() && text_[at_] == separator_) {
                ++at_;
                // A separator promises another field, even at the end of the text: "a," gives "a"
                // and an empty field.
                continue;
            }
            skip_line_break();
            return Outcome::Record;
        }
    }

    std::int64_t start_line() const { return start_line_; }
    std::int64_t problem_line() const { return problem_line_; }

private:
    // Expects at_ on the opening quote and leaves it just after the closing one, where next
    // carries on with the same field.
    Outcome quoted(std::string& field) {
        // A missing closing quote is noticed only at the end of the text, so the line where it
        // opened is kept for the message.
        const std::int64_t opened = line_;
        ++at_;
        while (true) {
            if (at_ >= text_.size()) {
                problem_line_ = opened;
                return Outcome::Unclosed;
            }
            const char c = text_[at_];
            if (c == '"') {
                // Two quotes stand for one in the value, so both are consumed and the field stays
                // open.
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return Outcome::Record;
            }
            if (c == '\r' || c == '\n') {
                skip_line_break();
                // Each kind of break becomes CR LF in the value, whichever the text uses, and
                // counts as two characters towards the limit.
                field += "\r\n";
            } else {
                field += c;
                ++at_;
            }
            if (field.size() > kMaxImportField) {
                problem_line_ = line_;
                return Outcome::TooLong;
            }
        }
    }

    void skip_line_break() {
        if (at_ < text_.size() && (text_[at_] == '\r' || text_[at_] == '\n')) {
            // CR LF is taken as one break. Taken as two, it would count the line twice and leave
            // an empty record after every row. A lone CR or a lone LF also ends a line.
            at_ += text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
            ++line_;
        }
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    std::int64_t line_ = 1;
    std::int64_t start_line_ = 1;
    // Stays 0 until an outcome reports a problem.
    std::int64_t problem_line_ = 0;
};

// The separator the first record that is not blank holds most of outside quotes; ',' when none wins.
char detect_separator(std::string_view text) {
    std::size_t counts[3] = {0, 0, 0}; // ',', ';', tab
    bool quoted = false;
    bool any = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            // Lines of nothing but spaces before the first record do not end the count.
            if (any) {
                break;
            }
        } else if (!quoted) {
            counts[0] += c == ',' ? 1 : 0;
            counts[1] += c == ';' ? 1 : 0;
            counts[2] += c == '\t' ? 1 : 0;
            any = any || c != ' ';
        }
    }
    // A tab has to beat both others. Otherwise ';' has to beat ',', so one of each gives ',',
    // while two ';' and one ',' give ';'.
    if (counts[2] > counts[0] && counts[2] > counts[1]) {
        return '\t';
    }
    return counts[1] > counts[0] ? ';' : ',';
}

// The Excel dialect's apostrophe before a guarded field.
std::string_view without_text_mark(std::string_view field) {
    // The apostrophe goes only when the rest would have been guarded: '=1 becomes =1, while 'tis
    // keeps its own.
    if (field.size() >= 2 && field[0] == '\'' && formula_like(field.substr(1))) {
        return field.substr(1);
    }
    return field;
}

// A row of bare separators counts as blank too. So does an empty vector, which is why read_records
// tests for the end of the text before it calls this.
bool blank(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& f) { return f.find_first_not_of(" \t") == std::string::npos; });
}

struct Record {
    std::vector<std::string> fields;
    // The line the record starts on; with breaks inside quotes it differs from the record's place
    // in the list.
    std::int64_t line = 0;
};

// A Google export joins several values of one field with " ::: ".
std::vector<std::string> values_of(const std::string& field) {
    std::vector<std::string> values;
    std::size_t from = 0;
    while (true) {
        const auto at = field.find(" ::: ", from);
        std::string value = trimmed(field.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (!value.empty()) {
            values.push_back(std::move(value));
        }
        if (at == std::string::npos) {
            return values;
        }
        // The joiner is five characters long, its two spaces included.
        from = at + 5;
    }
}

// Case is ignored on both sides of the "@".
bool same_address(std::string_view a, std::string_view b) {
    return lower_case(a) == lower_case(b);
}

KnownColumn chosen_use(ColumnChoice choice) {
    switch (choice) {
    case ColumnChoice::Skip:
        break;
    case ColumnChoice::Name:
        return {ColumnUse::Name, 0};
    case ColumnChoice::FirstName:
        return {ColumnUse::FirstName, 0};
    case ColumnChoice::MiddleName:
        return {ColumnUse::MiddleName, 0};
    case ColumnChoice::LastName:
        return {ColumnUse::LastName, 0};
    case ColumnChoice::Email1:
        return {ColumnUse::Email, 1};
    case ColumnChoice::Email2:
        return {ColumnUse::Email, 2};
    case ColumnChoice::EmailMore:
        // Several columns may have this choice and share rank 3; the stable sort in place_emails
        // then keeps them in column order.
        return {ColumnUse::Email, 3};
    case ColumnChoice::Icq:
        return {ColumnUse::Icq, 0};
    case ColumnChoice::Wmid:
        return {ColumnUse::Wmid, 0};
    case ColumnChoice::Other:
        return {ColumnUse::Other, 0};
    }
    return {ColumnUse::Ignored, 0};
}

// The columns' uses: the member's choice, else the header's words, else (no header known) the columns of addresses
// as the e-mails in their order, so that a preview shows something until the member chooses.
void lay_out(CsvLayout& layout, const std::vector<std::string>& header_row, const ReadOptions& options,
             std::vector<messages::Message>& notes) {
    if (options.columns) {
        layout.chosen = true;
        // Set even if the row's words mean nothing, as the member's choice replaces them. The
        // early return also means that no note about columns is given.
        layout.header_known = true;
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            // Columns beyond the end of the member's list are ignored.
            const auto use = i < options.columns->size() ? chosen_use((*options.columns)[i]) : KnownColumn{};
            layout.columns[i].use = use.use;
            layout.columns[i].rank = use.rank;
        }
        return;
    }
    if (layout.header) {
        const HeaderKind kind = header_kind(header_row);
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            if (const auto known = known_column(layout.columns[i].header, kind)) {
                layout.columns[i].use = known->use;
                layout.columns[i].rank = known->rank;
                // One known header is enough, even one read as Ignored, to turn off the guess by
                // content below.
                layout.header_known = true;
            }
        }
    }
    if (!layout.header_known) {
        int rank = 0;
        for (auto& column : layout.columns) {
            if (column.holds_emails) {
                column.use = ColumnUse::Email;
                // Ranks follow the columns from left to right: the first column of addresses gets
                // 1, the next 2.
                column.rank = ++rank;
            }
        }
        notes.push_back({.id = messages::MessageId::ImportColumnsUnknown});
        return;
    }
    // The header was understood but names no e-mail column. If an ignored column holds addresses,
    // the note points to it, so that they are not lost unnoticed; the first such column is enough.
    const bool any_email = std::any_of(layout.columns.begin(), layout.columns.end(),
                                       [](const CsvColumn& c) { return c.use == ColumnUse::Email; });
    for (std::size_t i = 0; i < layout.columns.size() && !any_email; ++i) {
        if (layout.columns[i].holds_emails && layout.columns[i].use == ColumnUse::Ignored) {
            notes.push_back({.id = messages::MessageId::ImportEmailColumnUnused,
                             .number = static_cast<std::int64_t>(i) + 1,
                             .entry = layout.columns[i].header});
            break;
        }
    }
}

struct Address {
    bool preferred;
    int rank;
    std::size_t order;
    std::string value;
};

// A record's values by what its columns are for.
struct Gathered {
    std::vector<Address> addresses;
    // Kept as a list because composed_name joins them or takes the first, depending on who chose
    // the columns.
    std::vector<std::string> names;
    std::string first, middle, last;
    // Indexed by the number of records::Field; gather fills only the three slots named here.
    std::array<std::vector<std::string>, 6> singles; // ICQ, WMID, Other values by field
};

// kinds: for each Email column, the column that tells its kind (Google's "E-mail 1 - Type"), or npos.
Gathered gather(const Record& record, const CsvLayout& layout, char separator, const std::vector<std::size_t>& kinds) {
    Gathered found;
    const auto field = [&](std::size_t i) -> std::string {
        if (i >= record.fields.size()) {
            return {};
        }
        const std::string_view raw = record.fields[i];
        // The apostrophe is removed before trimming, while it is still the first character. With
        // another separator it is kept as part of the value.
        return trimmed(with_crlf(separator == ';' ? without_text_mark(raw) : raw));
    };
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const CsvColumn& column = layout.columns[i];
        std::string value = field(i);
        // Empty values are skipped, so the first entry in names or singles is the first one with
        // text, not merely the first column.
        if (value.empty()) {
            continue;
        }
        // Two columns with the same part of the name are joined by a space in column order.
        const auto join = [&](std::string& into) { into += (into.empty() ? "" : " ") + value; };
        switch (column.use) {
        case ColumnUse::Name:
            found.names.push_back(value);
            break;
        case ColumnUse::FirstName:
            join(found.first);
            break;
        case ColumnUse::MiddleName:
            join(found.middle);
            break;
        case ColumnUse::LastName:
            join(found.last);
            break;
        case ColumnUse::Email: {
            // The test against npos comes first, as most uses have no kind column to look up. The
            // mark holds for all the addresses joined in this one field.
            const bool preferred = kinds[i] != std::string::npos && field(kinds[i]).starts_with('*');
            for (auto& address : values_of(value)) {
                found.addresses.push_back({preferred, column.rank, found.addresses.size(), std::move(address)});
            }
            break;
        }
        case ColumnUse::Icq:
            found.singles[static_cast<std::size_t>(records::Field::ICQ)].push_back(value);
            break;
        case ColumnUse::Wmid:
            found.singles[static_cast<std::size_t>(records::Field::WMID)].push_back(value);
            break;
        case ColumnUse::Other:
            found.singles[static_cast<std::size_t>(records::Field::Other)].push_back(value);
            break;
        case ColumnUse::EmailKind:
        case ColumnUse::Ignored:
            break;
        }
    }
    return found;
}

// The member's name columns are parts of one name; an export's are the same name in several columns; without one,
// the first, middle and last names.
std::string composed_name(const Gathered& found, bool chosen) {
    std::string name;
    if (!found.names.empty()) {
        // With columns "Ann" and "Lee" both chosen as the name, the result is "Ann Lee"; from a
        // header's words it would be "Ann" alone.
        if (chosen) {
            for (const auto& part : found.names) {
                name += (name.empty() ? "" : " ") + part;
            }
        } else {
            name = found.names.front();
        }
    }
    if (name.empty()) {
        for (const std::string* part : {&found.first, &found.middle, &found.last}) {
            if (!part->empty()) {
                // The space is added only between parts present, so a missing middle name leaves
                // no double space.
                name += (name.empty() ? "" : " ") + *part;
            }
        }
    }
    return name;
}

// The preferred e-mail first, then by the rank of their columns, each address once: two in the card, the rest left
// out, named.
void place_emails(ParsedContact& contact, std::vector<Address> addresses) {
    // The sort is stable, so addresses of one rank keep the order of their columns and of their
    // places in a joined field. With ranks 1, 2 and 3 and the mark on 2, the order is 2, 1, 3: the
    // first two go to the card and the last is left out.
    std::stable_sort(addresses.begin(), addresses.end(), [](const Address& a, const Address& b) {
        return a.preferred != b.preferred ? a.preferred : a.rank < b.rank;
    });
    std::vector<std::string> kept;
    // Repeats are dropped after sorting, so an address keeps its best place and the spelling it
    // has there.
    for (const Address& address : addresses) {
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const std::string& k) { return same_address(k, address.value); })) {
            kept.push_back(address.value);
        }
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i < 2) {
            // Slots 1 and 2 of texts are the two e-mails; slot 0 is the name.
            contact.texts[1 + i] = kept[i];
        } else {
            contact.left_out.push_back({records::Field::Email1, kept[i]});
        }
    }
}

// One contact from a data record.
ParsedContact contact_of(const Record& record, const CsvLayout& layout, char separator,
                         const std::vector<std::size_t>& kinds) {
    ParsedContact contact;
    contact.line = record.line;
    Gathered found = gather(record, layout, separator, kinds);
    contact.texts[0] = composed_name(found, layout.chosen);
    place_emails(contact, std::move(found.addresses));
    for (const records::Field f : {records::Field::ICQ, records::Field::WMID, records::Field::Other}) {
        const auto& values = found.singles[static_cast<std::size_t>(f)];
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i == 0) {
                contact.texts[static_cast<std::size_t>(f)] = values[i];
            } else if (values[i] != values[0]) {
                contact.left_out.push_back({f, values[i]});
            }
        }
    }
    return contact;
}

} // namespace

// Serves both the header guess and the survey of columns. Commas, semicolons and angle brackets
// rule out lists and the form with a name before the address.
bool looks_like_email(std::string_view value) {
    const auto at = value.find('@');
    if (at == std::string_view::npos || at == 0 || value.find('@', at + 1) != std::string_view::npos ||
        value.find_first_of(" \t\r\n,;<>") != std::string_view::npos) {
        return false;
    }
    const std::string_view domain = value.substr(at + 1);
    const auto dot = domain.find('.');
    // The first dot needs text on both sides: the domain "b.c" passes, ".c" and "b." do not.
    return dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size();
}

namespace {

// The text's records, blank ones left out: the header and one contact a record, at most; the problem that ends
// the reading, with its line, when there is one.
struct RecordsRead {
    std::vector<Record> records;
    std::optional<ImportError> error;
};

RecordsRead read_records(std::string_view text, char separator) {
    RecordsRead read;
    std::vector<Record>& records = read.records;
    const auto fail = [&](ImportProblem problem, std::int64_t line) {
        read.error = ImportError{problem, line};
        return read;
    };
    Scanner scanner(text, separator);
    std::vector<std::string> fields;
    while (true) {
        switch (scanner.next(fields)) {
        case Scanner::Outcome::Record:
            break;
        case Scanner::Outcome::End:
            // The breaks in this switch leave only the switch, so the empty vector carries the end
            // of the text to the test below.
            fields.clear();
            break;
        case Scanner::Outcome::Unclosed:
            return fail(ImportProblem::UnclosedQuote, scanner.problem_line());
        case Scanner::Outcome::TooLong:
            return fail(ImportProblem::FieldTooLong, scanner.problem_line());
        case Scanner::Outcome::TooManyColumns:
            return fail(ImportProblem::TooManyColumns, scanner.problem_line());
        }
        if (fields.empty()) {
            break; // the end of the text
        }
        // Blank records are skipped before the limit is tested and do not count towards it.
        if (blank(fields)) {
            continue;
        }
        // The header and one contact a record, at most.
        if (records.size() == kMaxImportContacts + 1) {
            return fail(ImportProblem::TooManyContacts, scanner.start_line());
        }
        // The fields are copied, as the scanner clears and refills the same vector.
        records.push_back({fields, scanner.start_line()});
    }
    return read;
}

// Each column's header, first values and whether its values look like e-mail addresses.
void survey_columns(const std::vector<Record>& records, std::size_t data_from, CsvLayout& layout) {
    std::size_t width = 0;
    for (const Record& record : records) {
        width = std::max(width, record.fields.size());
    }
    layout.columns.resize(width);
    std::vector<std::size_t> filled(width, 0);
    std::vector<std::size_t> addresses(width, 0);
    for (std::size_t r = 0; r < records.size(); ++r) {
        const auto& row = records[r].fields;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (r < data_from) {
                layout.columns[i].header = trimmed(row[i]);
                continue;
            }
            const std::string value = trimmed(row[i]);
            if (value.empty()) {
                continue;
            }
            ++filled[i];
            addresses[i] += looks_like_email(value) ? 1 : 0;
            if (layout.columns[i].samples.size() < 3) {
                layout.columns[i].samples.push_back(value);
            }
        }
    }
    for (std::size_t i = 0; i < width; ++i) {
        // More than half of the filled values must be addresses: 3 of 4 qualifies, 2 of 4 does
        // not. Empty fields do not count against a column.
        layout.columns[i].holds_emails = addresses[i] > 0 && addresses[i] * 2 > filled[i];
    }
}

// For each Email column, the column that tells its kind (Google's "E-mail 1 - Type"), or npos.
std::vector<std::size_t> kind_columns(const CsvLayout& layout) {
    const std::size_t width = layout.columns.size();
    std::map<int, std::size_t> kind_of_rank;
    for (std::size_t k = 0; k < width; ++k) {
        if (layout.columns[k].use == ColumnUse::EmailKind) {
            // If two kind columns share a rank, the later one is used.
            kind_of_rank[layout.columns[k].rank] = k;
        }
    }
    std::vector<std::size_t> kinds(width, std::string::npos);
    for (std::size_t i = 0; i < width; ++i) {
        if (const auto kind = kind_of_rank.find(layout.columns[i].rank);
            layout.columns[i].use == ColumnUse::Email && kind != kind_of_rank.end()) {
            kinds[i] = kind->second;
        }
    }
    return kinds;
}

} // namespace

// Each step needs the one before: decoded text, then the separator, the records, the header
// decision, the column survey, the uses and finally the contacts. A text with only a header
// succeeds with no contacts.
ImportResult parse_csv(std::string_view bytes, const ReadOptions& options) {
    ImportResult result;
    const auto fail = [&](ImportProblem problem, std::int64_t line) {
        // A refusal carries neither contacts nor a layout; the character set and the notes found
        // before it remain.
        result.contacts.clear();
        result.csv.reset();
        result.error = ImportError{problem, line};
        return result;
    };
    // Tested before decoding, so that an oversized input costs nothing more.
    if (bytes.size() > kMaxImportBytes) {
        return fail(ImportProblem::FileTooLarge, 0);
    }
    DecodedText decoded = decode_text(bytes, options.detect);
    if (decoded.charset == "UTF-8" && decoded.found == CharsetFound::Mark) {
        if (const auto bad = first_invalid_utf8(decoded.text); bad != std::string_view::npos) {
            const auto before = std::string_view(decoded.text).substr(0, bad);
            return fail(ImportProblem::InvalidUtf8, 1 + std::count(before.begin(), before.end(), '\n'));
        }
    }
    result.charset = decoded.charset;
    result.charset_found = decoded.found;
    if (auto note = charset_note(decoded.found, decoded.charset)) {
        result.notes.push_back(std::move(*note));
    }
    // A view into decoded, which has to live until the records have been copied out.
    const std::string_view text = decoded.text;

    const char separator = detect_separator(text);
    RecordsRead read = read_records(text, separator);
    if (read.error) {
        return fail(read.error->problem, read.error->line);
    }
    const std::vector<Record>& records = read.records;
    if (records.empty()) {
        return fail(ImportProblem::Empty, 0);
    }

    CsvLayout layout;
    layout.separator = separator;
    const auto& first = records.front().fields;
    // The member's answer wins over the guess from the first record.
    layout.header = options.header.value_or(
        std::none_of(first.begin(), first.end(), [](const std::string& f) { return looks_like_email(trimmed(f)); }));
    const std::size_t data_from = layout.header ? 1 : 0;
    // Without a header the extra record that read_records let in is one contact too many.
    if (!layout.header && records.size() > kMaxImportContacts) {
        return fail(ImportProblem::TooManyContacts, records.back().line);
    }
    survey_columns(records, data_from, layout);
    lay_out(layout, layout.header ? first : std::vector<std::string>{}, options, result.notes);
    const std::vector<std::size_t> kinds = kind_columns(layout);
    // Cannot wrap below zero: there is at least one record, and data_from is at most 1.
    result.contacts.reserve(records.size() - data_from);
    for (std::size_t r = data_from; r < records.size(); ++r) {
        ParsedContact& contact = result.contacts.emplace_back(contact_of(records[r], layout, separator, kinds));
        // Counts contacts from 1, unlike contact.line, which is the place in the text.
        contact.number = static_cast<std::int64_t>(result.contacts.size());
    }
    // Moved only now, since contact_of reads the layout for every record.
    result.csv = std::move(layout);
    return result;
}

} // namespace exchange
