/*
 * Checks the layer that finds, lists, opens and replaces files below a folder, using paths with
 * backslashes that are turned into native ones. Replacing goes through a staged temporary file
 * that is renamed over the target, so the old content stays until the new one is complete.
 * Failures arrive as FileError, which carries the path, the action and either a system code or the
 * obstacle met, and turns into a message. Two test aids look inside: an armed fault makes a chosen
 * call fail, and a journal recording lists the steps taken while it exists.
 */
#include "records/file_replacement.h"
#include "records/file_system.h"
#include "records/intent.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <system_error>

using namespace records;
using testing_support::TempFolder;

TEST(FileSystem, NativePathsComeFromTheProgramsOwnForm) {
    const Folder folder("/work");
    EXPECT_EQ(folder.native("keys\\key1.lvk"), std::filesystem::path("/work") / "keys" / "key1.lvk");
}

TEST(FileSystem, PresenceCountsOrdinaryFilesOnly) {
    TempFolder t;
    t.write("keys/key1.lvk", "x");
    // A folder with a file's name exists but doesn't count as present.
    t.make_dirs("keys/key3.lvk");
    EXPECT_TRUE(is_present(t.folder(), "keys\\key1.lvk"));
    EXPECT_FALSE(is_present(t.folder(), "keys\\key2.lvk"));
    EXPECT_FALSE(is_present(t.folder(), "keys\\key3.lvk"));
    EXPECT_TRUE(exists_any(t.folder(), "keys\\key3.lvk"));
    // A missing parent folder means absent too, and is not an error.
    EXPECT_FALSE(is_present(t.folder(), "nowhere\\key1.lvk"));
}

TEST(FileSystem, TwoHandlesSeeEachOthersWrites) {
    TempFolder t;
    auto first = File::open(t.folder(), "base.lvk", OpenMode::ReadWriteCreate);
    auto second = File::open(t.folder(), "base.lvk", OpenMode::ReadWriteCreate);
    // Written through one handle and read through the other while both are open, so neither may
    // hold back or remember content.
    second.write_at(0, "abc", 3);
    char got[4] = {};
    // Four bytes are asked for and three exist: a read at the end reports the shorter count and
    // doesn't throw.
    EXPECT_EQ(first.read_at(0, got, 4), 3u);
    EXPECT_EQ(std::string(got, 3), "abc");
    EXPECT_EQ(first.size(), 3u);
}

TEST(FileSystem, CreateNewRefusesAnExistingFile) {
    TempFolder t;
    t.write("clients/key1_1.lvk", "old");
    try {
        // The refusal must come before the file is emptied, which the read at the end confirms.
        File::open(t.folder(), "clients\\key1_1.lvk", OpenMode::CreateNew);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), "clients\\key1_1.lvk");
        EXPECT_EQ(e.action(), FileAction::Create);
        EXPECT_NE(e.code(), 0);
    }
    EXPECT_EQ(t.read("clients/key1_1.lvk"), "old");
}

TEST(FileSystem, ReplaceFileLeavesNoTemporary) {
    TempFolder t;
    // Much longer than the new text, so any rest of the old content would show.
    t.write("level2.txt", std::string(500, 'x'));
    replace_file(t.folder(), "level2.txt", "new");
    EXPECT_EQ(t.read("level2.txt"), "new");
    EXPECT_EQ(t.snapshot().size(), 1u);
    replace_file(t.folder(), "level3.txt", "first");
    EXPECT_EQ(t.read("level3.txt"), "first");
    EXPECT_EQ(t.snapshot().size(), 2u);
}

TEST(FileSystem, AStagedFileNeverPlacedLeavesTheOldFileAndNoTemporary) {
    TempFolder t;
    t.write("level2.txt", "old");
    {
        // The constructor already writes the new text to the temporary file. The inner block makes
        // the destructor run before the checks, and since the file was never placed, it removes
        // the temporary one.
        StagedFile staged(t.folder(), "level2.txt", "new");
        EXPECT_EQ(t.read("level2.txt"), "old");
        EXPECT_EQ(t.read(staged.temporary()), "new");
    }
    EXPECT_EQ(t.read("level2.txt"), "old");
    EXPECT_EQ(t.snapshot().size(), 1u);
    { StagedFile staged(t.folder(), "level3.txt", "new"); }
    EXPECT_FALSE(t.exists("level3.txt")) << "a file that was not there stays away";
    EXPECT_EQ(t.snapshot().size(), 1u);
}

