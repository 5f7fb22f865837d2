/*
 * Keeps one constant table of languages and answers from it both ways: from a language to its
 * code, name or locale, and from text back to a language. The two choosing functions walk their
 * sources in order of precedence and fall back to the default language. They work only on strings
 * handed to them; environment_language alone reads the process environment and passes the values
 * on.
 */
#include "catalogue/language_choice.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace catalogue {

namespace {

struct Known {
    Language language;
    std::string_view code;
    std::string_view name;   // in its own words, UTF-8
    std::string_view locale; // how dates and figures are written in it
};

// The views returned from here point at string literals, so they stay valid for the whole run. The
// size must equal the number of rows: a spare row would have an empty code, which an empty source
// would match.
constexpr std::array<Known, 2> kKnown = {{
    {Language::Russian, "ru", "Русский", "ru_RU"},
    {Language::English, "en", "English", "en_GB"},
}};

// Folds ASCII only, whatever the C locale; other bytes pass unchanged.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_letters(std::string_view a, std::string_view b) {
    // Keeps b[i] in range below, and stops "e" or an empty text from matching "en".
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view language_code(Language language) {
    for (const Known& known : kKnown) {
        if (known.language == language) {
            return known.code;
        }
    }
    return {};
}

std::string_view language_name(Language language) {
    for (const Known& known : kKnown) {
        if (known.language == language) {
            return known.name;
        }
    }
    return {};
}

std::string_view writing_locale(Language language) {
    for (const Known& known : kKnown) {
        if (known.language == language) {
            return known.locale;
        }
    }
    return {};
}

std::optional<Language> language_of_code(std::string_view code) {
    for (const Known& known : kKnown) {
        if (same_letters(code, known.code)) {
            return known.language;
        }
    }
    return std::nullopt;
}

std::optional<Language> language_of_locale(std::string_view locale) {
    // The language is what stands before the territory, script, charset or modifier; "C" and "POSIX" are no
    // language, and neither are "C.UTF-8" and its kind.
    const auto end = locale.find_first_of("_-.@");
    // Without a separator end is npos and the whole name is taken. "en_US.UTF-8" is cut at 2 to
    // "en"; "C.UTF-8" gives "C", which matches no row.
    return language_of_code(locale.substr(0, end));
}

Language program_language(const ProgramSources& sources) {
    // These must be bare codes: "en_GB" is passed over here, though it counts among the system's
    // languages.
    for (const std::string* given : {&sources.chosen, &sources.option, &sources.environment}) {
        if (const auto language = language_of_code(*given)) {
            return *language;
        }
    }
    for (const std::string& wanted : sources.system) {
        if (const auto language = language_of_locale(wanted)) {
            return *language;
        }
    }
    return kDefaultLanguage;
}

Language command_line_language(const CommandLineSources& sources) {
    if (const auto language = language_of_code(sources.environment)) {
        return *language;
    }
    for (const std::string* locale : {&sources.lc_all, &sources.lc_messages, &sources.lang}) {
        if (!locale->empty()) {
            // With LC_ALL "de_DE" and LANG "en_US" this returns the default, not English.
            return language_of_locale(*locale).value_or(kDefaultLanguage);
        }
    }
    return kDefaultLanguage;
}

Language environment_language() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // getenv gives null for an unset variable, from which a std::string must not be built;
        // unset and empty thus become the same.
        return std::string(value ? value : "");
    };
    return command_line_language({.environment = variable("LADDERWISE_LANG"),
                                  .lc_all = variable("LC_ALL"),
                                  .lc_messages = variable("LC_MESSAGES"),
                                  .lang = variable("LANG")});
}

} // namespace catalogue
