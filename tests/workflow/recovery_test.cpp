// Start-up recovery: what it finishes from an intent record, what it undoes, which leftovers it removes or puts
// back, and everything it leaves alone because the program did not start writing it.
#include "records/client_base.h"
#include "records/hash.h"
#include "records/intent.h"
#include "records/level_file.h"
#include "records/numbers.h"
#include "tests/support/temp_folder.h"
#include "workflow/ordering.h"
#include "workflow/recovery.h"
#include "workflow/registration.h"

#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;
using namespace workflow;
using messages::Message;
using messages::MessageId;
using Files = std::map<std::string, std::string>;

namespace {

// The date goes both into the order's intent record and into the expected level files.
// recover_folder is given no date, so a match shows that the stamp came from the record and not
// from the clock.
constexpr double kToday = 46378;

// The chain and the card are fixed for a given name, so two calls give the same bytes. The cases
// rely on this when they compare a package on disk, the content in the intent record and the
// expected file byte for byte.
std::string package_for(const std::string& name) {
    const auto chain = sample_chain("m");
    return package_bytes(card(name), {chain[0], chain[1], chain[2], chain[3]});
}

// Positions count from 1, and the position is also the record's number. It must fit in 16 bits
// because the cast would narrow a larger one. The level is fixed at 1, so the path passed in
// should be a level 1 package.
std::string record_for(const std::string& name, int position, const std::string& path) {
    ClientRecord record;
    record.number = static_cast<std::int16_t>(position);
    record.level = 1;
    record.store_package_path(path);
    record.card = card(name);
    // to_bytes writes through a bare pointer, so the string must have its full record size before
    // the call.
    std::string bytes(kClientRecord, '\0');
    record.to_bytes(bytes.data());
    return bytes;
}

// The intent record a registration of `name` as the base's record `position` writes.
std::string registration_intent_of(const std::string& name, int position) {
    // The path is worked out once and goes into both the intent's package field and the base
    // record inside it, so the two cannot disagree.
    const std::string path = package_path(1, position);
    Intent intent;
    intent.fields[kOperationField] = registration_intent::kOperation;
    intent.fields[registration_intent::kPackage] = path;
    // The whole package goes into the record. This is what lets a complete file under that name be
    // told from one cut short or one holding other bytes, as the cases below require.
    intent.fields[registration_intent::kContent] = package_for(name);
    intent.fields[registration_intent::kRecord] = record_for(name, position, path);
    intent.set_number(registration_intent::kPosition, position);
    // This is the length of the base before the new record. Position 1 gives 0, and position 2
    // gives one kClientRecord, exactly the base that one_client makes. In the case with 40 stray
    // bytes after record 1, it marks where the good records end.
    intent.set_number(registration_intent::kLength, (position - 1) * static_cast<std::int64_t>(kClientRecord));
    return encode_intent(intent);
}

// A folder with client c1 registered whole: package 1 and its record.
Files one_client() {
    // The record's path and the package's file name both come from level 1, position 1. Further
    // clients in the cases therefore start at position 2.
    return {{"keys/key1.lvk", level_file_bytes(sample_chain("m"), 9)},
            {"clients/key1_1.lvk", package_for("c1")},
            {"base.lvk", record_for("c1", 1, package_path(1, 1))}};
}

// The name also becomes the test's name, with everything but letters and digits replaced by an
// underscore, so two names must still differ after that change.
struct RecoveryCase {
    const char* name;
    Files before;
    Files after; // the whole folder afterwards, folders left out
    // Compared in order, and empty when recovery should say nothing. Undoing a registration or an
    // order is silent in these cases, while undoing a restore is told.
    std::vector<Message> told;
};

// The first map is a copy, so the caller's files stay as they were. On a shared path the second
// map wins: a two-record base.lvk given in more replaces the one-record file from one_client.
Files with(Files files, const Files& more) {
    for (const auto& [path, bytes] : more) {
        files[path] = bytes;
    }
    return files;
}

// These two strings must stay above kCases. They are built at program start, in the order they
// stand in the file, and the table's own construction reads them.
const std::string kOwnIntent = "clients/~ladderwise-00000000000000a1.intent";
const std::string kOrderText = order_text(sample_chain("m")[2]).bytes();

// The cases use stamped(0, 0) for a level file before its order and stamped(kToday, 1) after it.
// Everything else in the file stays equal, so only the date and the count can make them differ.
std::string stamped(double date, int count) {
    return level_file_bytes(sample_chain("m"), 9, date, count);
}

// The date and the count of 1 given here are the ones the finished cases expect in stamped(kToday,
// 1). Change them together.
std::string order_intent_of(const std::string& temporary) {
    return encode_intent(order_intent::make(1, "level2.txt", temporary, StoredText(kOrderText), kToday, 1));
}

// A restore's record: level 1 and 2 and an order file new, level 1 and the base set aside.
std::string restore_intent() {
    // Builds one line for a new file: temporary name, target, size and hash. For "new level" the
    // size is 9. With size and hash on record, a new file can be recognised as whole under its
    // temporary name or already under its target.
    const auto line = [](const char* temporary, const char* target, const std::string& bytes) {
        return "new " + std::string(temporary) + " " + target + " " + std::to_string(bytes.size()) + " " +
               hex_digits(fnv1a_64(bytes)) + "\n";
    };
    Intent intent;
    intent.fields[kOperationField] = kRestoreOperation;
    // Temporary names are listed without a folder, and the cases put each file beside its target,
    // so c5 lies in keys. base.lvk is listed only as old, with no new file to replace it, so a
    // finished restore leaves the folder without a base.
    intent.fields["files"] = line("~ladderwise-00000000000000c5.tmp", "keys\\key1.lvk", "new level") +
                             line("~ladderwise-00000000000000c1.tmp", "keys\\key2.lvk", "new level 2") +
                             line("~ladderwise-00000000000000c3.tmp", "level2.txt", "new order") +
                             "old ~ladderwise-00000000000000c0.old keys\\key1.lvk\n"
                             "old ~ladderwise-00000000000000c2.old base.lvk\n";
    return encode_intent(intent);
}

// The same without a new file: no restore of the program's, whatever it lists.
std::string taking_intent() {
    Intent intent;
    intent.fields[kOperationField] = kRestoreOperation;
    // These are the same two old lines as in restore_intent. The lack of any new line is thus the
    // only difference, and the case using it expects both listed files to stay.
    intent.fields["files"] = "old ~ladderwise-00000000000000c0.old keys\\key1.lvk\n"
                             "old ~ladderwise-00000000000000c2.old base.lvk\n";
    return encode_intent(intent);
}

// The cases run through registrations, orders, restores and then stray names. For a restore, what
// counts is whether each new file is still whole somewhere. With key1 already in place and c1 and
// c3 still temporary, all three are found and the restore is finished. With only c3 left, the
// files for key1 and key2 are gone, so it is undone and c3 is removed. Disk paths here use a
// forward slash, while paths in messages and records use a backslash.
const RecoveryCase kCases[] = {
    {"a clean folder stays as it is", one_client(), one_client(), {}},
    {"a registration whose package is whole gets its base record",
     with(one_client(), {{kOwnIntent, registration_intent_of("c2", 2)}, {"clients/key1_2.lvk", package_for("c2")}}),
     with(one_client(),
          {{"clients/key1_2.lvk", package_for("c2")},
           {"base.lvk", record_for("c1", 1, package_path(1, 1)) + record_for("c2", 2, package_path(1, 2))}}),
     {{.id = MessageId::RegistrationFinished, .path = "clients\\key1_2.lvk"}}},
    {"a registration that completed is told once",
     with(one_client(),
          {{kOwnIntent, registration_intent_of("c2", 2)},
           {"clients/key1_2.lvk", package_for("c2")},
           {"base.lvk", record_for("c1", 1, package_path(1, 1)) + record_for("c2", 2, package_path(1, 2))}}),
     with(one_client(),
          {{"clients/key1_2.lvk", package_for("c2")},
           {"base.lvk", record_for("c1", 1, package_path(1, 1)) + record_for("c2", 2, package_path(1, 2))}}),
     {{.id = MessageId::RegistrationFinished, .path = "clients\\key1_2.lvk"}}},
    {"a base record cut short is written whole",
     with(one_client(), {{kOwnIntent, registration_intent_of("c2", 2)},
                         {"clients/key1_2.lvk", package_for("c2")},
                         {"base.lvk", record_for("c1", 1, package_path(1, 1)) + std::string(40, 'x')}}),
     with(one_client(),
          {{"clients/key1_2.lvk", package_for("c2")},
           {"base.lvk", record_for("c1", 1, package_path(1, 1)) + record_for("c2", 2, package_path(1, 2))}}),
     {{.id = MessageId::RegistrationFinished, .path = "clients\\key1_2.lvk"}}},
    {"a package cut short is removed",
     with(one_client(),
          {{kOwnIntent, registration_intent_of("c2", 2)}, {"clients/key1_2.lvk", package_for("c2").substr(0, 500)}}),
     one_client(),
     {}},
    {"an empty package is removed",
     with(one_client(), {{kOwnIntent, registration_intent_of("c2", 2)}, {"clients/key1_2.lvk", ""}}),
     one_client(),
     {}},
    {"a package of other bytes under the name is not the registration's",
     with(one_client(), {{kOwnIntent, registration_intent_of("c2", 2)}, {"clients/key1_2.lvk", "the member's"}}),
     with(one_client(), {{"clients/key1_2.lvk", "the member's"}}),
     {}},
    {"a package without a base record and without an intent record is a sale",
     with(one_client(), {{"clients/key1_2.lvk", package_for("c2")}}),
     with(one_client(), {{"clients/key1_2.lvk", package_for("c2")}}),
     {}},
    {"an intent record cut short is only removed",
     with(one_client(),
          {{kOwnIntent, registration_intent_of("c2", 2).substr(0, 300)}, {"clients/key1_2.lvk", package_for("c2")}}),
     with(one_client(), {{"clients/key1_2.lvk", package_for("c2")}}),
     {}},
    {"an order staged and recorded is stamped and put in place",
     {{"keys/key1.lvk", stamped(0, 0)},
      {"level2.txt", "an old order"},
      {"~ladderwise-00000000000000b2.tmp", kOrderText},
      {"~ladderwise-00000000000000b3.intent", order_intent_of("~ladderwise-00000000000000b2.tmp")}},
     {{"keys/key1.lvk", stamped(kToday, 1)}, {"level2.txt", kOrderText}},
     {{.id = MessageId::OrderFinished, .path = "level2.txt"}}},
    {"an order renamed into place but not stamped is stamped",
     {{"keys/key1.lvk", stamped(0, 0)},
      {"level2.txt", kOrderText},
      {"~ladderwise-00000000000000b3.intent", order_intent_of("~ladderwise-00000000000000b2.tmp")}},
     {{"keys/key1.lvk", stamped(kToday, 1)}, {"level2.txt", kOrderText}},
     {{.id = MessageId::OrderFinished, .path = "level2.txt"}}},
    {"an order whose new file was cut short did not happen",
     {{"keys/key1.lvk", stamped(0, 0)},
      {"level2.txt", "an old order"},
      {"~ladderwise-00000000000000b2.tmp", kOrderText.substr(0, 10)},
      {"~ladderwise-00000000000000b3.intent", order_intent_of("~ladderwise-00000000000000b2.tmp")}},
     {{"keys/key1.lvk", stamped(0, 0)}, {"level2.txt", "an old order"}},
     {}},
    {"a restore whose new files are all whole is finished",
     {{"keys/key1.lvk", "new level"},
      {"keys/~ladderwise-00000000000000c0.old", "old level"},
      {"keys/~ladderwise-00000000000000c1.tmp", "new level 2"},
      {"~ladderwise-00000000000000c2.old", "old base"},
      {"~ladderwise-00000000000000c3.tmp", "new order"},
      {"~ladderwise-00000000000000c4.intent", restore_intent()}},
     {{"keys/key1.lvk", "new level"}, {"keys/key2.lvk", "new level 2"}, {"level2.txt", "new order"}},
     {{.id = MessageId::RestoreFinished}}},
    {"a restore not yet begun is finished too: its record is written only once every new file is",
     {{"keys/key1.lvk", "old level"},
      {"base.lvk", "old base"},
      {"keys/~ladderwise-00000000000000c5.tmp", "new level"},
      {"keys/~ladderwise-00000000000000c1.tmp", "new level 2"},
      {"~ladderwise-00000000000000c3.tmp", "new order"},
      {"~ladderwise-00000000000000c4.intent", restore_intent()}},
     {{"keys/key1.lvk", "new level"}, {"keys/key2.lvk", "new level 2"}, {"level2.txt", "new order"}},
     {{.id = MessageId::RestoreFinished}}},
    {"a restore whose undoing had begun removing its new files is undone",
     {{"keys/key1.lvk", "old level"},
      {"base.lvk", "old base"},
      {"~ladderwise-00000000000000c3.tmp", "new order"},
      {"~ladderwise-00000000000000c4.intent", restore_intent()}},
     {{"keys/key1.lvk", "old level"}, {"base.lvk", "old base"}},
     {{.id = MessageId::RestoreUndone}}},
    {"the finishing of a restore killed while it removed the old files is finished",
     {{"keys/key1.lvk", "new level"},
      {"keys/key2.lvk", "new level 2"},
      {"level2.txt", "new order"},
      {"~ladderwise-00000000000000c2.old", "old base"},
      {"~ladderwise-00000000000000c4.intent", restore_intent()}},
     {{"keys/key1.lvk", "new level"}, {"keys/key2.lvk", "new level 2"}, {"level2.txt", "new order"}},
     {{.id = MessageId::RestoreFinished}}},
    {"a record that lists no new file takes nothing away",
     {{"keys/key1.lvk", "old level"},
      {"base.lvk", "old base"},
      {"~ladderwise-00000000000000c4.intent", taking_intent()}},
     {{"keys/key1.lvk", "old level"}, {"base.lvk", "old base"}},
     {}},
    {"an old file set aside that no record accounts for any more is kept in recovered",
     {{"keys/key1.lvk", "new level"}, {"keys/~ladderwise-00000000000000c0.old", "old level"}},
     {{"keys/key1.lvk", "new level"},
      {"recovered/set-aside-00000000000000c0/keys/~ladderwise-00000000000000c0.old", "old level"}},
     {{.id = MessageId::OldFilesKept, .path = "recovered\\set-aside-00000000000000c0"}}},
    {"names of earlier versions' temporary files are the member's: nothing comes back, nothing goes",
     {{"level2.txt.old~", "the order"}, {"level2.txt.tmp~", "half an order"}, {"keys/key1.lvk.new~", "new"}},
     {{"level2.txt.old~", "the order"}, {"level2.txt.tmp~", "half an order"}, {"keys/key1.lvk.new~", "new"}},
     {}},
    {"a name like a file set aside stays beside its file",
     {{"level2.txt.old~", "older"}, {"level2.txt", "newer"}, {"clients/key1_9.lvk.old~", "a package?"}},
     {{"level2.txt.old~", "older"}, {"level2.txt", "newer"}, {"clients/key1_9.lvk.old~", "a package?"}},
     {}},
    {"names that only look like ours stay",
     {{"notes.txt.old~", "the member's"},
      {"keys/readme.tmp~", "the member's"},
      {"ladderwise-notes", "the member's"},
      {"clients/key1_1.lvk.bak", "the member's"}},
     {{"notes.txt.old~", "the member's"},
      {"keys/readme.tmp~", "the member's"},
      {"ladderwise-notes", "the member's"},
      {"clients/key1_1.lvk.bak", "the member's"}},
     {}},
    {"temporary files of ours go wherever they are",
     {{"~ladderwise-00000000000000d5.tmp", "x"},
      {"keys/~ladderwise-00000000000000d6.tmp", "x"},
      {"clients/~ladderwise-00000000000000d7.intent", "not a record"}},
     {},
     {}},
};

// The snapshot marks a folder by the text "<dir>" in place of its bytes, so no case may use that
// text as a file's content: the file would drop out of the comparison.
Files files_only(const TempFolder& t) {
    Files files;
    for (const auto& [path, bytes] : t.snapshot()) {
        if (bytes != "<dir>") {
            files[path] = bytes;
        }
    }
    return files;
}

} // namespace

