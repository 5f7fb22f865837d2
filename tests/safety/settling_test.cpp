// What comes after an interrupted restore, interrupted in turn: the recovery killed at each of its calls, a
// recovery that fails, an intent record that is not the program's or is damaged, the program's own backups taken
// back by its restore, and a lock file that is not a file.
#include "backups/backup.h"
#include "backups/restore.h"
#include "records/folder_lock.h"
#include "records/intent.h"
#include "tests/safety/interrupted.h"
#include "tests/support/child_process.h"
#include "tests/workflow/crash_support.h"
#include "workflow/opening.h"
#include "workflow/registration.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <iostream>

using namespace interrupted;

namespace {

constexpr double kNow = 46378.5;

const Operation& restore_operation() {
    return tool_operations().back();
}

workflow::OpeningPlan repair_plan() {
    workflow::OpeningPlan plan;
    plan.holder = "repair";
    return plan;
}

int opening_calls(const TempFolder& t, const workflow::OpeningPlan& plan) {
    const records::fault::Armed counting(0, 0);
    workflow::open_working_folder(t.folder(), plan);
    return records::fault::calls();
}

} // namespace

// A restore killed at each of its calls, then the next start's recovery killed at each of its own calls in turn,
// then one more start: the folder must be as before or as after the restore, whole.
TEST(RecoveryKilledInTurn, LeavesTheRestoreAsBeforeOrAsAfter) {
    const Operation& restore = restore_operation();
    const Trial trial = measure(restore);
    int trials = 0, wrong_count = 0;
    for (int k = 1; k <= trial.calls; ++k) {
        int calls = 0;
        {
            TempFolder t;
            if (!kill_at(restore, k, t) || !holds_intent(t)) {
                continue; // nothing left to settle: the table of kills covers it
            }
            calls = opening_calls(t, repair_plan());
        }
        for (int j = 1; j <= calls; ++j) {
            TempFolder t;
            ASSERT_TRUE(kill_at(restore, k, t));
            testing_support::status_in_child([&] {
                const records::fault::Killing killing(j);
                workflow::open_working_folder(t.folder(), repair_plan());
            });
            crash_testing::start_up(t.folder()); // the next start, whole
            ++trials;
            const auto wrong = inconsistencies(t, trial);
            if (!wrong.empty() && ++wrong_count <= 3) {
                for (const auto& w : wrong) {
                    ADD_FAILURE() << "restore killed at call " << k << ", its recovery at call " << j << ": " << w;
                }
            }
        }
    }
    std::cout << "[ settle   ] restore, then its recovery killed in turn: " << trials
              << " trials, inconsistent folders: " << wrong_count << "\n";
    EXPECT_EQ(wrong_count, 0);
}

// A restore killed once its record is written; the window's start then fails once in the recovery (EIO). Whatever
// it had written then would be undone or overwritten by the next start's settling, so the window does not go on:
// it tells why and writes nothing; and a later start settles the restore.
TEST(AFailedRecovery, StopsTheWindowsStartAndTheNextStartSettlesIt) {
    const Operation& restore = restore_operation();
    const Trial trial = measure(restore);
    const int k = kill_leaving_intent(restore, trial, Which::First);
    ASSERT_GT(k, 0);
    int recovery = 0;
    {
        TempFolder t;
        ASSERT_TRUE(kill_at(restore, k, t));
        recovery = opening_calls(t, workflow::window_plan());
    }
    int stopped = 0;
    for (int j = 1; j <= recovery; ++j) {
        TempFolder t;
        ASSERT_TRUE(kill_at(restore, k, t));
        workflow::OpenedFolder opened;
        {
            const records::fault::Armed failing(j, EIO);
            opened = workflow::open_working_folder(t.folder(), workflow::window_plan());
        }
        if (holds_intent(t)) {
            ASSERT_FALSE(opened.go()) << "the recovery failing at call " << j << " left the restore unsettled";
            EXPECT_EQ(opened.stop->message->id, messages::MessageId::UnsettledOperation);
            ASSERT_EQ(opened.stop->message->details.size(), 1u);
            EXPECT_EQ(opened.stop->message->details.front().reason, std::system_category().message(EIO));
            ++stopped;
        }
        opened.lock.reset();
        crash_testing::start_up(t.folder());
        const auto wrong = inconsistencies(t, trial);
        for (const auto& w : wrong) {
            ADD_FAILURE() << "the recovery failing at call " << j << ", then a start: " << w;
        }
    }
    std::cout << "[ settle   ] restore killed at call " << k << ", its recovery failing at each of " << recovery
              << " calls: " << stopped << " starts stopped over an unsettled restore\n";
    EXPECT_GT(stopped, 0);
}

