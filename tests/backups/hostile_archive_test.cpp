// Archives made by another program, sound and hostile: a hostile one is refused with its reason before anything
// is written, and the folder stays as it was; a sound one restores.
#include "backups/backup.h"
#include "backups/program_files.h"
#include "backups/restore.h"
#include "tests/archive/zip_tools.h"
#include "tests/backups/sample_folder.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace backups;
using namespace testing_support;
using archive::Problem;

namespace {

// One row of the table: the archive to restore, the problem it must be refused for, and the entry
// the error must name. An empty entry means the refusal is about the archive as a whole, as when
// it is cut short or holds no files.
struct HostileCase {
    const char* archive; // made by make_archives.py
    Problem problem;
    const char* entry;
};

// The expected entry is the name as the archive spells it, not a cleaned-up one:
// "keys/../base.lvk" would resolve to base.lvk inside the folder and is refused all the same. An
// archive with nothing but folders counts as Empty, just like one with no entries. Each archive
// name has to end in a four-character suffix, since the test names are cut from it.
const HostileCase kHostile[] = {
    {"dotdot.zip", Problem::UnsafeName, "../base.lvk"},
    {"dotdot_inside.zip", Problem::UnsafeName, "keys/../base.lvk"},
    {"absolute.zip", Problem::UnsafeName, "/base.lvk"},
    {"backslash.zip", Problem::UnsafeName, "keys\\key1.lvk"},
    {"drive.zip", Problem::UnsafeName, "C:/base.lvk"},
    {"symlink.zip", Problem::Link, "keys/key1.lvk"},
    {"declares_1gib.zip", Problem::TooLarge, "base.lvk"},
    {"inflates_beyond_declared.zip", Problem::SizeMismatch, "base.lvk"},
    {"inflates_beyond_bound.zip", Problem::SizeMismatch, "base.lvk"},
    {"truncated.zip", Problem::NotAnArchive, ""},
    {"cut_inside.zip", Problem::Damaged, ""},
    {"unknown.zip", Problem::UnknownFile, "notes.txt"},
    {"unknown_level.zip", Problem::UnknownFile, "keys/key8.lvk"},
    {"unknown_folder.zip", Problem::UnknownFile, "other/"},
    {"nested.zip", Problem::UnknownFile, "keys/old/key1.lvk"},
    {"duplicate.zip", Problem::Duplicate, "base.lvk"},
    {"bad_crc.zip", Problem::BadChecksum, "base.lvk"},
    {"encrypted.zip", Problem::Unsupported, "base.lvk"},
    {"empty.zip", Problem::Empty, ""},
    {"folders_only.zip", Problem::Empty, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostileCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.archive;
}

} // namespace

class HostileArchives : public ::testing::TestWithParam<HostileCase> {};

// Each row gets fresh folders, so no case sees what another left behind.
TEST_P(HostileArchives, AreRefusedWithTheReasonAndChangeNothing) {
    const HostileCase& c = GetParam();
    // The archive and the safety backups live in a second folder; inside the working folder they
    // would show up in its snapshot and upset the comparison.
    TempFolder work, place;
    lay_down(work, state_a());
    // Files that are not the program's are laid down too, so the snapshots also show that a
    // refusal leaves these alone.
    lay_down(work, foreign_files());
    make_sample_archives(place.native("in"), {c.archive});
    const auto archive_file = place.native("in") / c.archive;
    // Taken after all the files are in place and before the restore, this is the state that a
    // refused restore must leave byte for byte.
    const auto before = work.snapshot();

    const RestoreResult restored = restore_backup(work.folder(), archive_file, place.native("safety"), kNow);
    // This has to be an ASSERT: the lines below read restored.error, which is there only when the
    // restore failed.
    ASSERT_FALSE(restored.ok());
    EXPECT_EQ(restored.error->kind, ErrorKind::Archive);
    EXPECT_EQ(restored.error->problem, c.problem) << restored.error->reason;
    EXPECT_EQ(restored.error->entry, c.entry);
    // The error names the archive file here, while the entry inside it is reported apart, in
    // entry.
    EXPECT_EQ(restored.error->path, archive_file.string());
    EXPECT_EQ(work.snapshot(), before);
    EXPECT_FALSE(std::filesystem::exists(place.native("safety"))); // refused before the safety backup
}

INSTANTIATE_TEST_SUITE_P(Table, HostileArchives, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so the ".zip" goes: "dotdot.zip" has 10 characters, of which
                             // the first 6 make "dotdot". Names must also differ from one another,
                             // so an archive can stand in the table just once.
                             std::string name = info.param.archive;
                             return name.substr(0, name.size() - 4);
                         });

