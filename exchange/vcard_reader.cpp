// Written by hand: the core uses the standard library only, which has no vCard reader. The file is read line by
// line into its cards' properties, each kept value bounded, so that no file costs more than its size; the set of
// the values that declare none is decided once for the whole file, from all of them, and the cards are then made.
#include "exchange/vcard.h"

#include "exchange/field_text.h"
#include "exchange/text_encoding.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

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

// Text escapes: \n (or \N) is a line break, \, \; \: \" and \\ the character itself (writers put a backslash
// before quotes and colons that need none); a backslash before anything else stays, as 2.1 writers put plain
// backslashes in values.
std::string unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[i + 1];
        if (next == 'n' || next == 'N') {
            out += "\r\n";
            ++i;
        } else if (next == ',' || next == ';' || next == ':' || next == '\\' || next == '"') {
            out += next;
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

struct Property {
    std::string name{};         // upper case, without its group
    std::string value{};        // with its transfer encoding undone, in the set it was written in
    std::string charset{};      // as given; "" when none was, or the system knows no set of that name
    std::string service_type{}; // X-SERVICE-TYPE, upper case
    int pref = 101;             // PREF=n of 4.0, 1 for TYPE=PREF of 2.1 and 3.0; 101, the standard's "none", otherwise
};

struct Head {
    std::string name;
    std::string encoding; // QUOTED-PRINTABLE, B, BASE64 or empty, upper case
    std::string charset;
    std::string service_type;
    int pref = 101;
};

// The parameters of a property line, before its value.
std::optional<Head> head_of(std::string_view line, std::string_view& value) {
    const std::size_t colon = find_unquoted(line, ':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    value = line.substr(colon + 1);
    Head h;
    const auto parts = split_unquoted(line.substr(0, colon), ';');
    std::string_view name = parts.front();
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) {
        name.remove_prefix(dot + 1); // a group such as item1.
    }
    h.name = upper_case(trimmed(name));
    const auto take_type = [&](std::string_view types) {
        for (const auto type : split_unquoted(types, ',')) {
            if (upper_case(trimmed(type)) == "PREF") {
                h.pref = std::min(h.pref, 1);
            }
        }
    };
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view param = parts[i];
        const std::size_t equals = param.find('=');
        const std::string key = upper_case(trimmed(param.substr(0, equals)));
        std::string v = equals == std::string_view::npos ? std::string() : trimmed(param.substr(equals + 1));
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
            v = v.substr(1, v.size() - 2);
        }
        if (equals == std::string_view::npos) {
            // 2.1 writes bare parameter values: QUOTED-PRINTABLE, BASE64, PREF, INTERNET.
            if (key == "QUOTED-PRINTABLE" || key == "BASE64") {
                h.encoding = key;
            } else if (key == "PREF") {
                h.pref = std::min(h.pref, 1);
            }
        } else if (key == "ENCODING") {
            h.encoding = upper_case(v);
        } else if (key == "CHARSET") {
            h.charset = v;
        } else if (key == "X-SERVICE-TYPE") {
            h.service_type = upper_case(v);
        } else if (key == "TYPE") {
            take_type(v);
        } else if (key == "PREF") {
            int n = 0;
            const bool digits = !v.empty() && v.size() <= 3 &&
                                std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (digits) {
                n = std::stoi(v);
                h.pref = std::min(h.pref, std::clamp(n, 1, 100));
            }
        }
    }
    return h;
}

// The properties whose values go to the card's fields.
bool kept(std::string_view name) {
    for (const char* k : {"FN", "N", "EMAIL", "IMPP", "X-ICQ", "X-WMID", "NOTE"}) {
        if (name == k) {
            return true;
        }
    }
    return false;
}

// Properties that carry no contact data of their own: nothing is lost by leaving them out.
bool structural(std::string_view name) {
    for (const char* k : {"BEGIN", "END", "VERSION", "PRODID", "REV", "UID", "KIND", "SOURCE", "NAME", "CLIENTPIDMAP",
                          "X-LADDERWISE-LEVEL", "X-LADDERWISE-PACKAGE", "X-ABLABEL", "X-ABUID"}) {
        if (name == k) {
            return true;
        }
    }
    return false;
}

struct Card {
    std::int64_t line = 0;
    std::vector<Property> properties{}; // the kept ones, in the card's order
    std::set<std::string> left_out{};   // the names of the others
};

// Values that match, ignoring the case of Latin letters: the same address written twice.
bool same_value(std::string_view a, std::string_view b) {
    return lower_case(a) == lower_case(b);
}

