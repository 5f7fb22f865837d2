// Which language the program and the command line speak, decided from the places a choice can come from.
// Standard library only: the windows hand in what Qt knows of the system, the command line the environment.
#pragma once

#include "catalogue/catalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// Where nothing else decides, and under the C and POSIX locales.
inline constexpr Language kDefaultLanguage = Language::Russian;

// "ru" or "en": the codes of --lang, LADDERWISE_LANG and the member's saved choice.
std::string_view language_code(Language language);
// The language's name in its own words ("Русский", "English"), UTF-8, as a choice of languages shows it.
std::string_view language_name(Language language);
// The locale whose way of writing dates and figures goes with the language ("ru_RU", "en_GB": day before month).
std::string_view writing_locale(Language language);
// A code as given, in any case; nothing for any other text.
std::optional<Language> language_of_code(std::string_view code);
// The language of a locale name, POSIX (ll[_CC][.charset][@modifier]) or BCP 47 (ll[-Script][-CC]), when it is
// one with a complete translation; nothing for C, POSIX and any other language.
std::optional<Language> language_of_locale(std::string_view locale);

// The program's sources, in the order they count. A source that names no language of the program counts as
// not given, and the next one decides.
struct ProgramSources {
    std::string chosen;              // the member's choice in the tools window; empty: none made
    std::string option;              // the value of --lang; empty: not given
    std::string environment;         // LADDERWISE_LANG
    std::vector<std::string> system; // the system's interface languages, most wanted first
};
// The first of chosen, option and environment that is a code; else the first of the system's languages that
// has a complete translation; else Russian.
Language program_language(const ProgramSources& sources);

// The command line's: LADDERWISE_LANG, then the locale of messages as POSIX tells it.
struct CommandLineSources {
    std::string environment; // LADDERWISE_LANG
    std::string lc_all;      // LC_ALL
    std::string lc_messages; // LC_MESSAGES
    std::string lang;        // LANG
};
// LADDERWISE_LANG when it is a code; else the first non-empty of LC_ALL, LC_MESSAGES and LANG alone decides
// (a later one never overrides an earlier one that names a language without a translation, or C); Russian when
// it names none of the program's languages, and when all are empty.
Language command_line_language(const CommandLineSources& sources);
// The command line's language from this process's environment: what both programs speak on a terminal (the
// windows' choice in the tools window is theirs alone).
Language environment_language();

} // namespace catalogue
