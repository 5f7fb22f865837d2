// The command line's grammar: help and version, and every kind of wrong argument, which ends with status 2, one
// line saying what is wrong and the usage, and touches nothing.
#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

using namespace cli_testing;
using catalogue::Phrase;
using messages::Message;
using messages::MessageId;

namespace {

// Needed where a test compares with English literals, as the help's lines below are; the other
// tests compare with words() or with a second run, or look for text that is not translated.
const Options kEnglish = {.env = {{"LADDERWISE_LANG", "en"}}};

// The lines as the English help has them, and as the manual's summary shows them.
TEST(ProgramHelp, ListsEveryCommandAndExitsZero) {
    for (const char* asked : {"--help", "-h"}) {
        const CliRun run = run_cli({asked}, kEnglish);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // The literals pin the spacing as well as the words, since the manual shows the same
        // lines.
        EXPECT_TRUE(run.out.starts_with("Usage: ladderwise-cli [-C FOLDER] COMMAND [OPTIONS]\n")) << run.out;
        // Each entry carries its two leading spaces and its line end, so an option added to a
        // command, or a changed column, fails until the entry is updated: "  check\n" matches only
        // while nothing follows the name. The order of the lines is not checked.
        for (const char* line :
             {"  list      [--level N] [--match TEXT] [--format text|csv|csv-excel|vcard|json]\n",
              "  register  --name NAME [--email1 E] [--email2 E] [--icq TEXT] [--wmid TEXT] "
              "[--other TEXT] [--level N]\n",
              "  order     [--level N]\n", "  balance   [--format text|json]\n",
              "  simulate  --clients N [--runs R] [--seed S] [--format text|json]\n", "  check\n",
              "  repair    [--yes]\n", "  backup    [-o FILE]\n", "  restore   FILE [--yes]\n",
              "  export    --format csv|csv-excel|vcard|json|xlsx [--level N] [--match TEXT] [-o FILE]\n",
              "  import    FILE [--level N] [--dry-run] [--columns USES] [--no-header] "
              "[--name-from-email] [--cut-long-names]\n"}) {
            EXPECT_NE(run.out.find(line), std::string::npos) << line;
        }
    }
}

TEST(ProgramHelp, VersionIsTheProgramsOwn) {
    const CliRun run = run_cli({"--version"});
    EXPECT_EQ(run.status, 0);
    // The whole output is compared, so a new version number has to be entered here too.
    EXPECT_EQ(run.out, "ladderwise-cli 6.2.0\n");
}

TEST(ProgramHelp, GivenACommandIsThatCommandsOwn) {
    // Both orders must lead to the same text. Equality would also hold for two wrong outputs, so
    // the next test pins how the second form begins.
    EXPECT_EQ(run_cli({"--help", "check"}).out, run_cli({"check", "--help"}).out);
    EXPECT_EQ(run_cli({"--help", "check"}).status, 0);
}

TEST(ProgramHelp, EveryCommandHasItsOwn) {
    const testing_support::TempFolder t;
    for (const char* command : {"list", "register", "order", "balance", "simulate", "check", "repair", "backup",
                                "restore", "export", "import"}) {
        // Adds the command's name to a failure inside the loop, which would otherwise not tell
        // which of the eleven runs it was.
        SCOPED_TRACE(command);
        // Help wins over what else is there, and needs no working folder.
        const CliRun run = run_cli({"-C", t.native("nowhere").string(), command, "--bogus", "--help"});
        EXPECT_EQ(run.status, 0);
        // Only the beginning is compared, up to the command's name, because the options that
        // follow differ from command to command.
        EXPECT_TRUE(run.out.starts_with(words(Phrase::CommandUsage, {.entry = command}))) << run.out;
        EXPECT_NE(run.out.find("--help"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
    // The folder is still empty after all the runs, so none of them created "nowhere" or left a
    // file beside it.
    EXPECT_EQ(t.snapshot().size(), 0u);
}

// A command line that must be refused, with the message and the usage it must bring. The table
// gives no name generator, so GoogleTest numbers the cases by position, and a row put in the
// middle shifts the numbers of those after it.
struct WrongCase {
    const char* what;
    // What follows the folder option that run_in supplies: the case "two folders" holds a single
    // -C and still expects it to be reported as repeated.
    std::vector<std::string> args;
    Message message;
    std::string usage; // how the usage that follows begins
};

// Shows the case's description beside its number in a failure; the descriptions contain spaces, so
// they could not serve as test names.
void PrintTo(const WrongCase& c, std::ostream* out) {
    *out << c.what;
}

class WrongArguments : public ::testing::TestWithParam<WrongCase> {};

// One letter more than the 20 that the message about a long name gives as the limit.
const std::string k21(21, 'n');

TEST_P(WrongArguments, EndWithTwoAMessageAndTheUsage) {
    testing_support::TempFolder t;
    lay_member_folder(t, 1);
    // Taken after the member's folder is laid and before the run, so that the comparison at the
    // end covers the files already there as well as new ones.
    const auto before = t.snapshot();
    const CliRun run = run_in(t, GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The expected text comes from the same catalogue of words, so the case checks which message
    // is given and with which arguments, not its wording.
    EXPECT_EQ(run.message(), words(GetParam().message));
    // Drops the first line, the message, and keeps the usage. Without any line end, npos + 1 wraps
    // to 0 and the whole output is kept, which then fails because it does not begin with the
    // usage.
    const std::string rest = run.err.substr(run.err.find('\n') + 1);
    EXPECT_TRUE(rest.starts_with(GetParam().usage)) << run.err;
    EXPECT_EQ(t.snapshot(), before);
}

// The line end is part of the expected beginning, so the usage line must stop exactly there.
const std::string kProgramUsage = words(Phrase::ProgramUsage) + "\n";

// The usage of a command, up to what follows its name.
std::string usage_of(const char* command_and_more) {
    // The end of the argument decides how strict the match is: "list " asks only that something
    // follows the name, "check\n" that nothing does, and "repair [--yes]\n" fixes the whole line.
    return words(Phrase::CommandUsage, {.entry = command_and_more});
}

// Many rows sit just past a limit: levels 0 and 8, runs 0 and 1000001, and the seed
// 18446744073709551616, which is 2^64, one more than 64 bits hold. The long Other is 49 letters
// and a line feed, 50 characters against a limit of 50, so the line feed has to count for more
// than one. "--level 1" and "--level=2" are the same option, reported by its bare name, while a
// value given to a flag is reported whole. After --help, a command with something behind it is
// itself the unexpected argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongArguments,
    ::testing::Values(
        WrongCase{"no command", {}, {.id = MessageId::NoCommand}, kProgramUsage},
        WrongCase{"anything after --version",
                  {"--version", "extra"},
                  {.id = MessageId::UnexpectedArgument, .reason = "extra"},
                  kProgramUsage},
        WrongCase{"after --help, what is no command",
                  {"--help", "lsit"},
                  {.id = MessageId::UnexpectedArgument, .reason = "lsit"},
                  kProgramUsage},
        WrongCase{"after --help, a command and more",
                  {"--help", "list", "extra"},
                  {.id = MessageId::UnexpectedArgument, .reason = "list"},
                  kProgramUsage},
        WrongCase{"an unknown command", {"lsit"}, {.id = MessageId::UnknownCommand, .reason = "lsit"}, kProgramUsage},
        WrongCase{"an unknown program option",
                  {"-x", "list"},
                  {.id = MessageId::UnknownOption, .reason = "-x"},
                  kProgramUsage},
        WrongCase{"two folders", {"-C", ".", "list"}, {.id = MessageId::RepeatedOption, .reason = "-C"}, kProgramUsage},
        WrongCase{"an unknown option",
                  {"list", "--levle", "1"},
                  {.id = MessageId::UnknownOption, .reason = "--levle"},
                  usage_of("list ")},
        WrongCase{"a missing value",
                  {"list", "--level"},
                  {.id = MessageId::MissingValue, .reason = "--level"},
                  usage_of("list ")},
        WrongCase{"an option twice",
                  {"list", "--level", "1", "--level=2"},
                  {.id = MessageId::RepeatedOption, .reason = "--level"},
                  usage_of("list ")},
        WrongCase{"a value to a flag",
                  {"import", "a.csv", "--dry-run=yes"},
                  {.id = MessageId::UnexpectedArgument, .reason = "--dry-run=yes"},
                  usage_of("import ")},
        WrongCase{"an argument too many",
                  {"list", "extra"},
                  {.id = MessageId::UnexpectedArgument, .reason = "extra"},
                  usage_of("list ")},
        WrongCase{
            "level 0", {"list", "--level", "0"}, {.id = MessageId::LevelOutOfRange, .reason = "0"}, usage_of("list ")},
        WrongCase{
            "level 8", {"order", "--level=8"}, {.id = MessageId::LevelOutOfRange, .reason = "8"}, usage_of("order ")},
        WrongCase{"a level with a sign",
                  {"register", "--name", "a", "--level", "+1"},
                  {.id = MessageId::LevelOutOfRange, .reason = "+1"},
                  usage_of("register ")},
        WrongCase{"an unknown format",
                  {"list", "--format", "xml"},
                  {.id = MessageId::UnknownFormat, .reason = "xml"},
                  usage_of("list ")},
        WrongCase{"text is not an export format",
                  {"export", "--format", "text"},
                  {.id = MessageId::UnknownFormat, .reason = "text"},
                  usage_of("export ")},
        WrongCase{"export without a format",
                  {"export"},
                  {.id = MessageId::MissingOption, .reason = "--format"},
                  usage_of("export ")},
        WrongCase{"register without a name",
                  {"register", "--email1", "a@b"},
                  {.id = MessageId::MissingOption, .reason = "--name"},
                  usage_of("register ")},
        WrongCase{"a name longer than its box",
                  {"register", "--name", k21},
                  {.id = MessageId::NameTooLong, .number = 20},
                  usage_of("register ")},
        WrongCase{"an Other longer than its box",
                  {"register", "--name", "a", "--other", std::string(49, 'o') + "\n"},
                  {.id = MessageId::OtherTooLong, .number = 50},
                  usage_of("register ")},
        WrongCase{"a WMID longer than its box",
                  {"register", "--name", "a", "--wmid", "Z1234567890123"},
                  {.id = MessageId::WmidTooLong, .number = 12},
                  usage_of("register ")},
        WrongCase{
            "import without a file", {"import", "--dry-run"}, {.id = MessageId::MissingFileName}, usage_of("import ")},
        WrongCase{
            "restore without a file", {"restore", "--yes"}, {.id = MessageId::MissingFileName}, usage_of("restore ")},
        WrongCase{"check takes no argument",
                  {"check", "keys"},
                  {.id = MessageId::UnexpectedArgument, .reason = "keys"},
                  usage_of("check\n")},
        WrongCase{"check takes no --yes",
                  {"check", "--yes"},
                  {.id = MessageId::UnknownOption, .reason = "--yes"},
                  usage_of("check\n")},
        WrongCase{"a value to repair's --yes",
                  {"repair", "--yes=no"},
                  {.id = MessageId::UnexpectedArgument, .reason = "--yes=no"},
                  usage_of("repair [--yes]\n")},
        WrongCase{"simulate without clients",
                  {"simulate"},
                  {.id = MessageId::MissingOption, .reason = "--clients"},
                  usage_of("simulate ")},
        WrongCase{"clients the calculator refuses",
                  {"simulate", "--clients", "101"},
                  {.id = MessageId::EnterQuantity},
                  usage_of("simulate ")},
        WrongCase{"clients that are no number",
                  {"simulate", "--clients", "four"},
                  {.id = MessageId::EnterQuantity},
                  usage_of("simulate ")},
        WrongCase{"no runs",
                  {"simulate", "--clients", "4", "--runs", "0"},
                  {.id = MessageId::RunsOutOfRange, .reason = "0"},
                  usage_of("simulate ")},
        WrongCase{"too many runs",
                  {"simulate", "--clients", "4", "--runs", "1000001"},
                  {.id = MessageId::RunsOutOfRange, .reason = "1000001"},
                  usage_of("simulate ")},
        WrongCase{"a seed past 64 bits",
                  {"simulate", "--clients", "4", "--seed", "18446744073709551616"},
                  {.id = MessageId::BadSeed, .reason = "18446744073709551616"},
                  usage_of("simulate ")},
        WrongCase{"a negative seed",
                  {"simulate", "--clients", "4", "--seed", "-1"},
                  {.id = MessageId::BadSeed, .reason = "-1"},
                  usage_of("simulate ")}));

TEST(WorkingFolder, MustExistAndIsNeverMade) {
    const testing_support::TempFolder t;
    const std::string missing = t.native("missing").string();
    // Register is a command that would write a contact, so a folder made on demand would show up
    // here. The folder is passed directly, since run_in would give an existing one.
    const CliRun run = run_cli({"-C", missing, "register", "--name", "a"});
    EXPECT_EQ(run.status, 2);
    // The whole error output is compared: a missing folder ends with status 2 like a wrong
    // argument, but only the message is printed and no usage follows.
    EXPECT_EQ(run.err, words({.id = MessageId::FolderMissing, .path = missing}) + "\n");
    EXPECT_FALSE(t.exists("missing"));
}

TEST(WorkingFolder, OptionsEndAtTwoDashes) {
    testing_support::TempFolder t;
    lay_member_folder(t, 1);
    t.write("-odd.csv", "Name\r\nodd\r\n");
    // The flag has to stand before the two dashes, because whatever comes after them is read as a
    // plain argument, here the file's name.
    const CliRun run = run_in(t, {"import", "--dry-run", "--", t.native("-odd.csv").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The contact's name appears in the output, so the file was read and its row listed, not
    // merely accepted as an argument.
    EXPECT_NE(run.out.find("odd"), std::string::npos);
}

} // namespace
