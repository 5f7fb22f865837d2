// The program's command line: what is a folder, what Qt left behind, and what is refused.
#include "app/command_line.h"

#include <gtest/gtest.h>

using app::CommandLine;
using app::Request;

namespace {

// One command line and the outcome expected of it. args leaves out the program's own name, so an
// empty list means a start without arguments. folder is empty whenever none was given, and also
// for help, version and refused lines; language may be left out of a case that expects none.
struct Case {
    const char* name;
    std::vector<std::string> args;
    Request request;
    std::string folder;
    std::string language{};
};

// The case's name is all a failing test needs to show of it.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Carries no state of its own; each Case below becomes a separate test with its own name.
class ReadCommandLine : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(ReadCommandLine, Decides) {
    const CommandLine line = app::read_command_line(GetParam().args);
    // The problem text is added to the failure output, which shows why a line was refused when it
    // should have been accepted.
    EXPECT_EQ(line.request, GetParam().request) << line.problem;
    EXPECT_EQ(line.folder, GetParam().folder);
    EXPECT_EQ(line.language, GetParam().language);
    // Ties the two fields together: a refused line must carry a message, and any other line must
    // carry none. For Help both sides are true, for Wrong both are false.
    EXPECT_EQ(line.problem.empty(), line.request != Request::Wrong);
}

// The cases pin down which rule wins where several apply. Help and version beat everything else on
// the line, even a wrong option or language, and the folder then comes back empty: "f --bogus
// --version" gives Version with no folder. After "--" an argument is a folder name whatever it
// looks like, but still counts towards the limit of one. A language code is accepted in capitals
// and comes back as typed, "EN" and not "en". The lambda at the end uses name as the test's name,
// so names must be unique and made of letters, digits and underscores.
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
                    Case{"LanguageTwice", {"--lang", "en", "--lang", "ru"}, Request::Wrong, ""},
                    Case{"HelpWinsOverAWrongLanguage", {"--lang", "de", "--help"}, Request::Help, ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CommandLineProblems, NameWhatIsWrong) {
    // The argument is quoted whole, with its "=x", so the user can find it on the line as typed.
    EXPECT_EQ(app::read_command_line({"--folder=x"}).problem, "unknown option --folder=x");
    // Both folders are named, in the order given.
    EXPECT_EQ(app::read_command_line({"a", "b"}).problem, "one folder only, not both a and b");
    EXPECT_EQ(app::read_command_line({"--lang", "de"}).problem, "unknown language de (ru or en)");
}

TEST(CommandLineTexts, HelpShowsTheUsageAndVersionTheProjectVersion) {
    // rfind with start position 0 can only match at the very beginning, so this checks the first
    // line of the help and leaves the rest free to change.
    EXPECT_EQ(app::help_text().rfind("Usage: ladderwise [QT-OPTION...] [--lang LANG] [FOLDER]\n", 0), 0U);
    // The three literals are joined at compile time, so LADDERWISE_VERSION has to be defined as a
    // quoted string.
    EXPECT_EQ(app::version_text(), "ladderwise " LADDERWISE_VERSION "\n");
}