void add_unique(std::vector<std::string>& values, std::string value) {
    if (!value.empty() &&
        std::none_of(values.begin(), values.end(), [&](const std::string& v) { return same_value(v, value); })) {
        values.push_back(std::move(value));
    }
}

// A bound on the sample the detector reads: more text decides nothing more.
constexpr std::size_t kSampleBytes = 1u << 20;

// The cards of a text in UTF-8, each with its kept properties, and, for the detector, the values that name no set
// and are not UTF-8; the problem that ends the reading, with its line, when there is one.
struct CardsRead {
    std::vector<Card> cards;
    std::string sample;
    std::set<std::string> unknown_charsets;
    std::optional<ImportError> error;
};

CardsRead read_cards(std::string_view text) {
    CardsRead read;
    std::vector<Card>& cards = read.cards;
    std::string& sample = read.sample;
    std::set<std::string>& unknown_charsets = read.unknown_charsets;
    const auto fail = [&](ImportProblem problem, std::int64_t line) {
        read.error = ImportError{problem, line};
        return read;
    };
    Lines lines(text);
    std::string line;
    std::int64_t number = 0;
    int depth = 0;
    bool any_card = false;
    while (lines.next(line, number)) {
        std::string_view raw;
        const auto head = head_of(line, raw);
        if (!head) {
            continue;
        }
        const bool card_line = equal_ignoring_case(trimmed(raw), "VCARD");
        if (head->name == "BEGIN" && card_line) {
            if (depth++ == 0) {
                if (cards.size() == kMaxImportContacts) {
                    return fail(ImportProblem::TooManyContacts, number);
                }
                cards.push_back({.line = number});
                any_card = true;
            }
            continue;
        }
        if (depth == 0) {
            continue; // text between cards
        }
        if (head->name == "END" && card_line) {
            --depth;
            continue;
        }
        if (depth > 1) {
            continue; // a card inside a card (AGENT of 2.1)
        }
        Card& card = cards.back();
        if (!kept(head->name)) {
            if (!structural(head->name)) {
                card.left_out.insert(head->name);
            }
            continue;
        }
        if (raw.size() > kMaxImportField) {
            return fail(ImportProblem::FieldTooLong, number);
        }
        Property p{.name = head->name, .service_type = head->service_type, .pref = head->pref};
        p.value = head->encoding == "QUOTED-PRINTABLE"                  ? from_quoted_printable(raw)
                  : head->encoding == "B" || head->encoding == "BASE64" ? from_base64(raw)
                                                                        : std::string(raw);
        if (!head->charset.empty()) {
            if (decode_charset("", head->charset)) {
                p.charset = head->charset;
            } else {
                unknown_charsets.insert(head->charset);
            }
        }
        if (p.charset.empty() && !is_valid_utf8(p.value) && sample.size() < kSampleBytes) {
            sample += p.value;
            sample += '\n';
        }
        card.properties.push_back(std::move(p));
    }
    if (depth > 0) {
        return fail(ImportProblem::UnclosedCard, cards.back().line);
    }
    if (!any_card) {
        return fail(ImportProblem::NoCards, 0);
    }

    return read;
}

// N's parts as address books show a name: prefixes, given, additional and family names, suffixes.
std::string name_of_parts(const std::string& n) {
    const auto parts = components(n);
    std::string name;
    for (const std::size_t i : {3, 1, 2, 0, 4}) {
        const std::string part = i < parts.size() ? trimmed(parts[i]) : "";
        if (!part.empty()) {
            name += (name.empty() ? "" : " ") + part;
        }
    }
    return name;
}

// The values of one field in the card's order: as many as the card has room for from that field on, the others
// left out, named.
void place(ParsedContact& contact, std::vector<std::string>& values, records::Field field, std::size_t room) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < room) {
            contact.texts[static_cast<std::size_t>(field) + i] = std::move(values[i]);
        } else {
            contact.left_out.push_back({field, std::move(values[i])});
        }
    }
}

