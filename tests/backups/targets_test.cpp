// Where a backup goes: the file the member named, replaced whole through the one door of whole files, or a new name
// in a backups folder, never another archive's; whatever a killed backup left is gone after the next one; a working
// folder of any name has its backups.
#include "backups/automatic.h"
#include "backups/backup.h"
#include "backups/location.h"
#include "backups/policy.h"
#include "backups/restore.h"
#include "records/file_system.h"
#include "tests/backups/sample_folder.h"
#include "tests/support/child_process.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

using namespace backups;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Runs the work in a child process that dies at its k-th file-system call, and returns the child's
// status. The killing is armed inside the lambda, so the test's own process is not affected and
// can look at what the dead child left on disk.
int killed_in_child(int k, const std::function<void()>& work) {
    return status_in_child([&] {
        const records::fault::Killing killing(k);
        work();
    });
}

// Runs the work once without a kill and returns how many file-system calls it made, which is the
// upper bound of the kill loops. The count is read while the counter is still armed.
int calls_of(const std::function<void()>& work) {
    const records::fault::Armed counting(0, 0);
    work();
    return records::fault::calls();
}

} // namespace

TEST(BackupTargets, WhatIsNotAnOrdinaryFileIsRefusedAndKept) {
    TempFolder work, place, outside;
    lay_down(work, state_a());
    outside.write("theirs.zip", "not to be touched");
    fs::create_symlink(outside.native("theirs.zip"), place.native("link.zip"));
    ASSERT_EQ(::mkfifo(place.native("pipe.zip").c_str(), 0600), 0);
    place.make_dirs("folder.zip");
    // Three kinds of entry stand where the archive should go: a link, a pipe and a folder. Each
    // must be refused with the path the member gave, not that of some temporary file beside it.
    for (const char* name : {"link.zip", "pipe.zip", "folder.zip"}) {
        SCOPED_TRACE(name);
        const BackupResult made = make_backup_file(work.folder(), place.native(name));
        ASSERT_FALSE(made.ok());
        EXPECT_EQ(made.error->kind, ErrorKind::FileSystem);
        EXPECT_NE(made.error->obstacle, records::Obstacle::None);
        EXPECT_EQ(made.error->path, place.native(name).string()) << "the file the member named";
        EXPECT_TRUE(made.archive.empty());
    }
    // is_symlink looks at the link itself, so this shows that the link was not replaced by a file;
    // the next line shows that nothing was written through it.
    EXPECT_TRUE(fs::is_symlink(place.native("link.zip")));
    EXPECT_EQ(outside.read("theirs.zip"), "not to be touched");
    EXPECT_EQ(fs::status(place.native("pipe.zip")).type(), fs::file_type::fifo);
    // Counted, not read: reading the pipe would wait for a writer.
    EXPECT_EQ(std::distance(fs::directory_iterator(place.folder().root()), fs::directory_iterator{}), 3)
        << "the three entries only: nothing left beside them";
}

TEST(BackupTargets, TheFileNamedKeepsItsPermissionBits) {
    TempFolder work, place;
    lay_down(work, state_a());
    place.write("mine.zip", "an older backup");
    // Owner read and write only is narrower than what a new file gets under a usual umask, so a
    // replacement that took the default bits would show.
    fs::permissions(place.native("mine.zip"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(make_backup_file(work.folder(), place.native("mine.zip")).ok());
    EXPECT_EQ(fs::status(place.native("mine.zip")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(read_backup_archive(place.native("mine.zip")).ok());
}

TEST(BackupTargets, AKilledBackupToTheFileNamedLeavesNothingTheNextOneDoesNotRemove) {
    TempFolder work;
    lay_down(work, state_a());
    const auto to = [&](const TempFolder& place) { return make_backup_file(work.folder(), place.native("b.zip")); };
    int calls = 0;
    {
        // The calls are counted over an existing b.zip, because the loop below replaces one as
        // well.
        TempFolder place;
        place.write("b.zip", "the old file");
        calls = calls_of([&] { to(place); });
    }
    for (int k = 1; k <= calls; ++k) {
        TempFolder place;
        place.write("b.zip", "the old file");
        // This name looks like a temporary file but belongs to the member. It must outlive both
        // the killed backup and the next one, which is why two entries are expected at the end.
        place.write("b.zip.tmp~", "the member's");
        // Requiring the killed status proves that call k was reached; a child that finished
        // earlier would have tested nothing.
        ASSERT_EQ(killed_in_child(k, [&] { to(place); }), records::fault::kKilledStatus) << "call " << k;
        const std::string now = place.read("b.zip");
        // At any kill point the name holds either the old bytes or a complete archive, never a
        // part of one.
        EXPECT_TRUE(now == "the old file" || read_backup_archive(place.native("b.zip")).ok()) << "call " << k;
        ASSERT_TRUE(to(place).ok());
        const auto left = place.snapshot();
        EXPECT_EQ(left.size(), 2u) << "call " << k << ": only the archive and the member's file";
        EXPECT_EQ(left.count("b.zip.tmp~"), 1u);
    }
}

TEST(BackupTargets, AKilledBackupIntoTheBackupsFolderLeavesNothingTheNextOneDoesNotRemove) {
    TempFolder work, place;
    lay_down(work, state_a());
    const fs::path folder = place.native("backups");
    const int calls = calls_of([&] { make_backup(work.folder(), place.native("count"), kNow); });
    // All rounds write into one folder, so what they leave piles up and a single backup afterwards
    // has to clear it. The child's status is not asserted: a round that ran to its end leaves a
    // whole archive, which the checks below accept.
    for (int k = 1; k <= calls; ++k) {
        killed_in_child(k, [&] { make_backup(work.folder(), folder, kNow); });
    }
    // kNow counts days, so this backup is made a day after the killed ones.
    const BackupResult next = make_backup(work.folder(), folder, kNow + 1);
    ASSERT_TRUE(next.ok());
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.starts_with("~ladderwise-")) << name << " left by a killed backup";
        EXPECT_TRUE(read_backup_archive(entry.path()).ok()) << name;
    }
}

TEST(BackupTargets, BackupsWithinOneSecondNeverMeet) {
    TempFolder work, place;
    lay_down(work, state_a());
    const fs::path folder = place.native("backups");
    std::set<fs::path> names;
    for (int i = 0; i < 4; ++i) {
        const BackupResult made = make_backup(work.folder(), folder, kNow);
        ASSERT_TRUE(made.ok()) << i;
        names.insert(made.archive);
    }
    // A set keeps equal paths once, so four entries mean four different names although each backup
    // was given the same time.
    EXPECT_EQ(names.size(), 4u);
    // A restore's safety backup within the same second as the backup it restores from.
    const RestoreResult restored = restore_backup(work.folder(), *names.begin(), folder, kNow);
    ASSERT_TRUE(restored.ok());
    EXPECT_FALSE(names.count(restored.safety_backup));
    // The retention rule sees every copy as made within its second.
    std::vector<std::string> listed;
    for (const auto& entry : fs::directory_iterator(folder)) {
        listed.push_back(entry.path().filename().string());
    }
    // The folder now holds five archives, the four backups and the safety backup, and the rule
    // must not pick one of them for removal.
    EXPECT_TRUE(backups_to_remove(listed, folder_id(work.folder())).empty());
}

TEST(BackupTargets, AWorkingFolderOfAnyNameHasItsBackups) {
    TempFolder parent, data;
    const fs::path odd = parent.folder().root() / "back\\slash"; // native() would take the "\\" for a separator
    fs::create_directories(odd / "keys");
    const records::Folder folder(odd);
    TempFolder scratch;
    // lay_down writes only into a TempFolder, so the state is laid in a scratch folder first and
    // copied from there into the oddly named one.
    lay_down(scratch, state_a());
    for (const auto& [path, bytes] : program_files(scratch)) {
        fs::create_directories((odd / path).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the bytes are
        // written out before the backup reads them.
        std::ofstream(odd / path, std::ios::binary) << bytes;
    }
    const auto place = automatic_backup_folder(Platform::Posix, {data.folder().root().string(), "", ""},
                                               records::utf8_path(folder.full_path()));
    ASSERT_TRUE(place);
    // On POSIX a backslash is an ordinary character of a name. In the backup folder's name it
    // becomes an underscore: "back\slash" gives "back_slash-" and what follows.
    EXPECT_NE(fs::path(*place).filename().string().find("back_slash-"), std::string::npos) << *place;
    const BackupResult made = make_backup(folder, *place, kNow);
    ASSERT_TRUE(made.ok()) << (made.error ? made.error->path + ": " + made.error->reason : "");
    EXPECT_EQ(made.archive.parent_path(), fs::path(*place));
    const RestoreResult restored = restore_backup(folder, made.archive, *place, kNow);
    ASSERT_TRUE(restored.ok()) << (restored.error ? restored.error->path + ": " + restored.error->reason : "");
}
