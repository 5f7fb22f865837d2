// The program's command line: what is a folder, what Qt left behind, and what is refused.
#include "app/command_line.h"

#include "catalogue/phrases.h"

#include <cstdlib>
#include <gtest/gtest.h>

using app::CommandLine;
using app::Request;
using catalogue::Language;
using messages::Message;
using messages::MessageId;

namespace {

// One row of the table: the arguments as read_command_line gets them, without the program's own
// name, and the fields it must fill from them.
struct Case {
    // Also becomes the last part of the test's name through the lambda at the end of the table, so
    // it must be unique and hold only letters, digits and underscores, or GoogleTest refuses it.
    const char* name;
    std::vector<std::string> args;
    Request request;
    std::string folder;
    // The default lets a row leave the language out; such a row expects it to be empty.
    std::string language{};
};

// The case's name is all a failing test needs to show of it.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ReadCommandLine : public testing::TestWithParam<Case> {};

} // namespace

// For a refused row the problem is only printed when the request differs, not compared.
// CommandLineProblems compares it.
TEST_P(ReadCommandLine, Decides) {
    const CommandLine line = app::read_command_line(GetParam().args);
    EXPECT_EQ(line.request, GetParam().request) << catalogue::text(line.problem, Language::English);
    // The folder is filled only when the request is Run, even if a folder came first: {"a", "b"}
    // and {"f", "--bogus", "--version"} both expect an empty one.
    EXPECT_EQ(line.folder, GetParam().folder);
    // A known code is kept as typed, so "EN" does not become "en". It also outlives a refusal:
    // {"--lang", "en", "--lang", "ru"} is Wrong and still gives "en", the first value. An unknown
    // code such as "de" is not kept.
    EXPECT_EQ(line.language, GetParam().language);
}

