// Written by hand: the core uses the standard library only, which has no vCard reader. The file is read once,
// line by line, each kept value bounded, so that no file costs more than its size.
#include "exchange/vcard.h"

#include "exchange/field_text.h"
#include "exchange/text_encoding.h"

#include <algorithm>
#include <optional>

namespace exchange {

namespace {

// Changes only the ASCII letters a to z; bytes of 0x80 and above pass through, so UTF-8 or
// windows-1251 text is not altered.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Brings names and parameter values to one case, so that the rest of the reader can compare them
// with plain ==.
std::string upper_case(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upper);
    return out;
}

// The sizes are compared first because the three-iterator std::equal reads as many characters of b
// as a has.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// The position of the first c outside double quotes, npos when there is none.
std::size_t find_unquoted(std::string_view text, char c, std::size_t from = 0) {
    // Scanning starts as if outside quotes, so from must not lie inside a quoted string. After an
    // opening quote that is never closed, nothing more is found.
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && text[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Gives at least one part, even for empty text, which lets property() take parts.front() without a
// check. "A;;B" gives "A", "" and "B". The parts are views into text and live only as long as it
// does.
std::vector<std::string_view> split_unquoted(std::string_view text, char c) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = find_unquoted(text, c, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// Looks only at what stands before the first unquoted colon, so a value that merely contains the
// words does not count. It finds both ENCODING=QUOTED-PRINTABLE and the bare parameter of 2.1; a
// line without a colon is searched whole.
bool mentions_quoted_printable(std::string_view line) {
    const std::size_t colon = find_unquoted(line, ':');
    const std::string head = upper_case(line.substr(0, colon));
    return head.find("QUOTED-PRINTABLE") != std::string::npos;
}

// Logical lines: folded lines joined (a line break followed by a space or tab), and the soft line breaks of
// quoted-printable values (a line ending in '=') joined as 2.1 writes them.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // Builds one logical line in line and sets number to the physical line it starts on, counted
    // from 1. The following line is only peeked at until it proves to be a continuation, so the
    // line that ends the loop is still there for the next call.
    bool next(std::string& line, std::int64_t& number) {
        if (!physical(line)) {
            return false;
        }
        number = line_;
        const bool quoted_printable = mentions_quoted_printable(line);
        std::string_view more;
        while (peek(more)) {
            // Tested before the folding rule: after a soft break the next line is joined whole,
            // because a leading space there belongs to the value. "a=" and " b" give "a b", while
            // folding would drop the space.
            if (quoted_printable && !line.empty() && line.back() == '=') {
                line.pop_back();
                line += more;
            } else if (!more.empty() && (more.front() == ' ' || more.front() == '\t')) {
                // Only the one character that marks the fold is dropped: "NOTE:ab" followed by "
                // cd" gives "NOTE:ab cd".
                line += more.substr(1);
            } else {
                break;
            }
            consume();
        }
        return true;
    }

private:
    bool physical(std::string& line) {
        std::string_view view;
        if (!peek(view)) {
            return false;
        }
        line.assign(view);
        consume();
        return true;
    }

    // Shows the line at at_ without its line break and notes in next_at_ where the following one
    // starts; at_ itself moves only in consume(), which therefore needs a successful peek() before
    // it. False means the end of the text.
    bool peek(std::string_view& view) {
        if (at_ >= text_.size()) {
            return false;
        }
        std::size_t end = at_;
        while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') {
            ++end;
        }
        view = text_.substr(at_, end - at_);
        next_at_ = end;
        if (end < text_.size()) {
            // CR LF counts as one break, and a lone CR or LF as one too; otherwise CR LF would
            // yield an extra empty line and the line numbers in errors would be off.
            next_at_ += text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1;
        }
        return true;
    }

    void consume() {
        at_ = next_at_;
        ++line_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t next_at_ = 0;
    std::int64_t line_ = 0;
};

// The value of a hexadecimal digit in either case, or -1 for any other character, which
// from_quoted_printable uses as its test.
int hex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char u = upper(c);
    return u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
}

// Turns =XX into one byte, such as "=D0" into 13 * 16 + 0 = 208. An '=' without two hexadecimal
// digits after it is kept as it stands. The result is raw bytes whose character set is still to be
// applied.
std::string from_quoted_printable(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size() && hex(value[i + 1]) >= 0 && hex(value[i + 2]) >= 0) {
            out += static_cast<char>(hex(value[i + 1]) * 16 + hex(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// Collects six bits per character and writes a byte as soon as eight are there. For "QUJD", Q (16)
// and U (20) make 1044 with 12 bits; shifted right by 4 that is 65, 'A', and the 4 bits left over
// begin the next byte.
std::string from_base64(std::string_view value) {
    std::string out;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : value) {
        int v = -1;
        if (c >= 'A' && c <= 'Z') {
            v = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            v = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            v = c - '0' + 52;
        } else if (c == '+') {
            v = 62;
        } else if (c == '/') {
            v = 63;
        } else if (c == '=') {
            // Padding ends the data; leftover bits that do not fill a byte are dropped.
            break;
        }
        if (v < 0) {
            // Characters outside the alphabet, such as spaces left from folding, are passed over
            // rather than ending the value.
            continue;
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        // Bits already written move up and out of the unsigned word, and the 0xFF mask hides those
        // still in it, so bits never needs clearing.
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

// Text escapes: \n (or \N) is a line break, \, \; \: and \\ the character itself; a backslash before anything
// else stays, as 2.1 writers put plain backslashes in values.
std::string unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied like any other
        // character.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[i + 1];
        if (next == 'n' || next == 'N') {
            out += "\r\n";
            ++i;
        } else if (next == ',' || next == ';' || next == ':' || next == '\\') {
            out += next;
            // Skipping the escaped character keeps it from being read again: in "\\n" the second
            // backslash is used up, so the n stays a letter and no line break appears.
            ++i;
        } else {
            out += '\\';
        }
    }
    return out;
}

// The components of a structured value, split at the semicolons that are not escaped.
std::vector<std::string> components(std::string_view value) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] == '\\') {
            ++i;
        } else if (i == value.size() || value[i] == ';') {
            parts.push_back(unescaped(value.substr(from, i - from)));
            from = i + 1;
        }
    }
    return parts;
}

// One logical line taken apart. The value is still as written, with transfer encoding, character
// set and escapes untouched; parse_vcard undoes them only for the properties it keeps.
struct Property {
    std::string name; // upper case, without its group
    std::string value;
    std::string encoding;     // upper case: QUOTED-PRINTABLE, B, BASE64 or empty
    std::string charset;      // as given
    std::string service_type; // X-SERVICE-TYPE, upper case
};

// Splits a line at its first unquoted colon, so "IMPP:icq:123" has the value "icq:123". What
// stands before it is the name and its parameters; parameters not handled here, such as TYPE, are
// ignored. A line without such a colon is no property and gives nullopt.
std::optional<Property> property(std::string_view line) {
    const std::size_t colon = find_unquoted(line, ':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    Property p;
    p.value = std::string(line.substr(colon + 1));
    const auto parts = split_unquoted(line.substr(0, colon), ';');
    std::string_view name = parts.front();
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) {
        name.remove_prefix(dot + 1); // a group such as item1.
    }
    p.name = upper_case(trimmed(name));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view param = parts[i];
        const std::size_t equals = param.find('=');
        const std::string key = upper_case(trimmed(param.substr(0, equals)));
        std::string value = equals == std::string_view::npos ? std::string() : trimmed(param.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (equals == std::string_view::npos) {
            if (key == "QUOTED-PRINTABLE" || key == "BASE64") { // 2.1 writes bare parameter values
                p.encoding = key;
            }
        } else if (key == "ENCODING") {
            p.encoding = upper_case(value);
        } else if (key == "CHARSET") {
            p.charset = value;
        } else if (key == "X-SERVICE-TYPE") {
            p.service_type = upper_case(value);
        }
    }
    return p;
}

// The names must match the branches in parse_vcard: a property added there but not here would be
// skipped before it reached its branch.
bool kept(std::string_view name) {
    for (const char* k : {"FN", "N", "EMAIL", "IMPP", "X-ICQ", "X-WMID", "NOTE"}) {
        if (name == k) {
            return true;
        }
    }
    return false;
}

// What has been gathered from the open card. The optional fields tell a property that was absent
// from one that was empty, which is how the first occurrence wins. n keeps its escapes until
// components() has split it.
struct Card {
    std::int64_t line = 0;
    std::string fn;
    std::optional<std::string> n;
    std::vector<std::string> emails;
    std::optional<std::string> impp_icq;
    std::optional<std::string> x_icq;
    std::optional<std::string> wmid;
    std::optional<std::string> note;
};

} // namespace

