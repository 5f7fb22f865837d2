// register and order: the same files as the window's buttons write, the window's refusals with its texts and
// status 1, a folder held by a window refused with status 2, and nothing written on any refusal.
#include "records/client_base.h"
#include "records/folder_lock.h"
#include "records/level_file.h"
#include "samples/sample_files.h"
#include "tests/cli/cli_runner.h"
#include "workflow/ordering.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace cli_testing;
using messages::Message;
using messages::MessageId;
using testing_support::TempFolder;

namespace {

// The working folder's files after the window's own steps: the start, then "Создать ключ" and its refresh.
std::map<std::string, std::string> as_the_window_registers(int levels, int level, const records::CardTexts& typed) {
    // The expected files come from the workflow functions themselves, run on a second folder laid
    // the same way, so the test need not spell out any bytes.
    TempFolder twin;
    lay_member_folder(twin, levels);
    workflow::Session session;
    workflow::create_folders(twin.folder());
    workflow::startup_scan(twin.folder(), session);
    // Set after the scan, so that the level given here decides and not what the scan left in the
    // session.
    session.working_level = static_cast<std::int16_t>(level);
    // Were the registration refused here, the comparison would be with a folder in which nothing
    // was registered.
    EXPECT_TRUE(workflow::register_client(twin.folder(), session, typed).succeeded());
    workflow::refresh(twin.folder(), session);
    auto files = twin.snapshot();
    // The lock file is no part of what a registration writes. Erasing a name that is not in the
    // map does nothing, so this holds whether or not the file exists.
    files.erase(records::kLockFileName);
    return files;
}

// For comparing a folder before its first writing command with the same folder after it: the
// command may leave the lock file behind even when it refuses.
std::map<std::string, std::string> without_lock_file(const TempFolder& t) {
    auto files = t.snapshot();
    files.erase(records::kLockFileName);
    return files;
}

TEST(Register, WritesWhatTheButtonWritesAndPrintsThePackage) {
    TempFolder t;
    lay_member_folder(t, 2);
    const CliRun run = run_in(t, {"register", "--name", "  client1 ", "--email1", "c1@example.org", "--icq", "12345",
                                  "--wmid", "Z123", "--other", "line1\nline2"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "clients\\key2_1.lvk\n");
    EXPECT_EQ(run.err, words({.id = MessageId::PackageReady, .path = "clients\\key2_1.lvk"}) + "\n");
    EXPECT_EQ(
        without_lock_file(t),
        as_the_window_registers(
            2, 2, testing_support::texts({"  client1 ", "c1@example.org", "", "12345", "Z123", "line1\r\nline2"})));
}

// As the box keeps it: a name of spaces is not empty, and a name typed with a space at an end never equals a stored
// name, whose spaces are taken off before the comparison.
TEST(Register, KeepsTheNameAsTypedSpacesIncluded) {
    TempFolder t;
    lay_member_folder(t, 1);
    ASSERT_EQ(run_in(t, {"register", "--name", "taken"}).status, 0);
    for (const std::string name : {"   ", " taken  ", "taken "}) {
        SCOPED_TRACE("[" + name + "]");
        const CliRun run = run_in(t, {"register", "--name", name});
        EXPECT_EQ(run.status, 0) << run.err;
    }
    const std::string base = t.read("base.lvk");
    ASSERT_EQ(base.size(), 4u * records::kClientRecord);
    EXPECT_EQ(base.substr(records::kClientRecord + 24, 20), std::string(20, ' '));
    EXPECT_EQ(base.substr(2 * records::kClientRecord + 24, 20), " taken" + std::string(14, ' '));
    EXPECT_EQ(run_in(t, {"register", "--name", "taken"}).status, 1) << "the stored name, trimmed, is still taken";
}

TEST(Register, AtTheLevelAskedForAndRefreshesTheOwnCard) {
    TempFolder t;
    lay_member_folder(t, 3);
    // Level 3 holds another own card than level 1, as after an edit the refresh has not spread yet.
    t.write("keys/key3.lvk", testing_support::level_file_bytes(testing_support::sample_chain("x")));
    // The level asked for wins over the highest held, which is 3 here.
    const CliRun run = run_in(t, {"register", "--name", "c", "--level", "1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "clients\\key1_1.lvk\n");
    // The cards are 152 bytes each, so this is the third one, bytes 304 to 455. Level 3 was laid
    // with another card there; equality shows that the command also ran the refresh and not just
    // the registration at level 1.
    EXPECT_EQ(t.read("keys/key3.lvk").substr(2 * 152, 152), t.read("keys/key1.lvk").substr(2 * 152, 152));
}

// A whole command line and the one message it must be refused with; `what` only labels the case.
struct RefusalCase {
    const char* what;
    std::vector<std::string> args;
    Message message;
};

// Shows the label in place of the raw bytes of the case when a test fails.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.what;
}

class RegisterRefusals : public ::testing::TestWithParam<RefusalCase> {};

// All cases run in a folder with levels 1 and 2 and a client named "taken".
TEST_P(RegisterRefusals, AreTheWindowsWithStatusOneAndWriteNothing) {
    TempFolder t;
    lay_member_folder(t, 2);
    // Gives the two cases of a taken name something to collide with. It also leaves the folder as
    // it is after a writing command, so the snapshots can be compared whole, lock file included.
    ASSERT_EQ(run_in(t, {"register", "--name", "taken"}).status, 0);
    const auto before = t.snapshot();
    const CliRun run = run_in(t, GetParam().args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, words(GetParam().message) + "\n");
    EXPECT_EQ(t.snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegisterRefusals,
    ::testing::Values(
        RefusalCase{"an empty name", {"register", "--name", ""}, {.id = MessageId::EnterName}},
        RefusalCase{"no name before bad characters",
                    {"register", "--name", "", "--email1", "адрес"},
                    {.id = MessageId::EnterName}},
        RefusalCase{"Cyrillic", {"register", "--name", "Иван"}, {.id = MessageId::BadCharacters}},
        RefusalCase{"a character windows-1251 lacks",
                    {"register", "--name", "a\xE2\x82\xAC\xF0\x9F\x98\x80"},
                    {.id = MessageId::BadCharacters}},
        RefusalCase{
            "Cyrillic in Other", {"register", "--name", "new", "--other", "звонить"}, {.id = MessageId::BadCharacters}},
        RefusalCase{"a line break in a name", {"register", "--name", "a\nb"}, {.id = MessageId::BadCharacters}},
        RefusalCase{"a name taken", {"register", "--name", "taken"}, {.id = MessageId::NameTaken}},
        RefusalCase{"a level not held",
                    {"register", "--name", "new", "--level", "3"},
                    {.id = MessageId::LevelNotHeld, .number = 3}}));

TEST(Register, ABaseFullIsRefused) {
    TempFolder t;
    lay_member_folder(t, 1);
    // The base is filled to the last place, so a single further client is one too many; the
    // message gives that limit.
    samples::write_client_base(t.folder(), records::kMaxClients);
    const auto before = t.snapshot();
    const CliRun run = run_in(t, {"register", "--name", "new"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, words({.id = MessageId::BaseFull, .number = records::kMaxClients}) + "\n");
    auto after = t.snapshot();
    // No command had run when the first snapshot was taken, so the lock file would be a difference
    // that means nothing here.
    after.erase(records::kLockFileName);
    EXPECT_EQ(after, before);
}

TEST(Register, NoLevelHeldIsRefused) {
    // The folder is empty: with no level file there is nothing to register from, and the refusal
    // must come before a base is created.
    TempFolder t;
    const CliRun run = run_in(t, {"register", "--name", "new"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, words({.id = MessageId::NoLevelHeld}) + "\n");
    EXPECT_FALSE(t.exists("base.lvk"));
}

TEST(Register, AFileSystemFailureEndsWithTwoNamingTheFile) {
    TempFolder t;
    lay_member_folder(t, 1);
    // A regular file takes the place of the folder, so no package can be created below it. Such a
    // failure ends with 2, where a refusal by the rules ends with 1.
    std::filesystem::remove_all(t.native("clients"));
    t.write("clients", "a file where the packages' folder belongs");
    const CliRun run = run_in(t, {"register", "--name", "new"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.message().find("clients\\key1_1.lvk"), std::string::npos) << run.err;
    // An empty base is accepted, a record in it is not: that would be a client without a package.
    // The file is read only if it exists.
    EXPECT_FALSE(t.exists("base.lvk") && !t.read("base.lvk").empty());
}

// --- A folder held by a window ---------------------------------------------------------------------------------

TEST(FolderLock, WritersRefuseAHeldFolderAndReadersGoOn) {
    TempFolder t;
    lay_member_folder(t, 3);
    t.write("contacts.csv", "Name\r\nnew\r\n");
    ASSERT_EQ(run_in(t, {"register", "--name", "before"}).status, 0);
    const auto lock = records::FolderLock::try_acquire(t.folder(), records::kWindowHolder);
    ASSERT_TRUE(lock.held());
    const auto before = t.snapshot();
    const std::string folder = t.folder().root().string();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"register", "--name", "new"},
                                                 {"order"},
                                                 {"import", t.native("contacts.csv").string()},
                                                 {"restore", t.native("contacts.csv").string(), "--yes"}}) {
        SCOPED_TRACE(args[0]);
        const CliRun run = run_in(t, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, words({.id = MessageId::FolderLocked, .path = folder}) + "\n");
    }
    EXPECT_EQ(t.snapshot(), before);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list"},
                                                 {"balance"},
                                                 {"export", "--format", "json"},
                                                 {"import", t.native("contacts.csv").string(), "--dry-run"}}) {
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(run_in(t, args).status, 0);
    }
}

// Who holds the folder is told: a window, another command by its name, or, when the holder's line is gone with its
// lock file, another program of Ladderwise; the folder stays held all the same.
TEST(FolderLock, TheRefusalSaysWhoHoldsTheFolder) {
    TempFolder t;
    lay_member_folder(t, 1);
    const std::string folder = t.folder().root().string();
    {
        const auto command = records::FolderLock::try_acquire(t.folder(), "import");
        ASSERT_TRUE(command.held());
        const CliRun run = run_in(t, {"register", "--name", "new"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, words({.id = MessageId::FolderBusyWithCommand, .path = folder, .entry = "import"}) + "\n");
    }
    const auto window = records::FolderLock::try_acquire(t.folder(), records::kWindowHolder);
    ASSERT_TRUE(window.held());
    std::filesystem::remove(t.native(records::kLockFileName));
    const CliRun run = run_in(t, {"register", "--name", "new"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, words({.id = MessageId::FolderBusy, .path = folder}) + "\n");
    EXPECT_FALSE(t.exists("clients/key1_1.lvk")) << "no package written past a window's lock";
}

// --- Ordering the next level ------------------------------------------------------------------------------------

class Order : public ::testing::Test {
protected:
    // Levels 1 and 2 held, the third package of level 2 sold unless told otherwise.
    void lay(double order_date = 0.0, int order_count = 0, bool third_sold = true) {
        // The helper lays level 1 only; the file of level 2 is written separately, because the
        // tests need to set its order date and count.
        lay_member_folder(t, 1);
        samples::write_level_file(t.folder(), 2,
                                  {.cards = testing_support::sample_chain("m"),
                                   .records = 9,
                                   .order_date = order_date,
                                   .order_count = order_count});
        // A package counts as sold when its file is there, so leaving these three out is what
        // makes the level not yet eligible.
        if (third_sold) {
            for (int m = 1; m <= 3; ++m) {
                t.write("clients/key2_" + std::to_string(m) + ".lvk", std::string(1064, '\0'));
            }
        }
    }
    TempFolder t;
};

// Standard output carries the file's name alone. The two messages on standard error have a fixed
// order: first that the next level is open, then that the order is written.
TEST_F(Order, WritesTheOrderFileOfTheNextLevelAsTheButtonDoes) {
    lay();
    const CliRun run = run_in(t, {"order"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "level3.txt\n");
    EXPECT_EQ(run.err, words({.id = MessageId::NextLevelOpen}) + "\n" +
                           words({.id = MessageId::OrderWritten, .path = "level3.txt"}) + "\n");
    // With no order made so far, the order goes to the card at index 2 of the chain level 2 was
    // laid with.
    const auto upline = testing_support::sample_chain("m")[2];
    EXPECT_EQ(t.read("level3.txt"), workflow::order_text(upline).bytes());
    const auto level2 = records::LevelFile::open(t.folder(), 2, false);
    // The order is also recorded in the level file: the count goes from 0 to 1 and the date from
    // 0.0 to a present one. The waiting time and the end of the uplines are judged by these two
    // values.
    EXPECT_EQ(level2.order_count(), 1);
    EXPECT_GT(level2.order_date(), 45000.0) << "stamped with today";
}

TEST_F(Order, RefusesWhatTheWindowRefuses) {
    // Each case spoils one condition and leaves the others met, so that its own message is the one
    // to come. The date 1e7 lies far beyond any present day number, so the wait is not over
    // whenever the test runs; 1.0 is long past, so there the count of 3 decides.
    const struct {
        const char* what;
        double date;
        int count;
        bool third_sold;
        std::vector<std::string> args;
        Message message;
    } cases[] = {
        {"the third package not sold", 0.0, 0, false, {"order"}, {.id = MessageId::NotYetEligible, .number = 3}},
        {"ordered days ago", 1e7, 1, true, {"order"}, {.id = MessageId::WaitBetweenOrders, .number = 5}},
        {"every upline handed out", 1.0, 3, true, {"order"}, {.id = MessageId::NothingLeftToOrder}},
        {"a level not held", 0.0, 0, true, {"order", "--level", "5"}, {.id = MessageId::LevelNotHeld, .number = 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's folder serves all the cases, so it is emptied and made again; otherwise
        // packages from one case would count as sales in the next.
        std::filesystem::remove_all(t.folder().root());
        std::filesystem::create_directories(t.folder().root());
        lay(c.date, c.count, c.third_sold);
        // The first command in a new folder may add the lock file, so it is left out on both
        // sides.
        const auto before = without_lock_file(t);
        const CliRun run = run_in(t, c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // Only the end is compared, because another message may come before the refusal.
        EXPECT_TRUE(run.err.ends_with(words(c.message) + "\n")) << run.err;
        EXPECT_EQ(without_lock_file(t), before);
    }
}

TEST_F(Order, FromALevelWhoseNextIsHeldOrAtTheTop) {
    lay();
    // The three packages of level 1 are sold too, so the sole reason left to refuse is that level
    // 2 is already held.
    for (int m = 1; m <= 3; ++m) {
        t.write("clients/key1_" + std::to_string(m) + ".lvk", std::string(1064, '\0'));
    }
    const CliRun below = run_in(t, {"order", "--level", "1"});
    EXPECT_EQ(below.status, 1);
    EXPECT_EQ(below.err, words({.id = MessageId::LevelAlreadyHeld}) + "\n");
    // Without --level the highest held level is taken, now 7, even though 3 to 6 are missing. It
    // has no packages, yet the answer is that the top is reached and not that sales are lacking.
    samples::write_level_file(t.folder(), 7, {.cards = testing_support::sample_chain("m")});
    const CliRun top = run_in(t, {"order"});
    EXPECT_EQ(top.status, 1);
    EXPECT_EQ(top.err, words({.id = MessageId::TopLevelHeld}) + "\n");
    // Neither the refusal at level 1 nor the one at the top may leave an order behind.
    EXPECT_FALSE(t.exists("level3.txt"));
    EXPECT_FALSE(t.exists("level2.txt"));
}

} // namespace

// A registration killed after its package but before its base record: the next writing command first finishes or
// undoes it, as the window does at its start, so that the half-done package neither takes a number nor counts as
// a sale without its record; a finished one is told once.
TEST(Register, FirstRecoversARegistrationThatAnEndedRunLeftHalfDone) {
    int finished = 0;
    int undone = 0;
    // Each pass lets the registration get one call further before it is killed. The loop normally
    // ends at the break; the limit only keeps it from running on if that never comes.
    for (int call = 1; call < 64; ++call) {
        SCOPED_TRACE(call);
        TempFolder t;
        lay_member_folder(t, 1);
        workflow::create_folders(t.folder());
        workflow::Session session;
        // The folder and session are prepared before the fork, so the kill is counted over the
        // calls of the registration alone.
        workflow::startup_scan(t.folder(), session);
        const pid_t child = ::fork();
        // The killing is set up in the child only, so the test itself is not touched. The child
        // leaves by _exit, which runs no destructors; a normal return would go on with the test in
        // two processes and remove the folder the parent still needs.
        if (child == 0) {
            const records::fault::Killing kill(call);
            workflow::register_client(t.folder(), session, testing_support::texts({"first"}));
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != records::fault::kKilledStatus) {
            break; // the registration ran to its end: every kill point has been tried
        }
        // Keeps only the passes that stopped in between: the package is there, and the base is
        // missing or empty. Earlier and later kills leave nothing for this test to recover.
        if (!t.exists("clients/key1_1.lvk") || (t.exists("base.lvk") && !t.read("base.lvk").empty())) {
            continue; // not a kill between the package and its record
        }
        // An ordinary registration of another client is what sets off the recovery; nothing is
        // called for it separately.
        const CliRun run = run_in(t, {"register", "--name", "second"});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string base = t.read("base.lvk");
        std::vector<std::string> names;
        // The base is a row of records of equal size. The condition admits only whole ones, so the
        // view never reads past the end of the string.
        for (std::size_t at = 0; at + records::kClientRecord <= base.size(); at += records::kClientRecord) {
            names.emplace_back(records::trim_spaces(records::ClientRecordView(base.data() + at).stored_name()));
        }
        // Two records mean the first registration was completed: it keeps number 1, the new client
        // gets 2, and the message about the finished one comes before that of the new package.
        if (names.size() == 2) {
            ++finished;
            EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
            EXPECT_EQ(run.out, "clients\\key1_2.lvk\n");
            EXPECT_EQ(run.err, words({.id = MessageId::RegistrationFinished, .path = "clients\\key1_1.lvk"}) + "\n" +
                                   words({.id = MessageId::PackageReady, .path = "clients\\key1_2.lvk"}) + "\n");
        } else {
            // Undone, the first client leaves neither record nor package, so number 1 is free
            // again and goes to the second.
            ++undone;
            EXPECT_EQ(names, (std::vector<std::string>{"second"}));
            EXPECT_EQ(run.out, "clients\\key1_1.lvk\n");
            EXPECT_FALSE(t.exists("clients/key1_2.lvk"));
        }
        // Whichever way it went, no file with this mark in its name may remain in the folder.
        for (const auto& [name, bytes] : t.snapshot()) {
            EXPECT_EQ(name.find("~ladderwise-"), std::string::npos) << name;
        }
    }
    // Both counts must be above zero; otherwise every pass might have been skipped and the test
    // would succeed without having seen a recovery.
    EXPECT_GT(finished, 0) << "no kill point left a registration to finish";
    EXPECT_GT(undone, 0) << "no kill point left a registration to undo";
}

// Only names that start with "~ladderwise-" are the program's: a member's files named like temporary files, in
// every folder, are neither removed nor put in place by a command's start, and a package set aside under such a
// name never comes back as a sale.
TEST(Register, LeavesTheMembersFilesOfTemporaryNamesAlone) {
    TempFolder t;
    lay_member_folder(t, 2);
    const std::map<std::string, std::string> members = {{"level2.txt.tmp~", "the member's"},
                                                        {"base.lvk.old~", "the member's"},
                                                        {"keys/key1.lvk.new~", "the member's"},
                                                        {"clients/key2_9.lvk.old~", std::string(1064, 'p')}};
    for (const auto& [path, bytes] : members) {
        t.write(path, bytes);
    }
    const CliRun run = run_in(t, {"register", "--name", "c1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "clients\\key2_1.lvk\n");
    for (const auto& [path, bytes] : members) {
        EXPECT_EQ(t.read(path), bytes) << path;
    }
    EXPECT_FALSE(t.exists("clients/key2_9.lvk"));
    const CliRun balance = run_in(t, {"balance", "--format", "json"});
    EXPECT_NE(balance.out.find("{\"level\":2,\"buy\":20,\"sell\":20}"), std::string::npos)
        << "one sale at level 2, not two: " << balance.out;
}
