// The faces' phrases: a text in every language, with the Russian one's placeholders; English ones without a
// Cyrillic letter; Russian for a language that has no word of its own; the answers taken for yes.
#include "catalogue/language_choice.h"
#include "catalogue/phrases.h"
#include "catalogue/tables.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using catalogue::Language;
using catalogue::Phrase;
using messages::MessageId;

namespace {

std::set<std::string> placeholders(Phrase phrase, Language language) {
    const std::string text = catalogue::text(
        phrase, {.path = "@path@", .number = 1234567891, .reason = "@reason@", .entry = "@entry@"}, language);
    std::set<std::string> found;
    for (const char* marker : {"@path@", "1234567891", "@reason@", "@entry@"}) {
        if (text.find(marker) != std::string::npos) {
            found.insert(marker);
        }
    }
    return found;
}

// A translation that drops an argument loses a figure the member reads; one that adds an argument shows a value
// the phrase was never given.
TEST(Phrases, EveryPhraseHasWordsInEveryLanguageWithTheRussianArguments) {
    for (int p = 0; p <= static_cast<int>(catalogue::kLastPhrase); ++p) {
        const auto phrase = static_cast<Phrase>(p);
        const auto russian = placeholders(phrase, Language::Russian);
        for (const Language language : catalogue::kLanguages) {
            EXPECT_FALSE(catalogue::tables::own(phrase, language).empty()) << p << " lacks its own words";
            const std::string text = catalogue::text(phrase, language);
            EXPECT_FALSE(text.ends_with('\n')) << p << ": the faces end the lines";
            EXPECT_EQ(placeholders(phrase, language), russian) << p << ": " << text;
        }
    }
}

// A phrase whose English is its Russian would be a word left untranslated, unless it is one of these: names and
// option syntax that read the same in both.
TEST(Phrases, EnglishPhrasesAreEnglish) {
    const std::set<Phrase> the_same = {Phrase::ColumnIcq,       Phrase::ColumnWmid,       Phrase::UseIcq,
                                       Phrase::UseWmid,         Phrase::UseEmail,         Phrase::OrderSynopsis,
                                       Phrase::BalanceSynopsis, Phrase::SimulateSynopsis, Phrase::RepairSynopsis};
    for (int p = 0; p <= static_cast<int>(catalogue::kLastPhrase); ++p) {
        const auto phrase = static_cast<Phrase>(p);
        const std::string english = catalogue::text(phrase, Language::English);
        const std::string russian = catalogue::text(phrase, Language::Russian);
        if (the_same.contains(phrase)) {
            EXPECT_EQ(english, russian) << p;
        } else {
            EXPECT_NE(english, russian) << p;
        }
        EXPECT_EQ(english.find_first_of("\xD0\xD1"), std::string::npos) << p << ": " << english;
    }
}

// Every language has its code, so that LADDERWISE_LANG and --lang can choose it.
TEST(Phrases, EveryLanguageCanBeChosen) {
    for (const Language language : catalogue::kLanguages) {
        const auto code = catalogue::language_code(language);
        EXPECT_FALSE(code.empty()) << static_cast<int>(language);
        EXPECT_EQ(catalogue::language_of_code(code), language);
    }
}

// A language with no words of its own yet, as a new one is while its file is being written, reads Russian, the
// language of the program's sources, for messages and phrases alike.
TEST(Phrases, ALanguageWithoutAWordReadsTheRussianOne) {
    const auto unwritten = static_cast<Language>(catalogue::kLanguages.size());
    EXPECT_EQ(catalogue::text(Phrase::Total, unwritten), catalogue::text(Phrase::Total, Language::Russian));
    EXPECT_EQ(catalogue::text(Phrase::LevelCaption, {.number = 3}, unwritten),
              catalogue::text(Phrase::LevelCaption, {.number = 3}, Language::Russian));
    const messages::Message message{.id = MessageId::CannotOpenFile, .path = "keys\\key1.lvk", .reason = "EIO"};
    EXPECT_EQ(catalogue::text(message, unwritten), catalogue::text(message, Language::Russian));
}

TEST(Phrases, ArgumentsFillThePlaceholdersAndBracesThatAreNoneStay) {
    EXPECT_EQ(catalogue::text(Phrase::LevelCaption, {.number = 2}, Language::English), "Level 2");
    EXPECT_EQ(catalogue::text(Phrase::ImportHeading, {.number = 2, .entry = "{number}"}, Language::English),
              "Import at level 2, contacts: {number}");
    // The balance's help shows its JSON, braces and all.
    EXPECT_NE(catalogue::text(Phrase::BalanceDetails, Language::English).find("{\"levels\":[{\"level\":1,"),
              std::string::npos);
}

// The yes of any language, whatever language asked: a member reading English may still answer in Russian.
TEST(Phrases, AnswersThatMeanYes) {
    const struct {
        const char* answer;
        bool yes;
    } cases[] = {
        {"yes", true}, {"y", true},     {"YES", true},      {" Yes ", true},  {"\tyes\t", true}, {"да", true},
        {"Да", true},  {"ДА", true},    {"дА", true},       {"д", true},      {"Д", true},       {" да ", true},
        {"", false},   {"  ", false},   {"no", false},      {"нет", false},   {"n", false},      {"yesterday", false},
        {"ye", false}, {"yes!", false}, {"yes yes", false}, {"да да", false}, {"дак", false},    {"yes\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogue::means_yes(c.answer), c.yes) << '"' << c.answer << '"';
    }
}

} // namespace
