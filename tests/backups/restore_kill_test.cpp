// A restore ended by a kill at each of its file-system calls in turn, then the next start's recovery in another
// process: the folder's program files are those of before the restore or those of the archive, never a mixture,
// the files that are not the program's are untouched, and nothing of the program's own is left.
#include "backups/backup.h"
#include "backups/restore.h"
#include "records/intent.h"
#include "tests/backups/sample_folder.h"
#include "tests/support/child_process.h"
#include "workflow/recovery.h"

#include <functional>
#include <gtest/gtest.h>
#include <iostream>

using namespace backups;
using namespace testing_support;

namespace {

// Reads the bytes from disk and takes only the names from foreign_files(), so a file that was
// changed or lost makes the result differ from foreign_files().
Files foreign_of(const TempFolder& folder) {
    Files found;
    const Files foreign = foreign_files();
    for (const auto& [path, bytes] : folder.snapshot()) {
        if (foreign.count(path)) {
            found[path] = bytes;
        }
    }
    return found;
}

} // namespace

TEST(RestoreKills, AKillAnywhereLeavesTheFolderBeforeOrAfterOnceRecovered) {
    TempFolder other, place;
    lay_down(other, state_b());
    const BackupResult made = make_backup(other.folder(), place.native("in"), kNow - 1);
    ASSERT_TRUE(made.ok());
    int calls = 0;
    {
        TempFolder work;
        lay_down(work, state_a());
        const records::fault::Armed counting(0, 0);
        ASSERT_TRUE(restore_backup(work.folder(), made.archive, place.native("safety"), kNow).ok());
        calls = records::fault::calls();
    }
    int as_before = 0, as_after = 0, wrong = 0;
    for (int k = 1; k <= calls; ++k) {
        TempFolder work, safety;
        lay_down(work, state_a());
        lay_down(work, foreign_files());
        const int ended = testing_support::status_in_child([&] {
            const records::fault::Killing killing(k);
            restore_backup(work.folder(), made.archive, safety.native("safety"), kNow);
        });
        ASSERT_EQ(ended, records::fault::kKilledStatus) << "call " << k;
        ASSERT_EQ(testing_support::status_in_child(
                      [&] { ::_exit(workflow::recover_folder(work.folder()).failure.message ? 1 : 0); }),
                  0);
        const Files now = program_files(work);
        const bool before = now == state_a(), after = now == state_b();
        as_before += before ? 1 : 0;
        as_after += after ? 1 : 0;
        bool clean = before || after;
        EXPECT_TRUE(before || after) << "killed at call " << k << ": a mixture of two states";
        EXPECT_EQ(foreign_of(work), foreign_files()) << "killed at call " << k;
        for (const auto& [path, bytes] : work.snapshot()) {
            const std::string name = std::filesystem::path(path).filename().string();
            if (records::own_name(name) || name.back() == '~') {
                ADD_FAILURE() << "killed at call " << k << ": left " << path;
                clean = false;
            }
        }
        wrong += clean ? 0 : 1;
    }
    std::cout << "[ kills    ] restore: " << calls << " kill points covered, " << as_before << " as before, "
              << as_after << " as after, inconsistent folders: " << wrong << "\n";
    EXPECT_GT(as_after, 0);
}
