// A restore checks the folder inside the archive, not only the archive: files that a sound folder cannot hold are
// refused before anything is asked or written, with what is wrong with each; an archive that is sound but smaller
// than the folder is restored only after the question has said what it will take away.
#include "archive/zip_writer.h"
#include "backups/restore.h"
#include "records/client_base.h"
#include "records/level_file.h"
#include "tests/backups/sample_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace backups;
using namespace testing_support;
using messages::MessageId;

namespace {

// Makes the bytes of one base record. Number and package are separate arguments, so a test can
// write a record that disagrees with the files beside it: record_bytes(2, 1, 2, "c2") is record 2
// for package 2 of level 1, whether or not that package is in the archive.
std::string record_bytes(std::int16_t number, std::int16_t level, long long package, const std::string& name) {
    records::ClientRecord record;
    record.number = number;
    record.level = level;
    record.store_package_path(records::package_path(level, package));
    record.card = sample_chain(name).front();
    std::string bytes(records::kClientRecord, '\0');
    record.to_bytes(bytes.data());
    return bytes;
}

// The bytes of one sound package, used under several names where only the name matters to the
// case.
std::string package() {
    return level_file_bytes(sample_chain("c1"), 7);
}

// The seed is fixed and the standard defines the generator's sequence, so each run gets the same
// bytes. A case that expects a certain first finding could not rest on bytes that change.
std::string random_bytes(std::size_t count) {
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(generator()); });
    return bytes;
}

// One archive that must be refused, with the id and the path that the first finding must carry.
// Members are named with "/", as in an archive, while the findings name them with "\".
struct UnsoundCase {
    const char* what;
    std::vector<archive::Member> files;
    MessageId first; // what the refusal names first
    const char* file;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the raw bytes of the case.
void PrintTo(const UnsoundCase& c, std::ostream* out) {
    *out << c.what;
}

// Each case breaks one thing at a time. The base of 177 bytes is one record of 176 and a byte
// more, so it fails on its length. The bases of zeros and of random bytes are 2 * 176 = 352 and 3
// * 176 = 528 bytes, whole records, so they pass on length and fail on the record number.
std::vector<UnsoundCase> unsound_cases() {
    // The level file in the later cases is sound, so that the first finding is about the package
    // or the base and not about this file.
    const std::string level = level_file_bytes(sample_chain("m"), 9);
    return {
        {"a level file of 10 bytes",
         {{"keys/key1.lvk", std::string(10, 'x'), 0}},
         MessageId::LevelFileShort,
         "keys\\key1.lvk"},
        {"a package of 5 bytes",
         {{"keys/key1.lvk", level, 0},
          {"clients/key1_1.lvk", "short", 0},
          {"base.lvk", record_bytes(1, 1, 1, "c1"), 0}},
         MessageId::PackageSize,
         "clients\\key1_1.lvk"},
        {"a base of 177 bytes",
         {{"keys/key1.lvk", level, 0},
          {"clients/key1_1.lvk", package(), 0},
          {"base.lvk", record_bytes(1, 1, 1, "c1") + "x", 0}},
         MessageId::BaseFragment,
         "base.lvk"},
        {"a base of zeros",
         {{"keys/key1.lvk", level, 0}, {"base.lvk", std::string(2 * 176, '\0'), 0}},
         MessageId::RecordNumberWrong,
         "base.lvk"},
        {"a base of random bytes",
         {{"keys/key1.lvk", level, 0}, {"base.lvk", random_bytes(3 * 176), 0}},
         MessageId::RecordNumberWrong,
         "base.lvk"},
    };
}

} // namespace

class UnsoundArchives : public ::testing::TestWithParam<UnsoundCase> {};

