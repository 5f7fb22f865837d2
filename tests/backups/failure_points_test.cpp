// Backups and restores with each of their file-system calls made to fail in turn: a failing restore leaves the
// folder byte for byte as it was, a failing backup leaves no archive; or the call came after the work was done.
#include "backups/backup.h"
#include "backups/restore.h"
#include "tests/backups/sample_folder.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <iostream>
#include <system_error>

using namespace backups;
using namespace testing_support;

namespace {

// Regular files below a folder (folders made on the way may stay).
std::vector<std::string> files_below(const TempFolder& folder) {
    std::vector<std::string> files;
    for (const auto& [path, bytes] : folder.snapshot()) {
        if (bytes != "<dir>") {
            files.push_back(path);
        }
    }
    return files;
}

// A folder in state A (without a clients folder, so that the restore makes one) and an archive of state B.
struct RestoreSetting {
    TempFolder work, place;
    std::filesystem::path archive;

    RestoreSetting() {
        Files a = state_a();
        for (auto it = a.begin(); it != a.end();) {
            it = it->first.rfind("clients/", 0) == 0 ? a.erase(it) : std::next(it);
        }
        lay_down(work, a);
        lay_down(work, foreign_files());
        TempFolder other;
        lay_down(other, state_b());
        const BackupResult made = make_backup(other.folder(), place.native("in"), kNow - 1);
        EXPECT_TRUE(made.ok());
        archive = made.archive;
    }
};

} // namespace

TEST(FailurePoints, ARestoreThatFailsAnywhereLeavesTheFolderAsItWas) {
    int calls = 0;
    {
        RestoreSetting s;
        const records::fault::Armed armed(0, 0);
        const RestoreResult done = restore_backup(s.work.folder(), s.archive, s.place.native("safety"), kNow);
        calls = records::fault::calls();
        ASSERT_TRUE(done.ok());
        ASSERT_EQ(program_files(s.work), state_b());
    }
    int reported = 0;
    for (int k = 1; k <= calls; ++k) {
        const std::string where = "call " + std::to_string(k);
        RestoreSetting s;
        const auto before = s.work.snapshot();
        const records::fault::Armed armed(k, EIO);
        const RestoreResult result = restore_backup(s.work.folder(), s.archive, s.place.native("safety"), kNow);
        if (!result.ok()) {
            ++reported;
            EXPECT_EQ(result.error->kind, ErrorKind::FileSystem) << where;
            EXPECT_EQ(result.error->reason, std::system_category().message(EIO)) << where;
            EXPECT_FALSE(result.error->path.empty()) << where;
            EXPECT_EQ(s.work.snapshot(), before) << where << ": " << result.error->path;
            for (const auto& path : leftovers(s.place)) {
                ADD_FAILURE() << where << ": left " << path;
            }
        } else {
            // Only the removal of an old file set aside can fail after the new files are in place.
            EXPECT_EQ(program_files(s.work), state_b()) << where;
            for (const auto& path : leftovers(s.work)) {
                EXPECT_EQ(path.substr(path.size() - 5), ".old~") << where;
            }
        }
    }
    std::cout << "[ failures ] restore: " << calls << " failure points, " << reported << " reported, "
              << calls - reported << " after the point of no return\n";
    EXPECT_GT(reported, 0);
}

TEST(FailurePoints, ABackupThatFailsAnywhereLeavesNoArchive) {
    const auto set_up = [](TempFolder& work) {
        lay_down(work, state_a());
        lay_down(work, foreign_files());
    };
    int calls = 0;
    {
        TempFolder work, place;
        set_up(work);
        const records::fault::Armed armed(0, 0);
        ASSERT_TRUE(make_backup(work.folder(), place.native("a/b"), kNow).ok());
        calls = records::fault::calls();
    }
    for (int k = 1; k <= calls; ++k) {
        const std::string where = "call " + std::to_string(k);
        TempFolder work, place;
        set_up(work);
        const auto before = work.snapshot();
        const records::fault::Armed armed(k, EIO);
        const BackupResult result = make_backup(work.folder(), place.native("a/b"), kNow);
        ASSERT_FALSE(result.ok()) << where; // the last call is the last check of the archive
        EXPECT_EQ(result.error->kind, ErrorKind::FileSystem) << where;
        EXPECT_EQ(result.error->reason, std::system_category().message(EIO)) << where;
        EXPECT_TRUE(result.archive.empty()) << where;
        EXPECT_EQ(files_below(place), std::vector<std::string>{}) << where;
        EXPECT_EQ(work.snapshot(), before) << where;
    }
    std::cout << "[ failures ] backup: " << calls << " failure points, all reported\n";
}
