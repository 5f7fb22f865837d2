// Written by hand: the core uses the standard library only, which has no CSV reader. One pass over the text, each
// field bounded, so that no file costs more than its size.
#include "exchange/csv.h"

#include "exchange/field_text.h"
#include "exchange/text_encoding.h"

#include <algorithm>
#include <optional>

namespace exchange {

namespace {

// The enumerators serve as positions in the index array of parse_csv, which has eight entries, one
// for each.
enum class Column { Name, FirstName, LastName, Email1, Email2, ICQ, WMID, Other };

std::optional<Column> column_named(std::string_view header) {
    const auto first = header.find_first_not_of(' ');
    const auto last = header.find_last_not_of(' ');
    // Spaces around the name and letter case are dropped before comparing, Cyrillic included, so "
    // E-Mail " matches "e-mail". The literals below must therefore be lower case.
    const std::string name = first == std::string_view::npos ? "" : lower_case(header.substr(first, last - first + 1));
    const auto is = [&](std::initializer_list<std::string_view> names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (is({"name", "имя", "display name", "full name"})) {
        return Column::Name;
    }
    if (is({"first name"})) {
        return Column::FirstName;
    }
    if (is({"last name"})) {
        return Column::LastName;
    }
    if (is({"email", "e-mail", "e-mail address", "email address", "email1"})) {
        return Column::Email1;
    }
    if (is({"e-mail 2 address", "e-mail 2", "email 2 address", "email2"})) {
        return Column::Email2;
    }
    if (is({"icq"})) {
        return Column::ICQ;
    }
    if (is({"wmid"})) {
        return Column::WMID;
    }
    if (is({"other", "note", "notes"})) {
        return Column::Other;
    }
    return std::nullopt;
}

// Reads one record at a time: fields split at the separator, quoted fields with doubled quotes and line breaks
// inside, the line counted across them.
class Scanner {
public:
    // Record and End are the normal outcomes; the other three stop the import, and problem_line()
    // then tells where.
    enum class Outcome { Record, End, Unclosed, TooLong, TooManyColumns };

    Scanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // Fills fields with the next record and leaves the position behind its line break. A record
    // has at least one field, even on an empty line, so empty fields after a normal outcome mean
    // the end of the text.
    Outcome next(std::vector<std::string>& fields) {
        fields.clear();
        if (at_ >= text_.size()) {
            return Outcome::End;
        }
        start_line_ = line_;
        while (true) {
            // Checked before a field is added: 1024 columns pass and the start of a 1025th is
            // refused.
            if (fields.size() == kMaxImportColumns) {
                problem_line_ = line_;
                return Outcome::TooManyColumns;
            }
            std::string& field = fields.emplace_back();
            // A quote opens a quoted field only as the first character. In ab"c it is ordinary
            // text and is kept.
            if (at_ < text_.size() && text_[at_] == '"') {
                if (const auto outcome = quoted(field); outcome != Outcome::Record) {
                    return outcome;
                }
            }
            // Unquoted text, or anything after a closing quote, runs to the separator or the line's end.
            while (at_ < text_.size() && text_[at_] != separator_ && text_[at_] != '\r' && text_[at_] != '\n') {
                field += text_[at_++];
                if (field.size() > kMaxImportField) {
                    problem_line_ = line_;
                    return Outcome::TooLong;
                }
            }
            // After a separator another field always follows, even at the end of the text: "a,"
            // gives the two fields "a" and "".
            if (at_ < text_.size() && text_[at_] == separator_) {
                ++at_;
                continue;
            }
            skip_line_break();
            return Outcome::Record;
        }
    }

    std::int64_t start_line() const { return start_line_; }
    std::int64_t problem_line() const { return problem_line_; }

private:
    // Reads from the opening quote to just past the closing one. Record here means only that the
    // quote was closed; next() still has to find the separator or line end.
    Outcome quoted(std::string& field) {
        // Remembered because an unclosed quote is noticed only at the end of the text, while the
        // useful line is the one where it opened.
        const std::int64_t opened = line_;
        ++at_;
        while (true) {
            if (at_ >= text_.size()) {
                problem_line_ = opened;
                return Outcome::Unclosed;
            }
            const char c = text_[at_];
            if (c == '"') {
                // A doubled quote stands for one and does not close the field: "a""b" is read as
                // a"b.
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return Outcome::Record;
            }
            // A break inside quotes belongs to the value. It is stored as CR LF whatever its form,
            // so it adds two characters to the field.
            if (c == '\r' || c == '\n') {
                skip_line_break();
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
            // CR LF is taken as one break, otherwise the line count would rise twice and an empty
            // record would appear between rows. At the end of the text nothing happens.
            at_ += text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
            ++line_;
        }
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    std::int64_t line_ = 1;
    std::int64_t start_line_ = 1;
    std::int64_t problem_line_ = 0;
};

// The separator the first record holds more of outside quotes; ',' when neither wins.
char detect_separator(std::string_view text) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (const char c : text) {
        // A doubled quote flips the state twice and so leaves it unchanged. In "Last, First";Email
        // the comma is not counted, and ';' wins by 1 to 0.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            break;
        } else if (!quoted) {
            commas += c == ',' ? 1 : 0;
            semicolons += c == ';' ? 1 : 0;
        }
    }
    return semicolons > commas ? ';' : ',';
}

// The Excel dialect's apostrophe before = + - or @ (after any apostrophes of the text itself).
std::string_view without_text_mark(std::string_view field) {
    // Undoes the mark append_field adds in the Excel dialect, one apostrophe only: '=1 becomes =1,
    // ''=1 becomes '=1, and 'abc stays as it is.
    if (field.size() >= 2 && field[0] == '\'') {
        const auto first = field.find_first_not_of('\'');
        if (first != std::string_view::npos && std::string_view("=+-@").find(field[first]) != std::string_view::npos) {
            return field.substr(1);
        }
    }
    return field;
}

// True for a record of separators and spaces only, such as ",,". It is also true for an empty
// vector, so callers must test for the end of the text separately.
bool blank(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& f) { return f.find_first_not_of(' ') == std::string::npos; });
}

} // namespace