TEST_P(UnsoundArchives, AreRefusedBeforeAnythingIsAskedOrWritten) {
    const UnsoundCase& c = GetParam();
    TempFolder work, place;
    lay_down(work, state_a());
    lay_down(work, foreign_files());
    // The whole folder is kept for comparison, foreign files included, so a stray write anywhere
    // in it would show.
    const auto before = work.snapshot();
    place.write("in.zip", archive::write_zip(c.files));
    const RestorePlan plan = plan_restore(work.folder(), place.native("in.zip"), place.native("safety"));
    ASSERT_FALSE(plan.ok());
    EXPECT_EQ(plan.error->kind, ErrorKind::Unsound);
    // Asserted before front() is called, which is undefined on an empty vector.
    ASSERT_FALSE(plan.error->found.empty());
    EXPECT_EQ(plan.error->found.front().id, c.first);
    EXPECT_EQ(plan.error->found.front().path, c.file);
    // The refused plan is handed on all the same: the restore must turn it down by itself and not
    // count on its caller having looked at ok().
    const RestoreResult result = restore_backup(work.folder(), plan, place.native("safety"), kNow);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(work.snapshot(), before);
    EXPECT_FALSE(place.exists("safety")) << "not even a safety backup is made";
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsoundArchives, ::testing::ValuesIn(unsound_cases()));

// What the check would report of the files as a set is told with the question, not refused: a folder with such a
// problem is the member's to decide about, and its backups must stay restorable.
TEST(ArchivesOfFoldersWithProblems, AreRestoredAfterTheQuestionSaysWhatTheCheckWillFind) {
    const std::string level = level_file_bytes(sample_chain("m"), 9);
    const struct {
        const char* what;
        std::vector<archive::Member> files;
        MessageId found;
        const char* file;
    } cases[] = {
        {"packages but no base",
         {{"keys/key1.lvk", level, 0}, {"clients/key1_1.lvk", package(), 0}},
         MessageId::PackagesWithoutBase,
         "base.lvk"},
        {"a record whose package is not there",
         {{"keys/key1.lvk", level, 0},
          {"clients/key1_1.lvk", package(), 0},
          {"base.lvk", record_bytes(1, 1, 1, "c1") + record_bytes(2, 1, 2, "c2"), 0}},
         MessageId::RecordWithoutPackage,
         "base.lvk"},
        {"a package no record names",
         {{"keys/key1.lvk", level, 0},
          {"clients/key1_1.lvk", package(), 0},
          {"clients/key1_2.lvk", package(), 0},
          {"base.lvk", record_bytes(1, 1, 1, "c1"), 0}},
         MessageId::PackageWithoutRecord,
         "clients\\key1_2.lvk"},
    };
    // Each case starts from a fresh state_a, because the restore at the end of the round replaces
    // the folder's files.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder work, place;
        lay_down(work, state_a());
        place.write("in.zip", archive::write_zip(c.files));
        const RestorePlan plan = plan_restore(work.folder(), place.native("in.zip"), place.native("safety"));
        ASSERT_TRUE(plan.ok());
        // The findings travel as details of one message among the changes, so that message is
        // looked up by its id and not by its place.
        const auto told = std::find_if(plan.changes.begin(), plan.changes.end(),
                                       [](const messages::Message& m) { return m.id == MessageId::RestoreWillFind; });
        ASSERT_NE(told, plan.changes.end());
        // Exactly one detail: the archive has a single problem and nothing else may be reported.
        // In the last case both packages hold the same bytes, yet only key1_2 is named, since the
        // one record points to key1_1.
        ASSERT_EQ(told->details.size(), 1u);
        EXPECT_EQ(told->details.front().id, c.found);
        EXPECT_EQ(told->details.front().path, c.file);
        EXPECT_EQ(plan.changes.back().id, MessageId::RestoreSafetyBackup) << "the safety backup's folder last";
        // The plan that told of the problem is the one carried out, which shows that the finding
        // informs and does not block.
        ASSERT_TRUE(restore_backup(work.folder(), plan, place.native("safety"), kNow).ok());
    }
}