// Reads logical lines one after another, with depth counting the open cards: 0 is between cards, 1
// inside a client's card, more inside a nested one. Fields gather in card and become a contact
// only at the matching END. The first problem ends the import with no contacts at all.
ImportResult parse_vcard(std::string_view bytes) {
    ImportResult result;
    const auto fail = [&](ImportProblem problem, std::int64_t line) {
        // Contacts already read are dropped, so a failed import never hands over part of a file.
        result.contacts.clear();
        result.error = ImportError{problem, line};
        return result;
    };
    if (bytes.size() > kMaxImportBytes) {
        return fail(ImportProblem::FileTooLarge, 0);
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return fail(ImportProblem::Utf16, 0);
    }
    // The UTF-8 byte order mark would otherwise become part of the first property name, in front
    // of BEGIN.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }

    // The value's text in UTF-8: transfer encoding undone, then its character set, declared or found.
    const auto text_of = [&](const Property& p) {
        std::string raw = p.encoding == "QUOTED-PRINTABLE"              ? from_quoted_printable(p.value)
                          : p.encoding == "B" || p.encoding == "BASE64" ? from_base64(p.value)
                                                                        : p.value;
        // A character set that is declared and recognised is applied without guessing. Otherwise
        // the bytes stay as they are if they are valid UTF-8, and are taken as windows-1251 if
        // not; only that guess is noted in result.encoding.
        if (const auto charset = charset_named(p.charset)) {
            return to_utf8(raw, *charset);
        }
        if (is_valid_utf8(raw)) {
            return raw;
        }
        result.encoding = SourceEncoding::Windows1251;
        return to_utf8(raw, Charset::Windows1251);
    };

    Lines lines(bytes);
    std::string line;
    std::int64_t number = 0;
    int depth = 0;
    Card card;
    bool any_card = false;
    while (lines.next(line, number)) {
        const auto p = property(line);
        if (!p) {
            continue;
        }
        const bool card_line = equal_ignoring_case(trimmed(p->value), "VCARD");
        if (p->name == "BEGIN" && card_line) {
            // Only an outermost BEGIN starts a new contact; a nested one just raises depth, so
            // that its END does not close the outer card. The limit is tested here, so a file with
            // exactly kMaxImportContacts cards still passes.
            if (depth++ == 0) {
                if (result.contacts.size() == kMaxImportContacts) {
                    return fail(ImportProblem::TooManyContacts, number);
                }
                card = Card{};
                card.line = number;
                any_card = true;
            }
            continue;
        }
        if (depth == 0) {
            continue; // text between cards
        }
        if (p->name == "END" && card_line) {
            if (--depth > 0) {
                continue;
            }
            ParsedContact& contact = result.contacts.emplace_back();
            contact.line = card.line;
            contact.number = static_cast<std::int64_t>(result.contacts.size());
            std::string name = card.fn;
            // N stands in only when FN is missing or empty. "Ivanov;Ivan;;;" becomes "Ivanov
            // Ivan": empty or missing parts add no space.
            if (name.empty() && card.n) {
                const auto parts = components(*card.n);
                // Family, given, additional names first, then prefixes and suffixes.
                for (const std::size_t i : {0, 1, 2, 3, 4}) {
                    const std::string part = i < parts.size() ? trimmed(parts[i]) : "";
                    if (!part.empty()) {
                        name += (name.empty() ? "" : " ") + part;
                    }
                }
            }
            const auto value = [](const std::optional<std::string>& v) { return v ? *v : std::string(); };
            contact.texts = {trimmed(with_crlf(name)),
                             card.emails.size() > 0 ? card.emails[0] : "",
                             card.emails.size() > 1 ? card.emails[1] : "",
                             value(card.impp_icq ? card.impp_icq : card.x_icq),
                             value(card.wmid),
                             value(card.note)};
            continue;
        }
        if (depth > 1 || !kept(p->name)) {
            continue;
        }
        // The limit applies to the value as written, before decoding, and only to kept properties,
        // so a large photo does not fail the import.
        if (p->value.size() > kMaxImportField) {
            return fail(ImportProblem::FieldTooLong, number);
        }
        const std::string text = text_of(*p);
        if (p->name == "N") {
            if (!card.n) {
                card.n = text; // split into its parts when the card ends
            }
            continue;
        }
        const std::string shown = trimmed(with_crlf(unescaped(text)));
        if (p->name == "FN") {
            // An empty FN does not count as found, so a later one in the same card can still
            // supply the name.
            if (card.fn.empty()) {
                card.fn = shown;
            }
        } else if (p->name == "EMAIL") {
            if (!shown.empty() && card.emails.size() < 2) {
                card.emails.push_back(shown);
            }
        } else if (p->name == "IMPP") {
            // The value must have a scheme before a colon. "icq:123" gives "123" by its scheme,
            // and "x-apple:123" gives the same if X-SERVICE-TYPE is ICQ.
            const std::size_t colon = shown.find(':');
            const bool icq = equal_ignoring_case(shown.substr(0, colon), "icq") || p->service_type == "ICQ";
            if (icq && colon != std::string::npos && !card.impp_icq) {
                card.impp_icq = trimmed(shown.substr(colon + 1));
            }
        } else if (p->name == "X-ICQ") {
            if (!card.x_icq) {
                card.x_icq = shown;
            }
        } else if (p->name == "X-WMID") {
            if (!card.wmid) {
                card.wmid = shown;
            }
        } else if (p->name == "NOTE") {
            if (!card.note) {
                card.note = shown;
            }
        }
    }
    // The file ended inside a card; the line reported is the BEGIN of the outermost one.
    if (depth > 0) {
        return fail(ImportProblem::UnclosedCard, card.line);
    }
    if (!any_card) {
        return fail(ImportProblem::NoCards, 0);
    }
    return result;
}

} // namespace exchange