ImportResult parse_csv(std::string_view bytes) {
    ImportResult result;
    // Clears the contacts gathered so far, so a result with an error carries none of them.
    const auto fail = [&](ImportProblem problem, std::int64_t line) {
        result.contacts.clear();
        result.error = ImportError{problem, line};
        return result;
    };
    if (bytes.size() > kMaxImportBytes) {
        return fail(ImportProblem::FileTooLarge, 0);
    }
    // Tested before the encoding fallback: these bytes are not valid UTF-8, and the file would
    // otherwise be converted as windows-1251.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return fail(ImportProblem::Utf16, 0);
    }
    // Owns the converted text. It must outlive text and the scanner, which only hold views into
    // it.
    std::string converted;
    std::string_view text = bytes;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
        if (const auto bad = first_invalid_utf8(text); bad != std::string_view::npos) {
            const auto before = text.substr(0, bad);
            const auto lines = std::count(before.begin(), before.end(), '\n');
            return fail(ImportProblem::InvalidUtf8, 1 + lines);
        }
    } else if (!is_valid_utf8(text)) {
        converted = to_utf8(text, Charset::Windows1251);
        text = converted;
        result.encoding = SourceEncoding::Windows1251;
    }

    const char separator = detect_separator(text);
    Scanner scanner(text, separator);
    std::vector<std::string> fields;
    // Gives a value only on failure. Record and End both give nullopt, so each caller looks at
    // fields to tell them apart.
    const auto read = [&]() -> std::optional<ImportResult> {
        switch (scanner.next(fields)) {
        case Scanner::Outcome::Record:
        case Scanner::Outcome::End:
            return std::nullopt;
        case Scanner::Outcome::Unclosed:
            return fail(ImportProblem::UnclosedQuote, scanner.problem_line());
        case Scanner::Outcome::TooLong:
            return fail(ImportProblem::FieldTooLong, scanner.problem_line());
        case Scanner::Outcome::TooManyColumns:
            return fail(ImportProblem::TooManyColumns, scanner.problem_line());
        }
        return std::nullopt;
    };

    // The header: the first record that is not blank.
    do {
        if (auto failed = read()) {
            return *failed;
        }
    } while (!fields.empty() && blank(fields));
    std::array<int, 8> index;
    // -1 marks a column the header does not name. When two headers map to the same column, the
    // first keeps it, and unknown headers are ignored.
    index.fill(-1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const auto column = column_named(fields[i]); column && index[static_cast<std::size_t>(*column)] < 0) {
            index[static_cast<std::size_t>(*column)] = static_cast<int>(i);
        }
    }
    const auto has = [&](Column c) { return index[static_cast<std::size_t>(c)] >= 0; };
    if (!has(Column::Name) && !has(Column::FirstName) && !has(Column::LastName)) {
        return fail(ImportProblem::NoNameColumn, fields.empty() ? 1 : scanner.start_line());
    }

    while (true) {
        if (auto failed = read()) {
            return *failed;
        }
        if (fields.empty()) {
            break; // the end of the text
        }
        if (blank(fields)) {
            continue;
        }
        // Checked before the contact is added: 32767 are accepted and one more refuses the whole
        // file. Blank rows were passed over above and do not count.
        if (result.contacts.size() == kMaxImportContacts) {
            return fail(ImportProblem::TooManyContacts, scanner.start_line());
        }
        const auto get = [&](Column c) -> std::string {
            const int i = index[static_cast<std::size_t>(c)];
            // A row may be shorter than the header; its missing fields read as empty. Surplus
            // fields are never looked up.
            if (i < 0 || static_cast<std::size_t>(i) >= fields.size()) {
                return {};
            }
            const std::string_view field = fields[static_cast<std::size_t>(i)];
            // The apostrophe is removed only with ';', since the standard dialect adds none and
            // there it belongs to the value.
            return trimmed(with_crlf(separator == ';' ? without_text_mark(field) : field));
        };
        ParsedContact& contact = result.contacts.emplace_back();
        contact.line = scanner.start_line();
        // Taken after the contact is added, so the first one gets number 1.
        contact.number = static_cast<std::int64_t>(result.contacts.size());
        std::string name = get(Column::Name);
        // A full name takes precedence; the parts are used only when it is empty. The space is
        // added only between two non-empty parts, so a first name alone gets no trailing space.
        if (name.empty()) {
            const std::string first = get(Column::FirstName);
            const std::string last = get(Column::LastName);
            name = first.empty() || last.empty() ? first + last : first + " " + last;
        }
        // The order must be that of ParsedContact::texts, because later code knows these values
        // only by position. A row without a name still becomes a contact.
        contact.texts = {
            name, get(Column::Email1), get(Column::Email2), get(Column::ICQ), get(Column::WMID), get(Column::Other)};
    }
    return result;
}

} // namespace exchange