TEST(SmallerArchives, SayWhatTheRestoreTakesAwayBeforeItDoes) {
    TempFolder work, place;
    lay_down(work, state_a());
    const std::string level = level_file_bytes(sample_chain("m"), 9);
    place.write("only_level_1.zip", archive::write_zip({{"keys/key1.lvk", level, 0}}));
    const RestorePlan plan = plan_restore(work.folder(), place.native("only_level_1.zip"), place.native("safety"));
    ASSERT_TRUE(plan.ok());
    // state_a holds levels 1 and 2, two packages, a base of two records and level2.txt; the
    // archive holds level 1 alone. So level 1 is replaced and the rest is removed, with 2 packages
    // and 2 records counted. The vectors are compared whole, so the order of the messages is fixed
    // here as well.
    const std::vector<messages::Message> expected = {
        {.id = MessageId::RestoreReplacesLevels, .entry = "1"},
        {.id = MessageId::RestoreRemovesLevels, .entry = "2"},
        {.id = MessageId::RestoreRemovesPackages, .number = 2},
        {.id = MessageId::RestoreRemovesBase, .number = 2},
        {.id = MessageId::RestoreRemovesOrderFiles, .entry = "level2.txt"},
        {.id = MessageId::RestoreSafetyBackup, .path = place.native("safety").string()},
    };
    EXPECT_EQ(plan.changes, expected);
    const RestoreResult result = restore_backup(work.folder(), plan, place.native("safety"), kNow);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(program_files(work), (Files{{"keys/key1.lvk", level}}));
    // What it took away is in the safety backup, and comes back from it.
    const TempFolder other;
    // The second restore starts from the reduced folder and reads the first one's safety backup.
    // Its own safety backup goes to a separate place.
    ASSERT_TRUE(restore_backup(work.folder(), result.safety_backup, other.native("safety"), kNow).ok());
    EXPECT_EQ(program_files(work), state_a());
}

TEST(SmallerArchives, AnArchiveLikeTheFolderChangesNothingAndSaysSo) {
    TempFolder work, place;
    lay_down(work, state_a());
    ASSERT_TRUE(make_backup_file(work.folder(), place.native("same.zip")).ok());
    const RestorePlan plan = plan_restore(work.folder(), place.native("same.zip"), place.native("safety"));
    ASSERT_TRUE(plan.ok());
    // With the size fixed at two, any further message, such as a level said to be replaced, would
    // fail the test even though the first one says that nothing changes.
    ASSERT_EQ(plan.changes.size(), 2u);
    EXPECT_EQ(plan.changes.front().id, MessageId::RestoreChangesNothing);
}

// A folder whose base is longer than a base may be (the damage the check reports): a restore over it says how many
// records the base holds now, keeps the whole of it in the safety backup, and goes through.
TEST(DamagedFolders, AreRestoredOverTheirWholeBaseKeptInTheSafetyBackup) {
    TempFolder work, place;
    lay_down(work, state_a());
    ASSERT_TRUE(make_backup_file(work.folder(), place.native("sound.zip")).ok());
    std::string long_base;
    // Five well-formed records come first, and the resize below fills the rest with "x" up to one
    // record more than kMaxClients. The length is a whole number of records, so the base is too
    // long but has no fragment at its end.
    for (std::int16_t n = 1; n <= 5; ++n) {
        long_base += record_bytes(n, 1, n, "c" + std::to_string(n));
    }
    long_base.resize((records::kMaxClients + 1) * records::kClientRecord, 'x');
    work.write("base.lvk", long_base);
    const RestorePlan plan = plan_restore(work.folder(), place.native("sound.zip"), place.native("safety"));
    ASSERT_TRUE(plan.ok());
    const auto base = std::find_if(plan.changes.begin(), plan.changes.end(),
                                   [](const messages::Message& m) { return m.id == MessageId::RestoreReplacesBase; });
    ASSERT_NE(base, plan.changes.end());
    // The number is what the folder's base holds now, counted past the limit and not cut to it;
    // the entry is the count in the archive, the two records of state_a, as text.
    EXPECT_EQ(base->number, records::kMaxClients + 1);
    EXPECT_EQ(base->entry, "2");
    const RestoreResult restored = restore_backup(work.folder(), plan, place.native("safety"), kNow);
    ASSERT_TRUE(restored.ok()) << (restored.error ? restored.error->reason : "");
    EXPECT_EQ(program_files(work), state_a());
    const ArchiveContents safety = read_backup_archive(restored.safety_backup);
    ASSERT_TRUE(safety.ok());
    const auto kept = std::find_if(safety.files.begin(), safety.files.end(),
                                   [](const archive::Member& m) { return m.name == "base.lvk"; });
    ASSERT_NE(kept, safety.files.end());
    // Compared byte for byte: a backup that read only the first kMaxClients records would lose the
    // tail and fail here.
    EXPECT_EQ(kept->bytes, long_base) << "the damaged base kept whole";
    // As damaged as it is, it is not restored itself.
    const RestorePlan back = plan_restore(work.folder(), restored.safety_backup, place.native("safety"));
    ASSERT_FALSE(back.ok());
    EXPECT_EQ(back.error->kind, ErrorKind::Unsound);
}
