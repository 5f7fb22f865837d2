/*
 * Supplies the words of a letter and turns a finished Letter into text that other programs can
 * take. Templates start from the catalogue's defaults, over which kept_template lays the parts
 * that were stored. The mailto: address is joined from pieces that crlf and encoded have first
 * made fit for it. The functions share no state, so they can be called in any order.
 */
#include "mail/letter.h"

#include <cstdio>

namespace mail {

using messages::MessageId;

std::string subject_key(LetterKind kind) {
    return kind == LetterKind::Client ? "client_subject" : "order_subject";
}

std::string body_key(LetterKind kind) {
    return kind == LetterKind::Client ? "client_body" : "order_body";
}

LetterTemplate default_template(LetterKind kind, catalogue::Language language) {
    const bool client = kind == LetterKind::Client;
    return {catalogue::text({.id = client ? MessageId::MailClientSubject : MessageId::MailOrderSubject}, language),
            catalogue::text({.id = client ? MessageId::MailClientBody : MessageId::MailOrderBody}, language)};
}

LetterTemplate kept_template(LetterKind kind, catalogue::Language language, std::optional<std::string> subject,
                             std::optional<std::string> body) {
    LetterTemplate words = default_template(kind, language);
    // Only an absent value falls back to the default: a subject stored as an empty string stays
    // empty.
    if (subject) {
        words.subject = std::move(*subject);
    }
    if (body) {
        words.body = std::move(*body);
    }
    return words;
}

std::vector<std::string> placeholders(LetterKind kind) {
    if (kind == LetterKind::Client) {
        return {"{name}", "{level}", "{key}", "{my_name}"};
    }
    return {"{name}", "{level}", "{my_name}"};
}

std::string shown_path(const std::filesystem::path& path) {
    // u8string gives UTF-8 whatever the path's native encoding; its char8_t units need the copy
    // below to become a std::string.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

// RFC 3986's unreserved characters go as they are, every other byte of the UTF-8 text as %XX; in an address the
// characters an address needs stay too.
std::string encoded(std::string_view text, std::string_view also_kept) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, a byte above 0x7F would be negative and print wrongly as hex;
        // unsigned, the two bytes of "é" give %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved || (byte < 0x80 && also_kept.find(c) != std::string_view::npos)) {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        }
    }
    return out;
}

// A lone "\n", a lone "\r" and the pair each become one CR LF, so "a\r\nb\rc" gives "a\r\nb\r\nc"
// and no line end is doubled.
std::string crlf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue; // the "\n" that follows makes the line end
        }
        if (text[i] == '\n' || text[i] == '\r') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string mailto_address(const Letter& letter) {
    std::string out = "mailto:";
    for (std::size_t i = 0; i < letter.to.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        // "&", "?", "," and "%" are left out of the kept characters because they have a meaning of
        // their own here: a comma inside an address becomes %2C, apart from the one between
        // addresses.
        out += encoded(letter.to[i], "@!$'()*+;=");
    }
    // Moves on to "&" only once a header is written, so a body without a subject still follows
    // "?".
    char separator = '?';
    const auto header = [&](std::string_view name, std::string_view value) {
        if (!value.empty()) {
            out += separator;
            out += name;
            out += '=';
            out += encoded(value, "");
            separator = '&';
        }
    };
    header("subject", letter.subject);
    // Line ends are settled before encoding, so each arrives as %0D%0A.
    header("body", crlf(letter.body));
    return out;
}

std::string addressee_list(const Letter& letter) {
    std::string out;
    for (const std::string& to : letter.to) {
        if (!out.empty()) {
            out += ", ";
        }
        out += to;
    }
    return out;
}

} // namespace mail
