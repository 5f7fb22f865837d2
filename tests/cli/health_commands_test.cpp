// check and repair: the problems of the table of damaged folders, one line each with the window's words and status
// 1; a folder in good health in silence with status 0; a folder that cannot be checked with status 2. The repair
// loses nothing, prints each change, asks before adding a base record unless told --yes, and leaves the folder
// that a window holds, or whose lock cannot be taken, as it was.
#include "health/problem.h"
#include "records/folder_lock.h"
#include "records/numbers.h"
#include "tests/cli/cli_runner.h"
#include "tests/health/damaged_folders.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>

using namespace cli_testing;
using namespace health_testing;
using health::Fix;
using health::Problem;
using messages::Message;
using messages::MessageId;

namespace {

namespace fs = std::filesystem;

// The local today as the command line takes it; a date checked against it may not rely on the fixture's kToday.
double local_today() {
    // localtime_r fills the parts in the local time zone. tm_year counts from 1900 and tm_mon from
    // zero, so 5 March 2024 arrives as 124, 2, 5 and goes to day_number as 2024, 3, 5. Without the
    // two additions the day would be off by centuries and a month.
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return records::day_number(parts.tm_year + 1900, static_cast<unsigned>(parts.tm_mon + 1),
                               static_cast<unsigned>(parts.tm_mday));
}

// Gives a date as the eight bytes write_double produces, ready to be spliced into a file's
// contents. The string gets its full length first because write_double is handed a bare pointer
// and cannot make it grow.
std::string date(double value) {
    std::string bytes(8, '\0');
    records::write_double(bytes.data(), value);
    return bytes;
}

// The lines check prints for these problems.
std::string lines_of(const std::vector<Problem>& problems) {
    // The reason and the repair's words are worded first and then set into the CheckLine message
    // as plain text. Each line brings its own line end, so an empty list gives an empty string:
    // the same comparison serves a damaged folder and one in good health.
    std::string lines;
    for (const Problem& problem : problems) {
        lines += words({.id = MessageId::CheckLine,
                        .path = problem.file(),
                        .reason = words(problem.what),
                        .entry = words(health::fix_message(problem))}) +
                 "\n";
    }
    return lines;
}

// Keeps the problems with Fix::None, which a repair reports but does not change. copy_if keeps
// their order, and that matters: the tests compare lines_of this list with the command's output
// byte for byte.
std::vector<Problem> left_to_the_member(const std::vector<Problem>& problems) {
    std::vector<Problem> left;
    std::copy_if(problems.begin(), problems.end(), std::back_inserter(left),
                 [](const Problem& p) { return p.fix == Fix::None; });
    return left;
}

// The rows whose problems do not hang on the clock: an order date "in the future" is so against the fixture's
// kToday, not against the day the test runs.
bool clock_free(const DamagedFolder& row) {
    // none_of is true for an empty list, so a row without problems counts as free of the clock and
    // stays in the loops that walk the whole table.
    return std::none_of(row.problems.begin(), row.problems.end(),
                        [](const Problem& p) { return p.what.id == MessageId::OrderDateInFuture; });
}

// Finds a row by its exact name. The tests below spell these names out as literals, so a row
// renamed in the table must be renamed here too.
const DamagedFolder& row_named(const std::string& name) {
    const auto& table = damaged_folders();
    const auto found = std::find_if(table.begin(), table.end(), [&](const DamagedFolder& r) { return r.name == name; });
    EXPECT_NE(found, table.end()) << name;
    return *found;
}

// Works on its own copy, so the caller's inventory stays whole. A run of the command may leave a
// lock file that the inventory taken beforehand lacks; without dropping it, a run that wrote
// nothing else would still look like a change. Erasing a name that is not there does no harm.
Inventory without_lock_file(Inventory items) {
    items.erase(records::kLockFileName);
    return items;
}

// The time stamp of the one repair run that wrote into recovered: its folder's name, or else its base tail's.
std::string recovered_stamp(const TempFolder& t) {
    // The folder recovered must exist, or the directory iterator throws; callers look for it first
    // or lay damage that is sure to be moved there. Each entry in it must give the same stamp,
    // whether it is a folder of moved files or a cut base tail.
    std::string stamp;
    for (const auto& entry : fs::directory_iterator(t.native("recovered"))) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("base-tail-")) {
            // Takes off the 10 characters of "base-tail-" in front and the 4 of ".bin" behind: a
            // name of 31 characters leaves 31 - 10 - 4 = 17, the length checked at the end.
            name = name.substr(10, name.size() - 10 - 4);
        }
        EXPECT_TRUE(stamp.empty() || stamp == name) << "one run, one stamp: " << stamp << " " << name;
        stamp = name;
    }
    // This also catches an empty recovered folder, where the loop never ran and the stamp is still
    // empty.
    EXPECT_EQ(stamp.size(), 17u) << stamp;
    return stamp;
}