TEST(ForeignArchives, ASoundArchiveOfAnotherProgramRestoresWithItsFolderEntries) {
    TempFolder work, place;
    lay_down(work, state_a());
    make_sample_archives(place.native("in"), {"sound.zip"});
    const RestoreResult restored =
        restore_backup(work.folder(), place.native("in") / "sound.zip", place.native("safety"), kNow);
    ASSERT_TRUE(restored.ok()) << restored.error->reason;
    const Files files = program_files(work);
    // The list is also the proof that a restore replaces the program's files and does not merge
    // them: keys/key2.lvk and clients/key1_2.lvk of state_a are not in it. It is an ASSERT because
    // files.at() below throws for a name that is absent.
    ASSERT_EQ(entry_names(files),
              (std::vector<std::string>{"base.lvk", "clients/key1_1.lvk", "keys/key1.lvk", "level2.txt"}));
    EXPECT_EQ(files.at("keys/key1.lvk").size(), 1368u);
    EXPECT_EQ(files.at("clients/key1_1.lvk").size(), 1064u);
    // state_a has "order\r\n" in this file, so the longer text can only have come from the
    // archive.
    EXPECT_EQ(files.at("level2.txt"), "order text\r\n");
}

TEST(ForeignArchives, AnArchiveMadeByZipRestores) {
    TempFolder source, work, place;
    lay_down(source, state_a());
    int status = 0;
    // The cd makes zip store names relative to the folder, such as keys/key1.lvk; with full paths
    // the restore would meet names it does not know. The option r takes in the folders' files, and
    // X leaves out extra file attributes.
    run_command("cd '" + source.folder().root().string() + "' && zip -qrX '" + place.native("zip.zip").string() +
                    "' keys clients base.lvk level2.txt 2>&1",
                status);
    ASSERT_EQ(status, 0);
    // The target starts from the other state, so that it can equal state_a at the end only if the
    // restore changed, added and removed files.
    lay_down(work, state_b());
    const RestoreResult restored = restore_backup(work.folder(), place.native("zip.zip"), place.native("safety"), kNow);
    ASSERT_TRUE(restored.ok()) << restored.error->entry << ": " << restored.error->reason;
    EXPECT_EQ(program_files(work), state_a());
}

TEST(ForeignArchives, AMissingArchiveIsAFileSystemErrorNamingIt) {
    TempFolder work, place;
    lay_down(work, state_a());
    const auto before = work.snapshot();
    const RestoreResult restored =
        restore_backup(work.folder(), place.native("missing.zip"), place.native("safety"), kNow);
    ASSERT_FALSE(restored.ok());
    EXPECT_EQ(restored.error->kind, ErrorKind::FileSystem);
    // Action and code together tell a file that is not there from one that was opened and found
    // damaged, which would be an error of kind Archive.
    EXPECT_EQ(restored.error->action, records::FileAction::Open);
    EXPECT_EQ(restored.error->code, ENOENT);
    EXPECT_EQ(restored.error->path, place.native("missing.zip").string());
    EXPECT_EQ(work.snapshot(), before);
}

TEST(ForeignArchives, AnArchiveFileBeyondTheBoundIsNotRead) {
    TempFolder place;
    const auto huge = place.native("huge.zip");
    // resize_file works only on a file that exists, so an empty one is made first.
    place.write("huge.zip", "");
    std::filesystem::resize_file(huge, kMaxArchiveFileBytes + 1); // sparse: nothing is written
    // The file is one byte over the bound, the smallest size that must be refused. It holds
    // nothing but zeros, so a reader that skipped the size check would report a problem other than
    // TooLarge.
    const ArchiveContents contents = read_backup_archive(huge);
    ASSERT_FALSE(contents.ok());
    EXPECT_EQ(contents.error->kind, ErrorKind::Archive);
    EXPECT_EQ(contents.error->problem, Problem::TooLarge);
    EXPECT_EQ(contents.error->path, huge.string());
}