// The prefix Cases puts the table's tests in a suite named Cases/Recovery. The plain tests further
// down can therefore use the name Recovery without mixing two fixtures in one suite, which
// GoogleTest does not allow.
class Recovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(Recovery, FinishesOrUndoesOnlyWhatTheProgramStarted) {
    const RecoveryCase& c = GetParam();
    TempFolder t;
    // Both folders exist in every case, even where no file goes into them. files_only keeps them
    // out of the comparison.
    t.make_dirs("keys");
    t.make_dirs("clients");
    for (const auto& [path, bytes] : c.before) {
        t.write(path, bytes);
    }
    const auto result = recover_folder(t.folder());
    // Undoing cut-short work is a normal result, so even the cases that end as if nothing had
    // started must report no failure.
    EXPECT_EQ(result.failure.kind, messages::Outcome::Kind::Nothing);
    EXPECT_EQ(result.told, c.told);
    // The map must match exactly, so a temporary file or intent record left behind fails the case
    // just as a lost file does.
    EXPECT_EQ(files_only(t), c.after);
    // The second run starts from what the first one left. It matters most for the old file moved
    // under recovered: it still has its .old name there, and must be neither moved nor told about
    // again.
    const auto again = recover_folder(t.folder());
    EXPECT_TRUE(again.told.empty()) << "told once: a second start finds nothing to do";
    EXPECT_EQ(files_only(t), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Recovery, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RecoveryCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // GoogleTest accepts only letters, digits and underscores here,
                                 // so "a clean folder" becomes "a_clean_folder". The cast is
                                 // needed because isalnum is undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// Comparing files would miss a rewrite with the same bytes, so this test looks at the recorded
// changes instead.
TEST(Recovery, InACleanFolderItWritesNothing) {
    TempFolder t;
    for (const auto& [path, bytes] : one_client()) {
        t.write(path, bytes);
    }
    // Recording starts after the files are laid out, so the steps can hold only what
    // recover_folder does.
    const journal::Recording recording;
    recover_folder(t.folder());
    EXPECT_TRUE(recording.steps().empty());
}

TEST(Recovery, AFailureIsToldAndTheRecordStaysForTheNextStart) {
    TempFolder t;
    // This is the state that the table expects to be finished: the package is whole and only its
    // base record is missing. Recovery therefore has to go on to the append, which is made to fail
    // below.
    for (const auto& [path, bytes] : with(one_client(), {{kOwnIntent, registration_intent_of("c2", 2)},
                                                         {"clients/key1_2.lvk", package_for("c2")}})) {
        t.write(path, bytes);
    }
    // The file has to go first, since a folder cannot be made under a name already taken. A folder
    // in its place stops the append even for root, which plain permissions would not.
    std::filesystem::remove(t.native("base.lvk"));
    t.make_dirs("base.lvk"); // the record cannot be appended
    const auto result = recover_folder(t.folder());
    EXPECT_EQ(result.failure.kind, messages::Outcome::Kind::Refused);
    // Stops the test here when there is no message, because the next line reads through it.
    ASSERT_TRUE(result.failure.message);
    EXPECT_EQ(result.failure.message->path, "base.lvk");
    // The record is the only sign that this package belongs to an unfinished registration. Were it
    // removed now, the next start would take the package for a sale, as in the table, and client
    // c2 would never get a base record.
    EXPECT_TRUE(t.exists(kOwnIntent)) << "tried again at the next start";
}