// One card as a contact: its name (FN, else N's parts as address books show them), its e-mails preferred first,
// its ICQ, WMID and notes, what the card has no room for named as left out; the names of the properties no field
// takes counted in left_out_names.
template <class TextOf>
ParsedContact contact_of(const Card& card, const TextOf& text_of, std::map<std::string, std::int64_t>& left_out_names) {
    ParsedContact contact;
    for (const std::string& name : card.left_out) {
        ++left_out_names[name];
    }
    std::string fn;
    std::optional<std::string> n;
    struct Address {
        int pref;
        std::string value;
    };
    std::vector<Address> addresses;
    std::vector<std::string> impp_icq, x_icq, wmid, notes;
    bool other_impp = false; // an address of another service, which no field takes
    for (const Property& p : card.properties) {
        const std::string value = text_of(p);
        if (p.name == "N") {
            if (!n) {
                n = value; // split into its parts below
            }
            continue;
        }
        std::string shown = trimmed(with_crlf(unescaped(value)));
        if (p.name == "FN") {
            if (fn.empty()) {
                fn = shown;
            }
        } else if (p.name == "EMAIL") {
            if (!shown.empty()) {
                addresses.push_back({p.pref, std::move(shown)});
            }
        } else if (p.name == "IMPP") {
            const std::size_t colon = shown.find(':');
            const bool icq = equal_ignoring_case(shown.substr(0, colon), "icq") || p.service_type == "ICQ";
            if (icq && colon != std::string::npos) {
                add_unique(impp_icq, trimmed(shown.substr(colon + 1)));
            } else {
                other_impp = true;
            }
        } else if (p.name == "X-ICQ") {
            add_unique(x_icq, std::move(shown));
        } else if (p.name == "X-WMID") {
            add_unique(wmid, std::move(shown));
        } else if (p.name == "NOTE") {
            add_unique(notes, std::move(shown));
        }
    }
    if (other_impp && !card.left_out.contains("IMPP")) {
        ++left_out_names["IMPP"];
    }
    contact.line = card.line;
    contact.texts[0] = trimmed(with_crlf(fn.empty() && n ? name_of_parts(*n) : fn));
    std::stable_sort(addresses.begin(), addresses.end(),
                     [](const Address& a, const Address& b) { return a.pref < b.pref; });
    std::vector<std::string> emails;
    for (Address& address : addresses) {
        add_unique(emails, std::move(address.value));
    }
    for (auto& icq : x_icq) {
        add_unique(impp_icq, std::move(icq));
    }
    place(contact, emails, records::Field::Email1, 2);
    place(contact, impp_icq, records::Field::ICQ, 1);
    place(contact, wmid, records::Field::WMID, 1);
    place(contact, notes, records::Field::Other, 1);
    return contact;
}

} // namespace

ImportResult parse_vcard(std::string_view bytes, const ReadOptions& options) {
    ImportResult result;
    const auto fail = [&](ImportProblem problem, std::int64_t line) {
        result.contacts.clear();
        result.properties_left_out.clear();
        result.error = ImportError{problem, line};
        return result;
    };
    if (bytes.size() > kMaxImportBytes) {
        return fail(ImportProblem::FileTooLarge, 0);
    }
    const DecodedText widened = widen_to_utf8(bytes);
    const std::string_view text = widened.text;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return fail(ImportProblem::Empty, 0);
    }
    CardsRead read = read_cards(text);
    if (read.error) {
        return fail(read.error->problem, read.error->line);
    }
    const std::string& sample = read.sample;

    result.charset = widened.found == CharsetFound::Plain ? (is_valid_utf8(text) ? "UTF-8" : "") : widened.charset;
    result.charset_found = widened.found;
    std::string undeclared;
    if (!sample.empty()) {
        undeclared = undeclared_charset(sample, options.detect, result.charset_found);
        result.charset = undeclared;
    }
    if (auto note = charset_note(result.charset_found, result.charset)) {
        result.notes.push_back(std::move(*note));
    }
    for (const std::string& name : read.unknown_charsets) {
        result.notes.push_back({.id = messages::MessageId::ImportCharsetUnknown, .entry = name});
    }

    // The value's text in UTF-8: its declared set, else UTF-8 when it is that, else the set decided for the file.
    const auto text_of = [&](const Property& p) {
        if (!p.charset.empty()) {
            return text_in(p.value, p.charset);
        }
        return is_valid_utf8(p.value) ? p.value : text_in(p.value, undeclared);
    };
    std::map<std::string, std::int64_t> left_out_names;
    result.contacts.reserve(read.cards.size());
    for (const Card& card : read.cards) {
        ParsedContact& contact = result.contacts.emplace_back(contact_of(card, text_of, left_out_names));
        contact.number = static_cast<std::int64_t>(result.contacts.size());
    }
    for (const auto& [name, count] : left_out_names) {
        result.properties_left_out.push_back({name, count});
    }
    std::stable_sort(result.properties_left_out.begin(), result.properties_left_out.end(),
                     [](const PropertyLeftOut& a, const PropertyLeftOut& b) { return a.cards > b.cards; });
    return result;
}

} // namespace exchange
