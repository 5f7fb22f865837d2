// A letter as the member's mail program gets it: the addresses, the subject and body filled in from a template,
// and the file to attach by its full native path; and the same as a mailto: address for the programs that take
// nothing else. Standard library only, so that the windows and the command line make the very same letter.
#pragma once

#include "catalogue/catalogue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mail {

// Which letter a template is for: its default words and its placeholders differ.
enum class LetterKind { Client, Order };

struct LetterTemplate {
    std::string subject; // UTF-8, placeholders in braces
    std::string body;    // UTF-8, lines ended by "\n"
    friend bool operator==(const LetterTemplate&, const LetterTemplate&) = default;
};

// Where both faces keep a template the member edited: the user's settings, group "mail", keys such as
// "client_subject" and "order_body". A template not kept there is the default of the language.
inline constexpr const char* kSettingsGroup = "mail";
std::string subject_key(LetterKind kind);
std::string body_key(LetterKind kind);

// The template's own words in the language, from the catalogue.
LetterTemplate default_template(LetterKind kind, catalogue::Language language);

// The template the member uses: what is kept in the settings, each of subject and body the language's default
// where nothing is kept.
LetterTemplate kept_template(LetterKind kind, catalogue::Language language, std::optional<std::string> subject,
                             std::optional<std::string> body);

// The placeholders a kind of letter fills, in the order the template editor lists them.
std::vector<std::string> placeholders(LetterKind kind);

struct Letter {
    std::vector<std::string> to; // the addresses, Latin letters only, none empty
    std::string subject;
    std::string body;
    std::filesystem::path attachment; // the file's full native path; empty: none
};

// The letter's addresses as the member is told whom it is for: separated by ", ".
std::string addressee_list(const Letter& letter);

// The attachment as text (UTF-8), as a script or the clipboard gets it.
std::string shown_path(const std::filesystem::path& path);

// "mailto:a@b,c@d?subject=...&body=..." (RFC 6068): UTF-8 percent-encoded, the body's line ends as CR LF. A
// mailto: address carries no attachment.
std::string mailto_address(const Letter& letter);

} // namespace mail
