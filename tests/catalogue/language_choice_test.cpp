// Which language the program and the command line speak, from every place a choice can come from.
#include "catalogue/language_choice.h"

#include <gtest/gtest.h>
#include <set>
#include <string_view>

using catalogue::Language;

namespace {

// A row of the table for the program. The braces of sources are filled by position: the saved
// choice, the option, the environment's value, then the system's languages in order. An empty
// string or an empty list stands for a source that gives nothing.
struct ProgramCase {
    const char* name;
    catalogue::ProgramSources sources;
    Language expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProgramCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ProgramCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramLanguage : public testing::TestWithParam<ProgramCase> {};

// The sources are again filled by position: the program's own variable, then LC_ALL, LC_MESSAGES
// and LANG, with an empty string for one that is not set.
struct CommandLineCase {
    const char* name;
    catalogue::CommandLineSources sources;
    Language expected;
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineLanguage : public testing::TestWithParam<CommandLineCase> {};

constexpr Language ru = Language::Russian;
constexpr Language en = Language::English;

} // namespace

TEST_P(ProgramLanguage, Decides) {
    EXPECT_EQ(catalogue::program_language(GetParam().sources), GetParam().expected);
}

// A source that names no known code is passed over and the next one is asked: "de" as the choice
// leaves the decision to the environment's "en". The environment must hold a bare code, so
// "en_US.UTF-8" there is passed over and the system's "ru" decides. The system's list is walked in
// order: of de-DE, de, en-GB, ru the first two are skipped and en-GB gives English before ru is
// reached. The lambda turns each name into part of a test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramLanguage,
    testing::Values(ProgramCase{"NothingGiven_Russian", {}, ru},
                    ProgramCase{"TheChoiceWinsOverEverything", {"en", "ru", "ru", {"ru-RU"}}, en},
                    ProgramCase{"TheChoiceOfRussianWinsToo", {"ru", "en", "en", {"en-US"}}, ru},
                    ProgramCase{"TheOptionWinsOverTheEnvironmentAndTheSystem", {"", "en", "ru", {"ru-RU"}}, en},
                    ProgramCase{"TheEnvironmentWinsOverTheSystem", {"", "", "en", {"ru-RU", "ru"}}, en},
                    ProgramCase{"CodesInAnyCase", {"", "EN", "", {}}, en},
                    ProgramCase{"AChoiceThatIsNoCodeCountsForNothing", {"de", "", "en", {}}, en},
                    ProgramCase{"AnEnvironmentThatIsNoCodeCountsForNothing", {"", "", "english", {"en-GB"}}, en},
                    ProgramCase{"AnEnvironmentOfALocaleNameIsNoCode", {"", "", "en_US.UTF-8", {"ru"}}, ru},
                    ProgramCase{"TheSystemsFirstLanguage", {"", "", "", {"en-US", "en", "ru"}}, en},
                    ProgramCase{"TheSystemsFirstTranslatedLanguage", {"", "", "", {"de-DE", "de", "en-GB", "ru"}}, en},
                    ProgramCase{"TheSystemsLanguageWithAScript", {"", "", "", {"ru-Cyrl-RU"}}, ru},
                    ProgramCase{"NoTranslatedLanguageOfTheSystem_Russian", {"", "", "", {"de-DE", "fr"}}, ru},
                    ProgramCase{"TheCLocale_Russian", {"", "", "", {"C"}}, ru},
                    ProgramCase{"ThePosixLocale_Russian", {"", "", "", {"POSIX"}}, ru},
                    ProgramCase{"TheCUtf8Locale_Russian", {"", "", "", {"C.UTF-8"}}, ru}),
    [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

TEST_P(CommandLineLanguage, Decides) {
    EXPECT_EQ(catalogue::command_line_language(GetParam().sources), GetParam().expected);
}

// The two kinds of variable treat an unknown value differently. "xx" in the program's own variable
// is skipped, so LANG's en_GB.UTF-8 still gives English, while "C" in LC_ALL ends the search with
// Russian although LANG is English. Only the language part of a locale counts: the region, the
// character set and a modifier such as @euro change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineLanguage,
    testing::Values(CommandLineCase{"NothingSet_Russian", {}, ru},
                    CommandLineCase{"TheProgramsVariableWins", {"en", "ru_RU.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, en},
                    CommandLineCase{"TheProgramsVariableOfRussian", {"ru", "en_US.UTF-8", "", ""}, ru},
                    CommandLineCase{
                        "TheProgramsVariableThatIsNoCodeCountsForNothing", {"xx", "", "", "en_GB.UTF-8"}, en},
                    CommandLineCase{"LcAllWinsOverTheOthers", {"", "en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, en},
                    CommandLineCase{"LcMessagesWinsOverLang", {"", "", "en_US", "ru_RU.UTF-8"}, en},
                    CommandLineCase{"LangAlone", {"", "", "", "en_US.UTF-8"}, en},
                    CommandLineCase{"LangOfRussian", {"", "", "", "ru_RU.KOI8-R"}, ru},
                    CommandLineCase{"ALocaleWithAModifier", {"", "", "", "en_IE@euro"}, en},
                    CommandLineCase{"ALanguageAlone", {"", "", "", "en"}, en},
                    // The first one set decides alone, even when it names no language of the program.
                    CommandLineCase{"LcAllOfC_Russian", {"", "C", "", "en_US.UTF-8"}, ru},
                    CommandLineCase{"LcAllOfPosix_Russian", {"", "POSIX", "en_US.UTF-8", "en_US.UTF-8"}, ru},
                    CommandLineCase{"LcMessagesOfAnotherLanguage_Russian", {"", "", "de_DE.UTF-8", "en_US.UTF-8"}, ru},
                    CommandLineCase{"LangOfCUtf8_Russian", {"", "", "", "C.UTF-8"}, ru}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

TEST(LanguageCodes, GoBothWays) {
    for (const Language language : {ru, en}) {
        // The lookup gives an optional, and an empty one equals no language, so a code that is not
        // recognised fails here too.
        EXPECT_EQ(catalogue::language_of_code(catalogue::language_code(language)), language);
    }
    // The round trip alone would still pass if a code were changed on both sides, so the spellings
    // users type are pinned as literals.
    EXPECT_EQ(catalogue::language_code(ru), "ru");
    EXPECT_EQ(catalogue::language_code(en), "en");
    // Near misses show that the whole string has to match: a prefix, a longer word, a trailing
    // hyphen and a leading space are each refused.
    for (const char* none : {"", "r", "rus", "en-", " en", "de"}) {
        EXPECT_EQ(catalogue::language_of_code(none), std::nullopt) << none;
    }
}

// The choice of languages lists each by its own name, so that a member finds theirs whatever the windows speak.
TEST(LanguageNames, EachInItsOwnWords) {
    EXPECT_EQ(catalogue::language_name(ru), "Русский");
    EXPECT_EQ(catalogue::language_name(en), "English");
    // The set keeps views, not copies, so the names must outlive the loop.
    std::set<std::string_view> names;
    for (const Language language : catalogue::kLanguages) {
        EXPECT_FALSE(catalogue::language_name(language).empty());
        // The insertion reports false for a name already in the set, so two languages sharing one
        // name fail here.
        EXPECT_TRUE(names.insert(catalogue::language_name(language)).second) << catalogue::language_name(language);
    }
}

// Dates and figures are written as the language's own readers write them, in a locale of that very language.
TEST(LanguageLocales, AreOfTheirOwnLanguage) {
    for (const Language language : catalogue::kLanguages) {
        // Reads the language back out of the locale's name; the region is left open, and no date
        // or figure is formatted here.
        EXPECT_EQ(catalogue::language_of_locale(catalogue::writing_locale(language)), language)
            << catalogue::writing_locale(language);
    }
}
