#include "records/file_system.h"
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace records;
using testing_support::TempFolder;

TEST(FileSystem, NativePathsComeFromTheProgramsOwnForm) {
    const Folder folder("/work");
    EXPECT_EQ(folder.native("keys\\key1.lvk"), std::filesystem::path("/work") / "keys" / "key1.lvk");
}

TEST(FileSystem, PresenceCountsOrdinaryFilesOnly) {
    TempFolder t;
    t.write("keys/key1.lvk", "x");
    t.make_dirs("keys/key3.lvk");
    EXPECT_TRUE(is_present(t.folder(), "keys\\key1.lvk"));
    EXPECT_FALSE(is_present(t.folder(), "keys\\key2.lvk"));
    EXPECT_FALSE(is_present(t.folder(), "keys\\key3.lvk"));
    EXPECT_TRUE(exists_any(t.folder(), "keys\\key3.lvk"));
    EXPECT_FALSE(is_present(t.folder(), "nowhere\\key1.lvk"));
}

TEST(FileSystem, TwoHandlesSeeEachOthersWrites) {
    TempFolder t;
    auto first = File::open(t.folder(), "base.lvk", OpenMode::ReadWriteCreate);
    auto second = File::open(t.folder(), "base.lvk", OpenMode::ReadWriteCreate);
    second.write_at(0, "abc", 3);
    char got[4] = {};
    EXPECT_EQ(first.read_at(0, got, 4), 3u);
    EXPECT_EQ(std::string(got, 3), "abc");
    EXPECT_EQ(first.size(), 3u);
}

TEST(FileSystem, CreateNewRefusesAnExistingFile) {
    TempFolder t;
    t.write("clients/key1_1.lvk", "old");
    try {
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
    t.write("level2.txt", std::string(500, 'x'));
    replace_file(t.folder(), "level2.txt", "new");
    EXPECT_EQ(t.read("level2.txt"), "new");
    EXPECT_EQ(t.snapshot().size(), 1u);
}

TEST(FileSystem, InjectedFailureHitsTheArmedCallOnly) {
    TempFolder t;
    fault::arm(2, ENOSPC);
    EXPECT_NO_THROW(is_present(t.folder(), "a"));
    try {
        is_present(t.folder(), "b");
        FAIL() << "second call did not fail";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), "b");
        EXPECT_EQ(e.code(), ENOSPC);
        EXPECT_EQ(describe(e), "Не удалось проверить наличие файла b: " + e.reason());
    }
    EXPECT_NO_THROW(is_present(t.folder(), "c"));
    EXPECT_EQ(fault::calls(), 3);
    fault::disarm();
}