// An intent record that no run of the program wrote (a restore's, listing old files and no new one), dropped
// into a sound folder: the next opening does not act on it.
TEST(ForeignIntent, DeletesNothingOfTheMembers) {
    TempFolder t;
    workflow::Session s;
    restore_operation().prepare(t, s);
    const auto before = crash_testing::files_of(t);
    records::Intent forged;
    forged.fields[records::kOperationField] = records::kRestoreOperation;
    forged.fields["files"] = "old ~ladderwise-a.old base.lvk\n"
                             "old ~ladderwise-b.old keys\\key1.lvk\n"
                             "old ~ladderwise-c.old keys\\key2.lvk\n"
                             "old ~ladderwise-d.old clients\\key1_1.lvk\n";
    t.write("~ladderwise-0000000000000000.intent", records::encode_intent(forged));
    const auto opened = workflow::open_working_folder(t.folder(), repair_plan());
    EXPECT_TRUE(opened.go());
    const auto after = crash_testing::files_of(t);
    for (const auto& [path, bytes] : before) {
        EXPECT_TRUE(after.count(path)) << path << " was deleted by an intent record the program never wrote";
    }
}

// A restore's record damaged after the restore had set the old files aside: it is not acted on, and the old files
// set aside are kept in recovered, never removed with the program's other leftovers.
TEST(DamagedIntent, KeepsTheOldFilesSetAside) {
    const Operation& restore = restore_operation();
    const Trial trial = measure(restore);
    int checked = 0;
    for (int k = 1; k <= trial.calls; ++k) {
        TempFolder t;
        if (!kill_at(restore, k, t) || !holds_intent(t)) {
            continue;
        }
        std::string aside_bytes;
        for (const auto& [path, bytes] : t.snapshot()) {
            if (path.ends_with(".old")) {
                aside_bytes += bytes;
            }
            if (path.find(records::kIntentSuffix) != std::string::npos && bytes.size() > 100) {
                std::string damaged = bytes;
                damaged[30] ^= 0x20;
                t.write(path, damaged);
            }
        }
        if (aside_bytes.empty()) {
            continue;
        }
        ++checked;
        const auto opened = workflow::open_working_folder(t.folder(), repair_plan());
        EXPECT_TRUE(opened.go());
        std::string kept;
        for (const auto& [path, bytes] : t.snapshot()) {
            if (path.starts_with("recovered/") && bytes != "<dir>") {
                kept += bytes;
            }
        }
        EXPECT_EQ(kept.size(), aside_bytes.size()) << "killed at call " << k;
    }
    EXPECT_GT(checked, 0);
}

// A folder whose base names a package that is not there, which the check calls sound: the backup the program
// makes of it, read back and checked, must be one its own restore takes back.
TEST(BackupOfASoundFolder, IsRestorable) {
    TempFolder t, place;
    workflow::Session s;
    restore_operation().prepare(t, s);
    std::filesystem::remove(t.native("clients/key1_2.lvk"));
    const auto made = backups::make_backup_file(t.folder(), place.native("b.zip"));
    ASSERT_TRUE(made.ok());
    const auto plan = backups::plan_restore(t.folder(), made.archive, place.native("safety"));
    EXPECT_TRUE(plan.ok()) << "the program's own backup is refused by its restore";
    // What the check will find is told with the question instead.
    const auto found = std::find_if(plan.changes.begin(), plan.changes.end(), [](const messages::Message& m) {
        return m.id == messages::MessageId::RestoreWillFind;
    });
    ASSERT_NE(found, plan.changes.end());
    ASSERT_EQ(found->details.size(), 1u);
    EXPECT_EQ(found->details.front().id, messages::MessageId::RecordWithoutPackage);
}

// ladderwise.lock that is a folder: the folder itself can still be locked, so two windows must not both work in it.
TEST(LockFileNotAFile, StillKeepsASecondWindowOut) {
    TempFolder t;
    t.make_dirs("ladderwise.lock");
    workflow::OpeningPlan plan = workflow::window_plan();
    const auto first = workflow::lock_working_folder(t.folder(), plan);
    const auto second = workflow::lock_working_folder(t.folder(), plan);
    EXPECT_TRUE(first.go());
    EXPECT_FALSE(second.go()) << "a second window works in the folder while the first one runs";
}