TEST(FileSystem, InjectedFailureHitsTheArmedCallOnly) {
    TempFolder t;
    {
        // Calls are counted from 1 and each of these lookups makes one, so the second fails and
        // the third works again. The failed call counts too, which makes three.
        const fault::Armed armed(2, ENOSPC);
        EXPECT_NO_THROW(is_present(t.folder(), "a"));
        try {
            is_present(t.folder(), "b");
            FAIL() << "second call did not fail";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), "b");
            EXPECT_EQ(e.code(), ENOSPC);
            EXPECT_EQ(e.message(), (messages::Message{.id = messages::MessageId::CannotLookUp,
                                                      .path = "b",
                                                      .reason = std::system_category().message(ENOSPC)}));
        }
        EXPECT_NO_THROW(is_present(t.folder(), "c"));
        EXPECT_EQ(fault::calls(), 3);
    }
    EXPECT_EQ(fault::calls(), 0) << "the guard's end disarms and starts the count again";
    EXPECT_NO_THROW(is_present(t.folder(), "a"));
    EXPECT_NO_THROW(is_present(t.folder(), "b")) << "no longer armed";
}

TEST(FileSystem, EachFailingActionHasItsMessage) {
    const std::pair<FileAction, messages::MessageId> cases[] = {
        {FileAction::Create, messages::MessageId::CannotCreateFile},
        {FileAction::Open, messages::MessageId::CannotOpenFile},
        {FileAction::Read, messages::MessageId::CannotReadFile},
        {FileAction::Write, messages::MessageId::CannotWriteFile},
        {FileAction::Flush, messages::MessageId::CannotFlushFile},
        {FileAction::Resize, messages::MessageId::CannotResizeFile},
        {FileAction::Rename, messages::MessageId::CannotRenameFile},
        {FileAction::Remove, messages::MessageId::CannotRemove},
        {FileAction::MakeFolder, messages::MessageId::CannotMakeFolder},
        {FileAction::Lookup, messages::MessageId::CannotLookUp},
        {FileAction::SyncFolder, messages::MessageId::CannotSyncFolder},
    };
    // The reason is passed through unchanged, while the action alone selects the message.
    for (const auto& [action, id] : cases) {
        const auto message = FileError("keys\\key1.lvk", action, EIO, "why").message();
        EXPECT_EQ(message.id, id);
        EXPECT_EQ(message.path, "keys\\key1.lvk");
        EXPECT_EQ(message.reason, "why");
    }
}

#ifndef _WIN32
TEST(FileSystem, ALinkToNothingIsNotPresentAndDoesNotFailTheListing) {
    TempFolder t;
    t.write("clients/key1_1.lvk", "x");
    // The link's target doesn't exist. The listing has to leave the link out and still go on to
    // the entries around it.
    std::filesystem::create_symlink("nowhere", t.native("clients/key1_2.lvk"));
    t.write("clients/key1_3.lvk", "x");
    auto names = present_files(t.folder(), "clients");
    // The order of a folder listing is not fixed, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"key1_1.lvk", "key1_3.lvk"}));
}
#endif

TEST(FileSystem, ListedNamesCompareLikeTheFileSystemDoes) {
    TempFolder t;
    t.write("clients/KEY1_1.LVK", "x");
    t.write("clients/key1_2.lvk", "x");
    t.make_dirs("clients/key1_3.lvk");
    auto names = present_files(t.folder(), "clients");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{listing_form("KEY1_1.LVK"), listing_form("key1_2.lvk")}));
    // Holds on both kinds of file system: the two spellings have the same form exactly where case
    // is ignored.
    EXPECT_EQ(listing_form("KEY1_1.LVK") == listing_form("key1_1.lvk"), names_ignore_case());
    EXPECT_TRUE(present_files(t.folder(), "nowhere").empty());
}

TEST(FileSystem, ARefusalNamesTheEntryInTheWay) {
    const auto link = FileError::refused("keys", FileAction::Open, Obstacle::Link);
    // A refusal has no system reason, so its message carries only the id and the path. Its outcome
    // is Refused, whereas an error from the system gives Failed.
    EXPECT_EQ(link.message(), (messages::Message{.id = messages::MessageId::LinkNotWritten, .path = "keys"}));
    EXPECT_EQ(outcome_of(link).kind, messages::Outcome::Kind::Refused);
    const auto folder = FileError::refused("level2.txt", FileAction::Write, Obstacle::NotAFile);
    EXPECT_EQ(folder.message(), (messages::Message{.id = messages::MessageId::NotAPlainFile, .path = "level2.txt"}));
    EXPECT_EQ(outcome_of(FileError("base.lvk", FileAction::Write, EIO, "why")).kind, messages::Outcome::Kind::Failed);
}

