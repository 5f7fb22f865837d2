// Every writing operation, with each of its file-system calls made to fail in turn: the member is told, and every
// file is as before; or the operation succeeded and everything was done.
#include "catalogue/catalogue.h"
#include "records/client_base.h"
#include "records/intent.h"
#include "records/level_file.h"
#include "tests/support/temp_folder.h"
#include "workflow/ordering.h"
#include "workflow/own_contacts.h"
#include "workflow/recovery.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <system_error>

using namespace records;
using namespace testing_support;
using namespace workflow;
using messages::Outcome;

namespace {

// A fixed day, so that the counting run and each failing run order with the same input.
const double kToday = 46378;

// One operation of the table. prepare runs with no fault armed; only the calls made inside run are
// counted and made to fail.
struct Row {
    const char* operation;
    std::function<void(TempFolder&, Session&)> prepare;
    std::function<Outcome(TempFolder&, Session&)> run;
    bool per_file_outcome = false; // the refresh: each level file's record 3 is old or new on its own
    // An order whose file is in place when the sync that makes it last fails: told as a failure, its intent record
    // left, so that the next start finishes what a power cut might take back.
    bool finished_at_start = false;
};

// Each level file comes from a chain of its own, so their cards differ and a refresh has files to
// rewrite.
void member_with_levels(TempFolder& t, Session& s, std::initializer_list<int> levels) {
    for (int n : levels) {
        t.write("keys/key" + std::to_string(n) + ".lvk", level_file_bytes(sample_chain(std::to_string(n)), 9));
    }
    t.make_dirs("clients");
    startup_scan(t.folder(), s);
}

void registered_clients(TempFolder& t, Session& s) {
    member_with_levels(t, s, {1, 2});
    s.working_level = 1;
    for (const char* name : {"c1", "c2"}) {
        // The assertion leaves only this function when it fails, not the test that called it.
        ASSERT_TRUE(register_client(t.folder(), s, texts({name})).succeeded());
    }
}

// The two flags at the end of a row are per_file_outcome and then finished_at_start, so "false,
// true" marks an order.
const Row kRows[] = {
    {"start-up folders", [](TempFolder&, Session&) {},
     [](TempFolder& t, Session&) { return create_folders(t.folder()); }},
    {"refresh",
     [](TempFolder& t, Session& s) {
         member_with_levels(t, s, {1, 2, 3});
     },
     [](TempFolder& t, Session& s) { return refresh(t.folder(), s).failure; }, true},
    {"registration", registered_clients,
     [](TempFolder& t, Session& s) {
         return register_client(t.folder(), s, texts({"c3", "c3@example.org"}));
     }},
    {"refresh after registration",
     [](TempFolder& t, Session& s) {
         // With clients registered first, the folder also holds a base and packages, and the
         // comparison covers them while level files are being rewritten.
         registered_clients(t, s);
         t.write("keys/key2.lvk", level_file_bytes(sample_chain("other"), 9)); // differs from the master copy
     },
     [](TempFolder& t, Session& s) { return refresh(t.folder(), s).failure; }, true},
    {"order, first", [](TempFolder& t, Session& s) { member_with_levels(t, s, {1}); },
     [](TempFolder& t, Session&) { return order_next_level(t.folder(), 1, kToday); }, false, true},
    {"order, replacing an old order file",
     [](TempFolder& t, Session& s) {
         member_with_levels(t, s, {1});
         // The content need not be a real order: snapshots are compared byte by byte, so a failed
         // run that changes nothing must leave exactly this text.
         t.write("level2.txt", "an old order");
     },
     [](TempFolder& t, Session&) { return order_next_level(t.folder(), 1, kToday); }, false, true},
    {"own contacts",
     [](TempFolder& t, Session& s) {
         member_with_levels(t, s, {1, 2, 4});
     },
     [](TempFolder& t, Session& s) {
         return save_own_contacts(t.folder(), s, texts({"new", "new@example.org", "", "", "", "x"}));
     }},
};

// GoogleTest finds this function by the type of its argument. Without it, a failing test would
// print the row as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.operation;
}

// Files left behind after the point of no return may only be leftovers of our own (named "~ladderwise-..."), and
// the next start's recovery removes them.
void expect_complete(const TempFolder& t, const std::map<std::string, std::string>& done, const std::string& where) {
    const auto got = t.snapshot();
    for (const auto& [path, bytes] : done) {
        auto it = got.find(path);
        // This has to be an assertion that returns, because the next line dereferences the
        // iterator.
        ASSERT_NE(it, got.end()) << where << ": missing " << path;
        EXPECT_EQ(it->second, bytes) << where << ": " << path;
    }
    for (const auto& [path, bytes] : got) {
        // Extra files are tolerated here only under the program's own names; anything else is a
        // file the operation should not have made.
        if (!done.count(path)) {
            EXPECT_TRUE(own_name(std::filesystem::path(path).filename().string())) << where << ": unexpected " << path;
        }
    }
    // The recovery changes the folder, so it runs only after the first comparison. Afterwards the
    // snapshot must equal done exactly, which shows that it removed the leftovers and nothing
    // else.
    const auto recovered = recover_folder(t.folder());
    EXPECT_EQ(recovered.failure.kind, Outcome::Kind::Nothing) << where;
    EXPECT_EQ(t.snapshot(), done) << where << ": after the recovery";
}

