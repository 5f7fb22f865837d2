// The command line's language: LADDERWISE_LANG, else the first of LC_ALL, LC_MESSAGES and LANG that is set, else
// Russian; its messages, the questions it asks and its table for people in that language, its results the same
// in every language.
#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>
#include <map>

using namespace cli_testing;
using catalogue::Language;
using messages::MessageId;
using testing_support::TempFolder;

namespace {

using Environment = std::vector<std::pair<std::string, std::string>>;

// One environment and the language it must lead to. The name becomes part of the test's name,
// where GoogleTest takes only letters, digits and underscores, and no two cases may share one.
struct LanguageCase {
    const char* name;
    Environment env;
    Language language;
};

// GoogleTest finds this by argument type and shows the name when a case fails; without it the case
// would print as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineSpeaks : public testing::TestWithParam<LanguageCase> {};

// A failing command serves as the probe: its one message is compared with the same message built
// in the expected language, so a wrong choice of language shows as other words.
TEST_P(CommandLineSpeaks, TheLanguageOfItsEnvironment) {
    const TempFolder t;
    // The path is named but never created, so the command ends with status 2 before it has
    // anything to list.
    const std::string missing = t.native("nowhere").string();
    const CliRun run = run_cli({"-C", missing, "list"}, {.env = GetParam().env});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.message(), words({.id = MessageId::FolderMissing, .path = missing}, GetParam().language));
}

// The first variable set decides even when its value names no language the program speaks:
// LC_ALL=C before LANG=en_US.UTF-8 gives Russian, and so does de_DE.UTF-8 in LC_MESSAGES. The
// search does not go on to the English value behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineSpeaks,
    testing::Values(
        LanguageCase{"NothingSet", {}, Language::Russian},
        LanguageCase{"TheProgramsVariable", {{"LADDERWISE_LANG", "en"}}, Language::English},
        LanguageCase{"TheProgramsVariableOverTheLocale",
                     {{"LADDERWISE_LANG", "ru"}, {"LC_ALL", "en_US.UTF-8"}},
                     Language::Russian},
        LanguageCase{"Lang", {{"LANG", "en_US.UTF-8"}}, Language::English},
        LanguageCase{"LcMessagesOverLang", {{"LC_MESSAGES", "en_GB"}, {"LANG", "ru_RU.UTF-8"}}, Language::English},
        LanguageCase{"LcAllOverTheOthers", {{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Russian},
        LanguageCase{"TheCLocaleFirst", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::Russian},
        LanguageCase{"ThePosixLocale", {{"LANG", "POSIX"}}, Language::Russian},
        LanguageCase{
            "AnotherLanguageFirst", {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Russian}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

const Environment kEnglish = {{"LADDERWISE_LANG", "en"}};

TEST(CommandLineInEnglish, AsksAndTellsInEnglish) {
    const TempFolder work;
    lay_member_folder(work, 1);
    work.write("other.zip", "PK not an archive at all");
    const std::string archive = work.native("other.zip").string();
    const CliRun refused = run_in(work, {"restore", archive}, {.input = "yes\n", .env = kEnglish});
    EXPECT_EQ(refused.status, 1);
    // The catalogue's words, as the window tells it.
    EXPECT_EQ(refused.err, words({.id = MessageId::ArchiveNotAnArchive, .path = archive}, Language::English) + "\n");
    const CliRun wrong = run_in(work, {"order", "--level", "9"}, {.env = kEnglish});
    EXPECT_EQ(wrong.message(), words({.id = MessageId::LevelOutOfRange, .reason = "9"}, Language::English));
}

// The package and the base a registration writes are the same bytes whatever language the command line speaks;
// only the words for people differ.
TEST(CommandLineInEnglish, WritesTheSameFilesAndAnEnglishTable) {
    std::vector<std::string> outputs;
    std::vector<std::map<std::string, std::string>> folders;
    for (const Environment& env : {Environment{{"LADDERWISE_LANG", "ru"}}, kEnglish}) {
        const TempFolder work;
        lay_member_folder(work, 1);
        const CliRun registered =
            run_in(work, {"register", "--name", "client7", "--email1", "c7@example.org"}, {.env = env});
        ASSERT_EQ(registered.status, 0) << registered.err;
        outputs.push_back(registered.out);
        folders.push_back(work.snapshot());
        const CliRun listed = run_in(work, {"list"}, {.env = env});
        ASSERT_EQ(listed.status, 0) << listed.err;
        const std::string header = listed.out.substr(0, listed.out.find('\n'));
        const Language language = env == kEnglish ? Language::English : Language::Russian;
        EXPECT_TRUE(header.starts_with(words(catalogue::Phrase::ColumnLevel, {}, language) + "  " +
                                       words(catalogue::Phrase::ColumnName, {}, language)))
            << header;
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(folders[0], folders[1]);
}

// The text the commands print for people follows the language; in English not a Cyrillic letter is left (their
// UTF-8 starts with 0xD0 or 0xD1), in Russian the same command prints other words over the same figures.
TEST(CommandLineInEnglish, PrintsItsTablesAndSummariesInEnglish) {
    // The fixed seed makes both languages simulate the same course, leaving the words as the
    // difference. One run and twenty runs are both here, as are a trial import and a real one.
    const std::vector<std::vector<std::string>> commands = {
        {"balance"},
        {"simulate", "--clients", "4", "--seed", "7"},
        {"simulate", "--clients", "4", "--runs", "20", "--seed", "7"},
        {"import", "contacts.csv", "--dry-run"},
        {"import", "contacts.csv"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front() + " " + command.back());
        std::map<Language, std::string> printed;
        for (const auto& [language, code] : {std::pair{Language::Russian, "ru"}, {Language::English, "en"}}) {
            // New for each language too, since the real import changes the folder and would give
            // the second run another starting point.
            const TempFolder work;
            lay_member_folder(work, 1);
            // The second contact has an address but no name, so the import has a row to deal with
            // that is not a plain success; status 1 is accepted below for that reason, status 2 is
            // not.
            work.write("contacts.csv", "Name,E-mail\r\nnew.one,new.one@example.org\r\n,nobody@example.org\r\n");
            std::vector<std::string> arguments = command;
            for (std::string& argument : arguments) {
                if (argument == "contacts.csv") {
                    // The contacts lie in the temporary folder, so the bare name in the table is
                    // replaced by the full path.
                    argument = work.native(argument).string();
                }
            }
            const CliRun run = run_in(work, arguments, {.env = {{"LADDERWISE_LANG", code}}});
            EXPECT_LE(run.status, 1) << run.err;
            printed[language] = run.out;
        }
        // Checked first, because an empty output would pass the search for Cyrillic without
        // proving anything.
        EXPECT_FALSE(printed[Language::English].empty());
        // These two values occur in UTF-8 only as the first byte of a character, so a dash or
        // another sign in the English text cannot match by chance.
        EXPECT_EQ(printed[Language::English].find_first_of("\xD0\xD1"), std::string::npos)
            << printed[Language::English];
        EXPECT_NE(printed[Language::English], printed[Language::Russian]);
    }
}

} // namespace