TEST(FileSystem, TemporaryFilesHaveUnpredictableNamesOfTheirOwn) {
    TempFolder t;
    t.make_dirs("keys");
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const File file = File::create_temporary(t.folder(), "keys", ".tmp");
        // The digits only stand for the length: 16 characters between prefix and suffix.
        ASSERT_EQ(file.path().size(), std::string("keys\\~ladderwise-0123456789abcdef.tmp").size()) << file.path();
        EXPECT_EQ(file.path().rfind("keys\\~ladderwise-", 0), 0u);
        // Skips the five characters of the folder part, as own_name takes a bare name.
        EXPECT_TRUE(own_name(file.path().substr(5)));
        names.insert(file.path());
    }
    EXPECT_EQ(names.size(), 20u);
    // The folder counts as an entry as well, so 20 files make 21.
    EXPECT_EQ(t.snapshot().size(), 21u) << "each one created, none opened twice";
}

TEST(FileSystem, ReplacingAFolderOrWritingIntoOneIsRefused) {
    TempFolder t;
    // Creates level2.txt as a folder with a file in it, which none of the three attempts may
    // disturb.
    t.write("level2.txt/inside", "kept");
    for (const auto& attempt : std::vector<std::function<void()>>{
             [&] { replace_file(t.folder(), "level2.txt", "new"); },
             [&] { File::open(t.folder(), "level2.txt", OpenMode::ReadWrite); },
             [&] { File::open(t.folder(), "level2.txt", OpenMode::ReadWriteCreate); },
         }) {
        try {
            attempt();
            ADD_FAILURE() << "not refused";
        } catch (const FileError& e) {
            EXPECT_EQ(e.obstacle(), Obstacle::NotAFile);
            EXPECT_EQ(e.path(), "level2.txt");
        }
    }
    EXPECT_EQ(t.read("level2.txt/inside"), "kept");
    // The folder and the file inside it.
    EXPECT_EQ(t.snapshot().size(), 2u) << "no temporary file left";
}

TEST(FileSystem, ListingTellsTheKindOfEachEntry) {
    TempFolder t;
    t.write("clients/key1_1.lvk", "x");
    t.make_dirs("clients/key1_2.lvk");
    std::map<std::string, std::pair<EntryKind, bool>> got;
    for (const auto& entry : list_entries(t.folder(), "clients")) {
        got[entry.name] = {entry.kind, entry.present};
    }
    EXPECT_EQ(got, (std::map<std::string, std::pair<EntryKind, bool>>{
                       {listing_form("key1_1.lvk"), {EntryKind::File, true}},
                       {listing_form("key1_2.lvk"), {EntryKind::Folder, false}}}));
    EXPECT_TRUE(list_entries(t.folder(), "nowhere").empty());
    t.write("keys", "a file where a folder would be");
    // A file where a folder is expected lists as empty, just like a missing folder.
    EXPECT_TRUE(list_entries(t.folder(), "keys").empty());
    EXPECT_EQ(entry_kind(t.folder(), "clients\\key1_2.lvk"), EntryKind::Folder);
    EXPECT_EQ(entry_kind(t.folder(), "clients\\key1_3.lvk"), std::nullopt);
}

TEST(FileSystem, ReplacingKeepsOneRenameAndSyncsTheFolder) {
    TempFolder t;
    t.write("level2.txt", "old");
    std::vector<journal::Step> steps;
    {
        const journal::Recording recording;
        replace_file(t.folder(), "level2.txt", "new");
        // Copied out because the recording ends with the block.
        steps = recording.steps();
    }
    std::vector<journal::StepKind> kinds;
    for (const auto& step : steps) {
        kinds.push_back(step.kind);
    }
    using journal::StepKind;
    // The order is what protects the content. Flushing before the rename keeps the final name from
    // pointing at unwritten data after a crash, and syncing the folder afterwards makes the rename
    // itself last.
    EXPECT_EQ(kinds, (std::vector<StepKind>{StepKind::Open, StepKind::Write, StepKind::Flush, StepKind::Rename,
                                            StepKind::SyncFolder}));
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[3].to, "level2.txt");
    EXPECT_EQ(steps[3].path, steps[0].path) << "the temporary file is renamed over the old one";
    EXPECT_EQ(steps[4].path, "");
    EXPECT_EQ(t.read("level2.txt"), "new");
}

TEST(FileSystem, NothingIsRecordedWhenNothingRecords) {
    TempFolder t;
    replace_file(t.folder(), "level2.txt", "new");
    // Begins after the replacement, so earlier steps must not turn up in it.
    const journal::Recording recording;
    EXPECT_TRUE(recording.steps().empty());
}
