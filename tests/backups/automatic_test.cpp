// The automatic backup over days: one a day, old ones removed by the retention rule, nothing else touched.
#include "backups/automatic.h"
#include "backups/backup.h"
#include "backups/policy.h"
#include "tests/backups/sample_folder.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace backups;
using namespace testing_support;

namespace {

// The folder to back up and the place of the archives are separate temporary folders. The backups
// folder itself is not made here, which lets a test check that nothing created it.
class AutomaticBackups : public ::testing::Test {
protected:
    TempFolder work, place;
    std::filesystem::path folder() const { return place.native("backups"); }
    // The expected name depends on both the folder's id and the moment. Moments count in days: now
    // + 1 is the same time tomorrow.
    std::string name_at(double now) const { return backup_file_name(folder_id(work.folder()), backup_time(now)); }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            found.push_back(entry.path().filename().string());
        }
        // A directory iterator promises no order, so the names are sorted to be comparable with a
        // list.
        std::sort(found.begin(), found.end());
        return found;
    }
};

} // namespace

TEST_F(AutomaticBackups, AtMostOneADay) {
    lay_down(work, state_a());
    const AutomaticResult morning = automatic_backup(work.folder(), folder(), kNow);
    ASSERT_TRUE(morning.ok()) << morning.error->reason;
    EXPECT_TRUE(morning.made);
    EXPECT_EQ(morning.archive, folder() / name_at(kNow));

    // The folder changes between the two calls, so the second one is skipped because of the day
    // and not because there is nothing new to save.
    work.write("base.lvk", std::string(176 * 5, 'z'));
    // Half a day later still counts as the same day. Skipping is a normal result: ok() holds and
    // only made tells that no archive was written.
    const AutomaticResult evening = automatic_backup(work.folder(), folder(), kNow + 0.5);
    EXPECT_TRUE(evening.ok());
    EXPECT_FALSE(evening.made);

    const AutomaticResult next_day = automatic_backup(work.folder(), folder(), kNow + 1);
    ASSERT_TRUE(next_day.ok());
    EXPECT_TRUE(next_day.made);
    EXPECT_EQ(names(), (std::vector<std::string>{name_at(kNow), name_at(kNow + 1)}));
    // The archive of the next day has the changed base, not the morning's bytes. This relies on
    // base.lvk being the first entry of the archive.
    EXPECT_EQ(read_backup_archive(next_day.archive).files.front().bytes, std::string(176 * 5, 'z'));
}

TEST_F(AutomaticBackups, OldArchivesGoAndOtherFilesStay) {
    lay_down(work, state_a());
    // Ten earlier days of this folder's archives, another folder's archive and a file of the member.
    std::vector<std::string> old;
    // Counts down, so old[0] is ten days back (02-20) and old[9] is yesterday (02-29). The indices
    // expected below depend on this order.
    for (int day = 10; day >= 1; --day) {
        old.push_back(name_at(kNow - day));
        // These bytes are no ZIP and the files have just been written, so neither content nor
        // modification time can tell their age: the rule has only the name to go by.
        place.write("backups/" + old.back(), "an old archive");
    }
    // Dated 2020 and thus older than all the others, yet it has to stay, because the id in its
    // name is not that of this folder.
    const std::string other = "ladderwise-00000000-2020-01-01-000000.zip";
    place.write("backups/" + other, "another folder's");
    place.write("backups/notes.txt", "the member's");

    const AutomaticResult result = automatic_backup(work.folder(), folder(), kNow);
    ASSERT_TRUE(result.ok()) << result.error->reason;
    ASSERT_TRUE(result.made);
    // 2024-03-01 is a Friday: it and the six days before are daily (02-24 to 03-01); the four older ones lie in
    // the week of Monday 02-19, whose newest, 02-25, is kept already.
    EXPECT_EQ(result.removed, (std::vector<std::string>{old[0], old[1], old[2], old[3]}));
    // Six archives stay, from old[4] (02-24) to old[9] (02-29), and with today's they make the
    // seven daily ones. The two files that are not this folder's archives complete the nine names.
    std::vector<std::string> expected(old.begin() + 4, old.end());
    expected.push_back(name_at(kNow));
    expected.push_back(other);
    expected.push_back("notes.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(), expected);
}

TEST_F(AutomaticBackups, AFolderWithoutProgramFilesMakesNone) {
    lay_down(work, foreign_files());
    const AutomaticResult result = automatic_backup(work.folder(), folder(), kNow);
    EXPECT_TRUE(result.ok());
    EXPECT_FALSE(result.made);
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

// Runs the same backup twice on equal folders: once to count its file-system calls, once to make
// the last of them fail. This works only as long as the removals come last and both runs make the
// same number of calls.
TEST(AutomaticBackupFailures, AnOldArchiveThatCannotBeRemovedIsToldAfterTheNewOneIsMade) {
    const auto set_up = [](TempFolder& work, TempFolder& place) {
        lay_down(work, state_a());
        for (int day = 10; day >= 1; --day) {
            place.write("backups/" + backup_file_name(folder_id(work.folder()), backup_time(kNow - day)), "old");
        }
    };
    int calls = 0;
    {
        TempFolder work, place;
        set_up(work, place);
        // Armed with 0, no call fails and the calls are only counted. Arming comes after set_up,
        // so that laying down the files cannot shift the count, and the count is read while armed
        // still exists.
        const records::fault::Armed armed(0, 0);
        ASSERT_EQ(automatic_backup(work.folder(), place.native("backups"), kNow).removed.size(), 4u);
        calls = records::fault::calls();
    }
    TempFolder work, place;
    set_up(work, place);
    const records::fault::Armed armed(calls, EIO); // the last removal
    const AutomaticResult result = automatic_backup(work.folder(), place.native("backups"), kNow);
    // made and ok() are independent: the new archive is there although an error is reported, so a
    // caller has to look at both.
    EXPECT_TRUE(result.made);
    EXPECT_TRUE(std::filesystem::exists(result.archive));
    EXPECT_EQ(result.removed.size(), 3u);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->kind, ErrorKind::FileSystem);
    EXPECT_EQ(result.error->action, records::FileAction::Remove);
    // Removal goes from the oldest on, days 10, 9, 8 and then 7, so the failing last call concerns
    // the archive of seven days ago. It is missing from removed, named in the error and still on
    // disk.
    const std::string last = backup_file_name(folder_id(work.folder()), backup_time(kNow - 7));
    EXPECT_EQ(result.error->path, (place.native("backups") / last).string());
    EXPECT_TRUE(std::filesystem::exists(place.native("backups") / last));
}