// Refresh: every file other than the level files as before; each level file's record 3 the old or the new card.
void expect_each_old_or_new(const std::map<std::string, std::string>& before,
                            const std::map<std::string, std::string>& done,
                            const std::map<std::string, std::string>& got, const std::string& where) {
    ASSERT_EQ(got.size(), before.size()) << where;
    for (const auto& [path, bytes] : got) {
        // An unknown path makes at() throw, so together with the equal sizes this also proves that
        // the file names are unchanged.
        EXPECT_TRUE(bytes == before.at(path) || bytes == done.at(path)) << where << ": " << path;
    }
}

} // namespace

class FailureTable : public ::testing::TestWithParam<Row> {};

// The first run counts the operation's file-system calls without failing any. Then, for each k
// from 1 to that count, a fresh folder is prepared and run again with call k failing. This needs
// prepare and run to make the same calls each time.
TEST_P(FailureTable, EachFailingCallIsReportedAndLeavesFilesWhole) {
    const Row& row = GetParam();
    std::map<std::string, std::string> done;
    int calls = 0;
    {
        TempFolder t;
        Session s;
        row.prepare(t, s);
        // Calls are numbered from 1, so arming call 0 fails none of them and only counts.
        const fault::Armed counting(0, 0);
        const auto outcome = row.run(t, s);
        calls = fault::calls();
        ASSERT_NE(outcome.kind, Outcome::Kind::Failed) << outcome.message->path;
        done = t.snapshot();
    }
    // With no calls counted the loop would not run at all and the test would pass without testing
    // anything.
    ASSERT_GT(calls, 0);
    int reported = 0;
    for (int k = 1; k <= calls; ++k) {
        const std::string where = std::string(row.operation) + ", call " + std::to_string(k);
        TempFolder t;
        Session s;
        row.prepare(t, s);
        // Taken after the preparation and before the fault is armed, so it is the exact state that
        // a failed run must leave.
        const auto before = t.snapshot();
        const auto card_before = s.own_card;
        // The lambda limits the fault to run itself, so the snapshot and the recovery that follow
        // work on an undisturbed file system.
        const auto outcome = [&] {
            const fault::Armed armed(k, EIO);
            return row.run(t, s);
        }();
        const auto after = t.snapshot();
        if (outcome.kind == Outcome::Kind::Failed) {
            ++reported;
            ASSERT_TRUE(outcome.message) << where;
            const auto text = catalogue::text(*outcome.message, catalogue::Language::Russian);
            // The text must begin with these words, Russian for "Failed to"; rfind from position 0
            // looks nowhere else.
            EXPECT_EQ(text.rfind("Не удалось ", 0), 0u) << where << ": " << text;
            EXPECT_FALSE(outcome.message->path.empty()) << where;
            // The reason must be the system's text for EIO, which ties the message to the injected
            // failure and not to some other error.
            EXPECT_EQ(outcome.message->reason, std::system_category().message(EIO)) << where;
            if (row.per_file_outcome) {
                expect_each_old_or_new(before, done, after, where);
            } else if (row.finished_at_start && after != before) {
                // A reported failure may leave changes only when the order is in place and the
                // sync of its folder failed.
                EXPECT_EQ(outcome.message->id, messages::MessageId::CannotSyncFolder) << where;
                const auto told = workflow::recover_folder(t.folder()).told;
                ASSERT_EQ(told.size(), 1u) << where;
                EXPECT_EQ(told.front().id, messages::MessageId::OrderFinished) << where;
                // This runs the recovery a second time, which also shows that a finished order
                // leaves nothing more to do.
                expect_complete(t, done, where);
            } else {
                EXPECT_EQ(after, before) << where;
                // The session must not run ahead of the files: a failed save of own contacts keeps
                // the old card in memory too.
                EXPECT_EQ(s.own_card, card_before) << where;
            }
        } else {
            // The operation did not report a failure although one call failed, so all its work
            // must be there, leftovers aside.
            expect_complete(t, done, where);
        }
    }
    std::cout << "[ failures ] " << row.operation << ": " << calls << " failure points, " << reported << " reported, "
              << calls - reported << " after the point of no return\n";
}

INSTANTIATE_TEST_SUITE_P(WritingOperations, FailureTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Test names allow no spaces or punctuation, so "own contacts"
                             // becomes "own_contacts".
                             std::string name;
                             for (const char* c = info.param.operation; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });
