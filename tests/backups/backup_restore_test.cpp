// A backup holds exactly the program files, as other programs read it; a restore brings them back byte for byte,
// removes program files the archive lacks and leaves every other file alone.
#include "backups/backup.h"
#include "backups/policy.h"
#include "backups/program_files.h"
#include "backups/restore.h"
#include "tests/archive/zip_tools.h"
#include "tests/backups/sample_folder.h"

#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>

using namespace backups;
using namespace testing_support;

namespace {

// Two separate temporary folders keep archives and safety backups out of the folder being backed
// up, so they cannot disturb comparisons of its contents. GoogleTest builds a new fixture for each
// test, so no test sees another's files.
class Backups : public ::testing::Test {
protected:
    TempFolder work;
    TempFolder place; // backups and archives from elsewhere
    // Only names the path and creates nothing, which lets a test check that no folder was made
    // when there was nothing to back up.
    std::filesystem::path backups_folder() const { return place.native("backups"); }
};

// Turns what was read from an archive into the same map of names to bytes that state_a() and
// state_b() give, so that whole states can be compared with one ==.
Files contents_of(const ArchiveContents& contents) {
    Files files;
    for (const auto& member : contents.files) {
        files[member.name] = member.bytes;
    }
    return files;
}

} // namespace

// Takes the folder from state A to an archive, on to state B, and back to A by a restore, with
// foreign files lying beside the program files throughout.
TEST_F(Backups, RoundTripGivesByteIdenticalFilesAndLeavesOtherFilesAlone) {
    lay_down(work, state_a());
    lay_down(work, foreign_files());
    // Times in the past, so that the archive's times are the files' own and not the time of the backup.
    const auto past = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1700000001)));
    for (const auto& [path, bytes] : state_a()) {
        std::filesystem::last_write_time(work.native(path), past);
    }

    const BackupResult backup = make_backup(work.folder(), backups_folder(), kNow);
    ASSERT_TRUE(backup.ok()) << backup.error->path << ": " << backup.error->reason;
    EXPECT_EQ(backup.archive.parent_path(), backups_folder());
    // The name follows from the folder's id and the time alone, so the test can work it out
    // independently of the backup's result.
    EXPECT_EQ(backup.archive.filename(), backup_file_name(folder_id(work.folder()), backup_time(kNow)));
    // Python's zipfile and unzip judge the archive here, because our own reader could share a
    // mistake with our writer.
    EXPECT_EQ(check_with_zipfile(backup.archive, work.folder().root(), entry_names(state_a())), "ok");
    EXPECT_TRUE(unzip_test(backup.archive));

    // The folder moves on: a file changes, one goes, new ones come.
    for (const auto& [path, bytes] : state_a()) {
        // State A is removed first, so that the folder then holds the program files of state B and
        // no remains of A.
        std::filesystem::remove(work.native(path));
    }
    lay_down(work, state_b());

    // Times count in days, so 0.01 is 864 seconds: the restore runs 14 minutes and 24 seconds
    // after the backup.
    const RestoreResult restored = restore_backup(work.folder(), backup.archive, place.native("safety"), kNow + 0.01);
    ASSERT_TRUE(restored.ok()) << restored.error->path << ": " << restored.error->reason;
    // Equality of the whole state also proves that program files found only in state B were
    // removed.
    EXPECT_EQ(program_files(work), state_a());
    for (const auto& [path, bytes] : foreign_files()) {
        EXPECT_EQ(work.read(path), bytes) << path;
    }
    EXPECT_TRUE(leftovers(work).empty());
    std::vector<std::string> expected_files;
    for (const auto& name : entry_names(state_a())) {
        expected_files.push_back(program_path_of(name));
    }
    // The restore reports program paths in sorted order, while entry_names gives entry names in
    // the archive's order, so the expected list is translated and then sorted.
    std::sort(expected_files.begin(), expected_files.end());
    EXPECT_EQ(restored.files, expected_files);

    // The safety backup holds the folder as it was before the restore.
    ASSERT_FALSE(restored.safety_backup.empty());
    EXPECT_EQ(restored.safety_backup.parent_path(), place.native("safety"));
    // Compared with state B, not A: the safety backup must be taken before the restore changes
    // anything, or the user could not go back.
    EXPECT_EQ(contents_of(read_backup_archive(restored.safety_backup)), state_b());
}

// With no program files in the target there is nothing to save, so the path of the safety backup
// is empty and its folder is not even created.
TEST_F(Backups, RestoreIntoAFreshFolderMakesItsFoldersAndNeedsNoSafetyBackup) {
    lay_down(work, state_a());
    const BackupResult backup = make_backup(work.folder(), backups_folder(), kNow);
    ASSERT_TRUE(backup.ok());

    TempFolder fresh;
    const RestoreResult restored = restore_backup(fresh.folder(), backup.archive, place.native("safety"), kNow);
    ASSERT_TRUE(restored.ok()) << restored.error->path << ": " << restored.error->reason;
    EXPECT_EQ(program_files(fresh), state_a());
    EXPECT_TRUE(restored.safety_backup.empty());
    EXPECT_FALSE(std::filesystem::exists(place.native("safety")));
}

// Nothing to back up counts as success. A caller has to look at the archive's path, which is empty
// here, to tell this from a backup that was made.
TEST_F(Backups, AFolderWithoutProgramFilesIsNotBackedUp) {
    lay_down(work, foreign_files());
    const BackupResult backup = make_backup(work.folder(), backups_folder(), kNow);
    EXPECT_TRUE(backup.ok());
    EXPECT_TRUE(backup.archive.empty());
    EXPECT_TRUE(backup.files.empty());
    EXPECT_FALSE(std::filesystem::exists(backups_folder()));
}

TEST_F(Backups, AnArchiveOfTheSameNameIsKeptAndTheNewOneTakesTheNextCopy) {
    lay_down(work, state_a());
    const BackupTime time = backup_time(kNow);
    const std::string name = backup_file_name(folder_id(work.folder()), time);
    // Takes the name that the next backup would choose, with bytes that are no archive, so that
    // overwriting would show.
    place.write("backups/" + name, "someone else's bytes");
    const BackupResult second = make_backup(work.folder(), backups_folder(), kNow);
    ASSERT_TRUE(second.ok()) << (second.error ? second.error->reason : "");
    EXPECT_EQ(place.read("backups/" + name), "someone else's bytes");
    // The third field of the time is the copy number. The plain name is taken, so the second
    // backup gets 2 and the one after it gets 3.
    EXPECT_EQ(second.archive.filename().string(),
              backup_file_name(folder_id(work.folder()), {time.day, time.second, 2}));
    // A third within the same second, as two backups in a row or a backup and a restore's safety backup make.
    const BackupResult third = make_backup(work.folder(), backups_folder(), kNow);
    ASSERT_TRUE(third.ok());
    EXPECT_EQ(third.archive.filename().string(),
              backup_file_name(folder_id(work.folder()), {time.day, time.second, 3}));
    EXPECT_TRUE(read_backup_archive(third.archive).ok());
    // The copy number must also read back from the name, since the names are all that the policy's
    // functions are given.
    EXPECT_EQ(parse_backup_file_name(third.archive.filename().string(), folder_id(work.folder()))->copy, 3);
}

// The path serves twice: as the file to write and as the entry name expected in the error.
struct SizeCase {
    const char* path;
    std::uint64_t size;
    bool backed_up;
};

// Rows sit on both sides of a limit: a level file of exactly kMaxLevelFileBytes is accepted and
// one byte more is refused. The client base has a second, higher limit, so passing
// kMaxClientBaseBytes alone does not stop its backup.
const SizeCase kSizes[] = {
    {"keys/key1.lvk", kMaxLevelFileBytes, true},
    {"keys/key1.lvk", kMaxLevelFileBytes + 1, false},
    {"clients/key3_999.lvk", kMaxLevelFileBytes + 1, false},
    {"base.lvk", kMaxClientBaseBytes, true},
    {"base.lvk", kMaxClientBaseBytes + 1, true}, // damaged, and kept whole
    {"base.lvk", kMaxBackedUpBaseBytes + 1, false},
    {"level4.txt", kMaxOrderFileBytes + 1, false},
};

// GoogleTest finds this function through the type of its argument, so it must stay in the same
// namespace as SizeCase.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.path << " of " << c.size << " bytes";
}

class BackupSizes : public ::testing::TestWithParam<SizeCase> {};

// A backup never holds what its restore would refuse.
TEST_P(BackupSizes, AFileBeyondItsFormatsLimitIsRefused) {
    const SizeCase& c = GetParam();
    TempFolder work, place;
    lay_down(work, state_a());
    // Replaces or adds a single file of the given size in an otherwise ordinary folder, so a
    // refusal can only be due to that file.
    work.write(c.path, std::string(c.size, 'x'));
    const BackupResult backup = make_backup(work.folder(), place.native("backups"), kNow);
    if (c.backed_up) {
        ASSERT_TRUE(backup.ok()) << backup.error->reason;
        // Reading the archive back applies the reader's own limits, so the two sides cannot drift
        // apart unnoticed.
        EXPECT_TRUE(read_backup_archive(backup.archive).ok());
        return;
    }
    ASSERT_FALSE(backup.ok());
    EXPECT_EQ(backup.error->kind, ErrorKind::Archive);
    EXPECT_EQ(backup.error->problem, archive::Problem::TooLarge);
    EXPECT_EQ(backup.error->entry, c.path);
    EXPECT_EQ(backup.error->path, program_path_of(c.path));
    // The refusal must come before the backup folder is created, so that a failed backup leaves no
    // trace.
    EXPECT_FALSE(std::filesystem::exists(place.native("backups")));
}

INSTANTIATE_TEST_SUITE_P(Table, BackupSizes, ::testing::ValuesIn(kSizes));