// Several rows pin the order of reading. A wrong argument does not end the search for --help or
// --version, so {"--lang", "de", "--help"} is Help. A "--" does end the options, so in {"-h",
// "--", "--lang=en"} the last argument is a folder name and the language stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCommandLine,
    testing::Values(Case{"NoArguments_CurrentFolder", {}, Request::Run, ""},
                    Case{"OneFolder", {"/home/m/Ladderwise"}, Request::Run, "/home/m/Ladderwise"},
                    Case{"RelativeFolderWithSpaces", {"my levels"}, Request::Run, "my levels"},
                    Case{"DashAloneIsAFolderName", {"-"}, Request::Run, "-"},
                    Case{"Help", {"--help"}, Request::Help, ""}, Case{"ShortHelp", {"-h"}, Request::Help, ""},
                    Case{"Version", {"--version"}, Request::Version, ""},
                    // Before Qt has run, its own options are still there and must not hide --help.
                    Case{"HelpAmongQtOptions", {"-platform", "offscreen", "--help"}, Request::Help, ""},
                    Case{"HelpWinsOverAFolderAndAWrongOption", {"f", "--bogus", "--version"}, Request::Version, ""},
                    Case{"FirstOfHelpAndVersionWins", {"--version", "--help"}, Request::Version, ""},
                    Case{"AfterDashDashEverythingIsAFolder", {"--", "--help"}, Request::Run, "--help"},
                    Case{"FolderStartingWithDash", {"--", "-x"}, Request::Run, "-x"},
                    Case{"FolderBeforeDashDash", {"f", "--"}, Request::Run, "f"},
                    Case{"UnknownOption", {"--folder=x"}, Request::Wrong, ""},
                    // A Qt option only reaches this reading when Qt did not know it either.
                    Case{"QtOptionLeftOver", {"-stylee", "x"}, Request::Wrong, ""},
                    Case{"TwoFolders", {"a", "b"}, Request::Wrong, ""},
                    Case{"TwoFoldersAroundDashDash", {"a", "--", "b"}, Request::Wrong, ""},
                    Case{"EmptyFolderName", {""}, Request::Wrong, ""},
                    Case{"Language", {"--lang", "en"}, Request::Run, "", "en"},
                    Case{"LanguageWithEquals", {"--lang=ru"}, Request::Run, "", "ru"},
                    Case{"LanguageAndFolderInEitherOrder", {"f", "--lang", "en"}, Request::Run, "f", "en"},
                    Case{"LanguageBeforeTheFolder", {"--lang", "ru", "f"}, Request::Run, "f", "ru"},
                    Case{"LanguageCodeInCapitals", {"--lang", "EN"}, Request::Run, "", "EN"},
                    Case{"LanguageAfterDashDashIsAFolder", {"--", "--lang"}, Request::Run, "--lang"},
                    Case{"UnknownLanguage", {"--lang", "de"}, Request::Wrong, ""},
                    Case{"LanguageWithoutItsValue", {"--lang"}, Request::Wrong, ""},
                    Case{"EmptyLanguage", {"--lang="}, Request::Wrong, ""},
                    Case{"LanguageTwice", {"--lang", "en", "--lang", "ru"}, Request::Wrong, "", "en"},
                    Case{"HelpWinsOverAWrongLanguage", {"--lang", "de", "--help"}, Request::Help, ""},
                    Case{"HelpTakesTheLanguage", {"--help", "--lang=en"}, Request::Help, "", "en"},
                    Case{"HelpAfterDashDashTakesNoLanguage", {"-h", "--", "--lang=en"}, Request::Help, ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The request alone says only that something is wrong; this test pins which problem is reported
// and which words of the user it quotes.
TEST(CommandLineProblems, NameWhatIsWrong) {
    struct Problem {
        std::vector<std::string> args;
        Message problem;
    };
    // The reason quotes just the part at fault: the second folder "b", the code "de" without its
    // option, and for a repeated option the bare "--lang" even when it was typed as "--lang=ru".
    // An empty folder name leaves nothing to quote.
    const Problem problems[] = {
        {{"--folder=x"}, {.id = MessageId::UnknownOption, .reason = "--folder=x"}},
        {{"a", "b"}, {.id = MessageId::UnexpectedArgument, .reason = "b"}},
        {{"--lang", "de"}, {.id = MessageId::UnknownLanguage, .reason = "de"}},
        {{"--lang"}, {.id = MessageId::MissingValue, .reason = "--lang"}},
        {{"--lang=en", "--lang=ru"}, {.id = MessageId::RepeatedOption, .reason = "--lang"}},
        {{""}, {.id = MessageId::EmptyFolderName}},
    };
    for (const auto& p : problems) {
        const CommandLine line = app::read_command_line(p.args);
        EXPECT_EQ(line.request, Request::Wrong);
        // The message is compared as data, so a new wording in the catalogue does not break this
        // test.
        EXPECT_EQ(line.problem, p.problem) << catalogue::text(line.problem, Language::English);
    }
}

// On a terminal the program speaks --lang, else the command line's language of the environment; its help and its
// complaints come from the catalogue like every other word.
TEST(CommandLineTexts, SpeakTheLanguageOfTheTerminal) {
    ::setenv("LADDERWISE_LANG", "en", 1);
    EXPECT_EQ(app::terminal_language(app::read_command_line({"--help"})), Language::English);
    // The environment still says "en" here, so Russian can only come from --lang.
    EXPECT_EQ(app::terminal_language(app::read_command_line({"--help", "--lang", "ru"})), Language::Russian);
    ::setenv("LADDERWISE_LANG", "ru", 1);
    // With the environment now at "ru", English can only come from --lang. The two folders make
    // this line a refused one, and its complaint must still use the language asked for.
    EXPECT_EQ(app::terminal_language(app::read_command_line({"--lang=en", "x", "y"})), Language::English);
    EXPECT_EQ(app::terminal_language(app::read_command_line({"--bogus", "--lang", "en"})), Language::English)
        << "a --lang after the wrong argument still speaks";
    ::unsetenv("LADDERWISE_LANG");

    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this line.
    EXPECT_EQ(app::help_text(Language::English).rfind("Usage: ladderwise [QT-OPTION...] [--lang LANG] [FOLDER]\n", 0),
              0U);
    EXPECT_EQ(app::help_text(Language::Russian).rfind("Использование: ladderwise ", 0), 0U);
    for (const Language language : catalogue::kLanguages) {
        EXPECT_TRUE(app::help_text(language).ends_with(".\n"));
        // The complaint is two lines: the program's name with the problem, then the hint to try
        // the help.
        EXPECT_EQ(app::wrong_arguments_text(app::read_command_line({"--bogus"}), language),
                  "ladderwise: " + catalogue::text({.id = MessageId::UnknownOption, .reason = "--bogus"}, language) +
                      "\n" + catalogue::text(catalogue::Phrase::WindowsProgramTryHelp, language) + "\n");
    }
    // The loop above builds its expectation from the same catalogue and would pass with any
    // wording; this literal pins what an English user really reads.
    EXPECT_EQ(app::wrong_arguments_text(app::read_command_line({"--bogus"}), Language::English),
              "ladderwise: Unknown option --bogus\nTry 'ladderwise --help'.\n");
}

TEST(CommandLineTexts, VersionIsTheProjectVersion) {
    // The macro must be a string literal, since it is joined to its neighbours at compile time.
    EXPECT_EQ(app::version_text(), "ladderwise " LADDERWISE_VERSION "\n");
}