// GoogleTest makes a new fixture object for each test, so each starts with a folder of its own.
// Tests that go through several rows make another TempFolder inside the loop instead, or the
// damage of one row would still be there for the next.
class HealthCommand : public ::testing::Test {
protected:
    // The healthy folder has to be written first, since a row's damage is done to files that
    // already lie there.
    void lay(const std::string& row) {
        write_healthy_folder(t);
        row_named(row).damage(t);
    }
    TempFolder t;
};

// --- check ------------------------------------------------------------------------------------------------------

TEST_F(HealthCommand, CheckOfAFolderInGoodHealthPrintsNothing) {
    write_healthy_folder(t);
    // Taken before the command runs, so the comparison at the end covers all the command did to
    // the folder.
    const Inventory before = inventory(t);
    const CliRun run = run_in(t, {"check"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(without_lock_file(inventory(t)), before) << "nothing written but the lock file";
}

TEST_F(HealthCommand, CheckPrintsEachProblemOnItsLineWithWhatARepairWouldDo) {
    // The expected text is written out in full and not built with lines_of: that helper takes its
    // words from the same messages, so a wrong wording would agree with itself. Paths are printed
    // with backslashes although the tests write the files with forward ones. One damage can give
    // two lines: when record 2 has a bad level, its package key1_2.lvk is also reported as named
    // by no record.
    const struct {
        const char* row;
        const char* out;
    } cases[] = {
        {"names like earlier versions' temporary files: the member's",
         "level2.txt.tmp~: назван как временный файл, но программа так свои файлы не называет (её файлы начинаются с "
         "~ladderwise-): он мог остаться от её прежней версии или от другой программы (перенести в папку recovered)\n"
         "keys\\key1.lvk.old~: назван как временный файл, но программа так свои файлы не называет (её файлы начинаются "
         "с ~ladderwise-): он мог остаться от её прежней версии или от другой программы (перенести в папку recovered)\n"
         "clients\\key1_9.lvk.old~: назван как временный файл, но программа так свои файлы не называет (её файлы "
         "начинаются с ~ladderwise-): он мог остаться от её прежней версии или от другой программы (перенести в папку "
         "recovered)\n"},
        {"record 3 differs from level file 1",
         "keys\\key2.lvk: ваша карточка (запись 3) не та, что в keys\\key1.lvk (записать карточку из keys\\key1.lvk, "
         "прежний файл сохранить в папке recovered)\n"},
        {"base with a trailing fragment",
         "base.lvk: длина базы — не целое число записей: в конце обрывок в 100 байт (перенести обрывок в папку "
         "recovered)\n"},
        {"package no record names",
         "clients\\key1_4.lvk: ни одна запись базы не указывает на этот пакет; он всё равно считается продажей "
         "(добавить запись в базу, если вы согласитесь)\n"},
        {"Level outside 1..7",
         "base.lvk: в записи 2 уровень не от 1 до 7 (решать вам: исправление этого не меняет)\n"
         "clients\\key1_2.lvk: ни одна запись базы не указывает на этот пакет; он всё равно считается продажей "
         "(решать вам: исправление этого не меняет)\n"},
        {"a folder in keys", "keys\\old: не обычный файл: папка, ссылка или иное (решать вам: исправление этого не "
                             "меняет)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        TempFolder folder;
        write_healthy_folder(folder);
        row_named(c.row).damage(folder);
        const CliRun run = run_in(folder, {"check"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

// Goes through the whole table with lines_of, where the test above checks a few rows against
// literal text. Together they hold both the wording and the full set of problems in place.
TEST(CheckCommand, FindsWhatTheCheckFindsInEveryDamagedFolderAndWritesNothing) {
    for (const DamagedFolder& row : damaged_folders()) {
        if (!clock_free(row)) {
            continue;
        }
        SCOPED_TRACE(row.name);
        TempFolder t;
        write_healthy_folder(t);
        row.damage(t);
        const Inventory before = inventory(t);
        const CliRun run = run_in(t, {"check"});
        // Status 1 means that something was found, not that the check failed; a failed check gives
        // 2. A row whose damage counts as no problem must therefore end with 0 and print nothing.
        EXPECT_EQ(run.status, row.problems.empty() ? 0 : 1);
        EXPECT_EQ(run.out, lines_of(row.problems));
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(without_lock_file(inventory(t)), before);
    }
}

TEST_F(HealthCommand, CheckTakesTheDayTheCommandRuns) {
    write_healthy_folder(t);
    // Two days on, so that a midnight between the test's clock and the command's does not matter.
    std::string key1 = t.read("keys/key1.lvk");
    // Records of 152 bytes with the date in the first eight: record 8 has index 7 and starts at 7
    // * 152 = 1064, so bytes 1064 to 1071 are replaced. Eight bytes go in for eight, which keeps
    // the file's length and leaves the date as the only problem.
    key1.replace(7 * 152, 8, date(local_today() + 2));
    t.write("keys/key1.lvk", key1);
    const CliRun run = run_in(t, {"check"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "keys\\key1.lvk: дата заказа (запись 8) позже сегодняшнего дня (решать вам: исправление "
                       "этого не меняет)\n");
}

TEST_F(HealthCommand, CheckKeepsAProblemOnOneLineWhateverItsFileIsNamed) {
    write_healthy_folder(t);
    // The folder's name holds a line break, which the expected line shows as a space. Printed as
    // it is, it would split one problem over two lines and break any script that reads the output
    // line by line.
    t.make_dirs("clients/odd\nname");
    const CliRun run = run_in(t, {"check"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "clients\\odd name: не обычный файл: папка, ссылка или иное (решать вам: исправление этого не "
                       "меняет)\n");
}

TEST(CheckCommand, AFolderThatIsNotThereCannotBeChecked) {
    TempFolder t;
    t.write("a file", "x");
    // The second name exists but is a plain file, and it gets the same message and status as a
    // name that is not there at all.
    for (const char* missing : {"gone", "a file"}) {
        SCOPED_TRACE(missing);
        const std::string folder = t.native(missing).string();
        const CliRun run = run_cli({"-C", folder, "check"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, words({.id = MessageId::FolderMissing, .path = folder}) + "\n");
    }
    // A check of a missing folder must not create it, not even to put a lock file inside.
    EXPECT_FALSE(t.exists("gone"));
}

TEST_F(HealthCommand, AFolderThatCannotBeReadToTheEndSaysWhichFileAndWhy) {
    write_healthy_folder(t);
    // The real folder is moved aside and not deleted, so that its name is free for the link.
    fs::rename(t.native("clients"), t.native("clients.real"));
    fs::create_symlink("clients", t.native("clients")); // a link to itself: every lookup through it fails
    // Taken after the link is in place, so that the link belongs to the state both runs have to
    // leave alone.
    const Inventory before = inventory(t);
    // The reason comes from the system's own text for ELOOP, so the test does not depend on how
    // the platform words it.
    const Message failure = {
        .id = MessageId::CannotLookUp, .path = "clients", .reason = std::system_category().message(ELOOP)};
    const CliRun checked = run_in(t, {"check"});
    EXPECT_EQ(checked.status, 2);
    EXPECT_EQ(checked.out, "");
    EXPECT_EQ(checked.err, words(failure) + "\n");
    // Even with --yes the repair stops with the same message as the check: it does not start
    // changing a folder it could not read to the end.
    const CliRun repaired = run_in(t, {"repair", "--yes"});
    EXPECT_EQ(repaired.status, 2);
    EXPECT_EQ(repaired.out, "");
    EXPECT_EQ(repaired.err, words(failure) + "\n");
    EXPECT_EQ(without_lock_file(inventory(t)), before);
}

// Something in the way of the repair itself, a link where the folder recovered belongs, stops it with its reason:
// never a silent end, never a write through the link.
TEST_F(HealthCommand, ARepairStoppedByALinkInItsWaySaysSo) {
    write_healthy_folder(t);
    // Gives the repair a file to move, so that it needs the folder recovered and runs into the
    // link.
    t.write("base.lvk.tmp~", "the member's");
    TempFolder elsewhere;
    // The link leads to a real, empty folder. If the repair followed it, the move would succeed
    // there and the last expectation would see the file.
    fs::create_directory_symlink(elsewhere.folder().root(), t.native("recovered"));
    const CliRun repaired = run_in(t, {"repair", "--yes"});
    EXPECT_NE(repaired.status, 0);
    EXPECT_NE(repaired.err.find("recovered"), std::string::npos) << repaired.out << repaired.err;
    EXPECT_EQ(t.read("base.lvk.tmp~"), "the member's");
    EXPECT_TRUE(fs::is_empty(elsewhere.folder().root())) << "nothing written through the link";
}

// --- A folder held by a window, or whose lock cannot be taken ----------------------------------------------------

TEST_F(HealthCommand, NeitherChecksNorRepairsAFolderAWindowHolds) {
    lay("names like earlier versions' temporary files: the member's");
    // The lock is released when this object goes, so it has to outlive all the runs below. It is
    // taken before the inventory, which puts the lock file on both sides of the final comparison;
    // that is why without_lock_file is not used here.
    const auto lock = records::FolderLock::try_acquire(t.folder(), records::kWindowHolder);
    ASSERT_TRUE(lock.held());
    const Inventory before = inventory(t);
    const std::string folder = t.folder().root().string();
    // Only the first list names its type: the loop's element type is deduced from it, and the
    // other braces are converted to it.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"check"}, {"repair"}, {"repair", "--yes"}}) {
        SCOPED_TRACE(args.back());
        // A yes waits on standard input, so a command that got past the lock could not be stopped
        // by a question and would show as a change.
        const CliRun run = run_in(t, args, {.input = "да\n"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, words({.id = MessageId::FolderLocked, .path = folder}) + "\n");
    }
    EXPECT_EQ(inventory(t), before);
}

// The folder itself holds the lock: with a link in the lock file's place, the check and the repair run guarded,
// the check tells the link, and the repair moves it out of the way, never following it.
TEST_F(HealthCommand, ALinkInTheLockFilesPlaceIsToldAndMovedAway) {
    lay("names like earlier versions' temporary files: the member's");
    // The link's target does not exist. A program that opened the lock file through it could
    // create "elsewhere", and its absence is checked after the repair.
    fs::create_symlink("elsewhere", t.native(records::kLockFileName));
    std::vector<Problem> expected = row_named("names like earlier versions' temporary files: the member's").problems;
    // The link goes to the front because the check tells it before the row's own problems, and the
    // output is compared in order.
    expected.insert(expected.begin(), {{.id = MessageId::NotARegularFile, .path = records::kLockFileName}, Fix::Move});
    const CliRun checked = run_in(t, {"check"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.out, lines_of(expected));
    EXPECT_EQ(checked.err, "");
    const CliRun repaired = run_in(t, {"repair", "--yes"});
    EXPECT_EQ(repaired.status, 0) << repaired.err;
    EXPECT_FALSE(t.exists("elsewhere"));
    // This run comes before the look at the lock file, which by then must be a regular file again.
    // The empty output also shows that the new lock file is not itself taken for a problem.
    EXPECT_EQ(run_in(t, {"check"}).out, "");
    EXPECT_TRUE(fs::is_regular_file(t.native(records::kLockFileName))) << "made again where it belongs";
}

// --- repair -------------------------------------------------------------------------------------------------------

TEST_F(HealthCommand, RepairPrintsEachChangeAndLeavesTheFolderInGoodHealth) {
    const struct {
        const char* row;
        const char* out; // "@" stands for the run's time stamp
    } cases[] = {
        {"names like earlier versions' temporary files: the member's",
         "level2.txt.tmp~ перенесён в recovered\\@\\level2.txt.tmp~\n"
         "keys\\key1.lvk.old~ перенесён в recovered\\@\\keys\\key1.lvk.old~\n"
         "clients\\key1_9.lvk.old~ перенесён в recovered\\@\\clients\\key1_9.lvk.old~\n"},
        {"base with a trailing fragment", "base.lvk: обрывок в 100 байт перенесён в recovered\\base-tail-@.bin\n"},
        {"record 3 differs from level file 1", "keys\\key2.lvk сохранён в recovered\\@\\keys\\key2.lvk\n"
                                               "keys\\key2.lvk: записана карточка из keys\\key1.lvk\n"},
        {"package no record names", "clients\\key1_4.lvk: в базу добавлена запись 4\n"},
        {"a folder named like the next package", "clients\\key1_4.lvk перенесён в recovered\\@\\clients\\key1_4.lvk\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        TempFolder folder;
        write_healthy_folder(folder);
        row_named(c.row).damage(folder);
        const Inventory before = inventory(folder);
        const CliRun run = run_in(folder, {"repair", "--yes"});
        EXPECT_EQ(run.status, 0) << run.err;
        // The closing verdict goes to standard error and the list of changes to standard output,
        // so a script that reads the output gets nothing but changes.
        EXPECT_EQ(run.err, words({.id = MessageId::CheckClean}) + "\n");
        std::string expected = c.out;
        // A row that only adds a base record moves nothing: it has no recovered folder and no "@"
        // in its expected text, and there is no stamp to read.
        if (folder.exists("recovered")) {
            const std::string stamp = recovered_stamp(folder);
            // Puts the stamp of this run in place of each "@". The row of temporary files has
            // three of them, one per moved file, and all must carry the same stamp.
            for (std::size_t at = expected.find('@'); at != std::string::npos; at = expected.find('@', at)) {
                expected.replace(at, 1, stamp);
            }
        }
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(lost(before, inventory(folder)), std::vector<std::string>{});
        // A second run of the command confirms the result from the disk, so the test does not rest
        // on the repair's own verdict.
        const CliRun after = run_in(folder, {"check"});
        EXPECT_EQ(after.status, 0);
        EXPECT_EQ(after.out, "");
    }
}

TEST(RepairCommand, LeavesOnlyWhatNeedsTheMembersDecisionInEveryDamagedFolderAndLosesNothing) {
    for (const DamagedFolder& row : damaged_folders()) {
        if (!clock_free(row)) {
            continue;
        }
        SCOPED_TRACE(row.name);
        TempFolder t;
        write_healthy_folder(t);
        row.damage(t);
        const Inventory before = inventory(t);
        const CliRun run = run_in(t, {"repair", "--yes"});
        // With --yes the repair may also add base records, so of the row's problems only those
        // with Fix::None should remain.
        const std::vector<Problem> left = left_to_the_member(row.problems);
        EXPECT_EQ(run.status, left.empty() ? 0 : 1) << run.err;
        // Only the end is compared: the lines for the changes come first, and what is left to the
        // member follows them.
        EXPECT_TRUE(run.out.ends_with(lines_of(left))) << run.out;
        // What an ended run left goes in the opening, before the repair, which then has nothing of it to do.
        const bool fixable = std::any_of(row.problems.begin(), row.problems.end(),
                                         [](const Problem& p) { return p.fix != Fix::None && p.fix != Fix::AtStart; });
        const std::string nothing = fixable ? "" : words({.id = MessageId::NothingToRepair}) + "\n";
        EXPECT_EQ(run.err, nothing +
                               words({.id = left.empty() ? MessageId::CheckClean : MessageId::CheckFound,
                                      .number = static_cast<std::int64_t>(left.size())}) +
                               "\n");
        // Compares two yes-or-no answers: there must be lines beyond the remaining problems
        // exactly when there was something to fix. A silent change fails here, and so does a
        // change reported for nothing.
        EXPECT_EQ(fixable, run.out != lines_of(left)) << "a line for each change: " << run.out;
        EXPECT_EQ(lost(before, inventory(t)), std::vector<std::string>{});
        const CliRun after = run_in(t, {"check"});
        EXPECT_EQ(after.status, left.empty() ? 0 : 1);
        EXPECT_EQ(after.out, lines_of(left));
        // Equal sizes mean that no problem was cleared at the start either. With one Fix::None and
        // one Fix::AtStart problem, fixable is false but the sizes are 1 and 2, and the folder may
        // rightly differ from before.
        if (!fixable && left.size() == row.problems.size()) {
            EXPECT_EQ(without_lock_file(inventory(t)), before) << "nothing to repair, nothing written";
        }
    }
}

TEST_F(HealthCommand, RepairOfAFolderInGoodHealthChangesNothing) {
    write_healthy_folder(t);
    const Inventory before = inventory(t);
    // Runs without --yes and without any input: where nothing is to be added, no question may
    // appear in the error output.
    const CliRun run = run_in(t, {"repair"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, words({.id = MessageId::NothingToRepair}) + "\n" + words({.id = MessageId::CheckClean}) + "\n");
    EXPECT_EQ(without_lock_file(inventory(t)), before);
}

TEST_F(HealthCommand, RepairAsksBeforeAddingABaseRecord) {
    // Only a clear yes adds the record, in Russian or English, with spaces and capitals allowed. A
    // no, the end of input and a word such as "yesterday", which merely starts like a yes, all
    // count as a refusal.
    const struct {
        const char* input;
        bool adds;
    } cases[] = {{"нет\n", false}, {"", false}, {"yesterday\n", false}, {"да\n", true}, {" Yes \n", true}};
    const Problem orphan = row_named("package no record names").problems.front();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        TempFolder folder;
        write_healthy_folder(folder);
        row_named("package no record names").damage(folder);
        const std::string base = folder.read("base.lvk");
        const CliRun run = run_in(folder, {"repair"}, {.input = c.input});
        const std::string prompt =
            words({.id = MessageId::AddRecordPrompt, .path = "clients\\key1_4.lvk", .entry = "orphan"});
        // The answer is not echoed; the end of standard input gets its line end.
        const std::string answered = prompt + (*c.input == '\0' ? "\n" : "");
        if (c.adds) {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out, "clients\\key1_4.lvk: в базу добавлена запись 4\n");
            EXPECT_EQ(run.err, answered + words({.id = MessageId::CheckClean}) + "\n");
            // The new base is the old bytes with one record put on the end, so the earlier records
            // keep their numbers and contents.
            EXPECT_EQ(folder.read("base.lvk"), base + base_record(4, 1, "clients\\key1_4.lvk", client_card("orphan")));
        } else {
            // Declining is not an error: the refusal is printed as a line of its own, the problem
            // is listed again as still there, and the status is 1 as for a check that found
            // something.
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out,
                      "clients\\key1_4.lvk: запись в базу не добавлена, вы не согласились\n" + lines_of({orphan}));
            EXPECT_EQ(run.err, answered + words({.id = MessageId::CheckFound, .number = 1}) + "\n");
            EXPECT_EQ(folder.read("base.lvk"), base) << "the declined record not added";
        }
    }
}

TEST_F(HealthCommand, RepairAsksForEachPackageOnItsOwn) {
    write_healthy_folder(t);
    t.write("clients/key1_4.lvk", package_bytes(client_card("first")));
    t.write("clients/key1_5.lvk", package_bytes(client_card("second")));
    // A leftover that needs no consent is moved without a question, and it makes the recovered
    // folder that the stamp is read from.
    t.write("level2.txt.tmp~", "half an order");
    const std::string base = t.read("base.lvk");
    const Inventory before = inventory(t);
    // Two answers for two questions, in the order of the packages: yes for key1_4.lvk, no for
    // key1_5.lvk. One answer taken for both would give a different base or different lines.
    const CliRun run = run_in(t, {"repair"}, {.input = "да\nнет\n"});
    EXPECT_EQ(run.status, 1);
    const std::string stamp = recovered_stamp(t);
    EXPECT_EQ(run.out,
              "level2.txt.tmp~ перенесён в recovered\\" + stamp +
                  "\\level2.txt.tmp~\n"
                  "clients\\key1_4.lvk: в базу добавлена запись 4\n"
                  "clients\\key1_5.lvk: запись в базу не добавлена, вы не согласились\n" +
                  lines_of({{{.id = MessageId::PackageWithoutRecord, .path = "clients\\key1_5.lvk", .entry = "second"},
                             Fix::AddRecord}}));
    // The prompts follow each other without line ends, because input that is not typed at a
    // terminal is not echoed after them.
    EXPECT_EQ(run.err, words({.id = MessageId::AddRecordPrompt, .path = "clients\\key1_4.lvk", .entry = "first"}) +
                           words({.id = MessageId::AddRecordPrompt, .path = "clients\\key1_5.lvk", .entry = "second"}) +
                           words({.id = MessageId::CheckFound, .number = 1}) + "\n");
    EXPECT_EQ(t.read("base.lvk"), base + base_record(4, 1, "clients\\key1_4.lvk", client_card("first")));
    EXPECT_EQ(lost(before, inventory(t)), std::vector<std::string>{});
}

} // namespace
