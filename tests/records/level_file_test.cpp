/*
 * Checks the byte layout of level files and packages: a test puts a file of known bytes into a
 * fresh folder, acts on it through LevelFile or the package functions, then compares what is read
 * back. Records are 152 bytes long and counted from 1, so record r starts at (r - 1) * 152: record
 * 3 at 304, record 8 at 1064, record 9 at 1216. Tests that rewrite a record also compare the bytes
 * around it, because a level file carries content that a write has to leave alone.
 */
#include "records/level_file.h"
#include "records/numbers.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;

TEST(LevelFile, PathsNameTheFilesInTheirFolders) {
    TempFolder t;
    t.write("keys/key3.lvk", level_file_bytes(sample_chain("c")));
    EXPECT_TRUE(level_held(t.folder(), 3));
    EXPECT_EQ(LevelFile::open(t.folder(), 3, false).card(kHolderRecord), sample_chain("c")[0]);
    // Numbers 1 to 9 are taken by empty files, so the next free one is the first with two digits,
    // where padding or sorting by text would show.
    for (int m = 1; m <= 9; ++m) {
        t.write("clients/key2_" + std::to_string(m) + ".lvk", "");
    }
    const auto number = free_package_number(t.folder(), 2);
    EXPECT_EQ(number, 10) << "numbers in plain decimal, 10 after 9";
    write_package(t.folder(), package_path(2, number), card("client"), {});
    EXPECT_EQ(t.read("clients/key2_10.lvk").size(), kPackageSize);
    EXPECT_EQ(listing_form(package_file_name(2, number)), listing_form("key2_10.lvk"));
}

// Two zero records (304 bytes), the client's card as record 3 and four chain cards from byte 456
// add up to 7 * 152 = 1064 bytes.
TEST(LevelFile, PackageHoldsClientAndChainWithZeroFirstRecords) {
    TempFolder t;
    t.make_dirs("clients");
    const auto chain = sample_chain();
    write_package(t.folder(), "clients\\key2_1.lvk", card("client"), {chain[0], chain[1], chain[2], chain[3]});
    const auto bytes = t.read("clients/key2_1.lvk");
    ASSERT_EQ(bytes.size(), 1064u);
    EXPECT_EQ(bytes.substr(0, 304), std::string(304, '\0'));
    EXPECT_EQ(ContactCard::from_bytes(bytes.data() + 304), card("client"));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ContactCard::from_bytes(bytes.data() + 456 + i * 152), chain[i]);
    }
}

// cards[0] is record 3, so the chain ends at record 6 and the fifth card, record 7, is not part of
// it.
TEST(LevelFile, TheChainIsRecordsThreeToSix) {
    TempFolder t;
    const auto cards = sample_chain();
    t.write("keys/key1.lvk", level_file_bytes(cards));
    const auto chain = read_chain(LevelFile::open(t.folder(), 1, false));
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i], cards[i]);
    }
}

// Record 3 ends at byte 456. With 455 bytes record 2 is whole and record 3 is not; one more byte
// completes it.
TEST(LevelFile, ARecordIsHeldOnlyWhole) {
    TempFolder t;
    t.write("keys/key1.lvk", std::string(3 * 152 - 1, 'x'));
    EXPECT_TRUE(LevelFile::open(t.folder(), 1, false).holds(2));
    EXPECT_FALSE(LevelFile::open(t.folder(), 1, false).holds(kHolderRecord));
    t.write("keys/key1.lvk", std::string(3 * 152, 'x'));
    EXPECT_TRUE(LevelFile::open(t.folder(), 1, false).holds(kHolderRecord));
}

TEST(LevelFile, RecordThreeRewriteChangesOnlyItsBytes) {
    TempFolder t;
    const auto original = level_file_bytes(sample_chain(), 12, 45000.0, 2);
    t.write("keys/key1.lvk", original);
    {
        // The inner block ends the life of the open level before the file is read back.
        auto level = LevelFile::open(t.folder(), 1, true);
        level.write_card(kHolderRecord, card("renamed"));
    }
    const auto after = t.read("keys/key1.lvk");
    ASSERT_EQ(after.size(), original.size());
    EXPECT_EQ(after.substr(0, 304), original.substr(0, 304));
    EXPECT_EQ(ContactCard::from_bytes(after.data() + 304), card("renamed"));
    EXPECT_EQ(after.substr(456), original.substr(456));
}

TEST(LevelFile, OrderStampKeepsEverythingElse) {
    TempFolder t;
    const auto original = level_file_bytes(sample_chain(), 9, 45000.0, 1);
    t.write("keys/key1.lvk", original);
    {
        auto level = LevelFile::open(t.folder(), 1, true);
        EXPECT_EQ(level.order_date(), 45000.0);
        EXPECT_EQ(level.order_count(), 1);
        level.write_order(46378.0, 2);
    }
    auto expected = original;
    // The date is the first 8 bytes of record 8 and the count the first 2 of record 9. Patching a
    // copy of the original means the marker bytes in the rest of both records are compared too.
    write_double(expected.data() + 1064, 46378.0);
    write_int16(expected.data() + 1216, 2);
    EXPECT_EQ(t.read("keys/key1.lvk"), expected);
}

TEST(LevelFile, OrderStampExtendsAShortFileByWholeRecords) {
    TempFolder t;
    const auto original = level_file_bytes(sample_chain(), 7);
    t.write("keys/key1.lvk", original);
    // Seven records are 1064 bytes, so records 8 and 9 do not exist yet and the write has to grow
    // the file to 1368.
    LevelFile::open(t.folder(), 1, true).write_order(46378.0, 1);
    const auto after = t.read("keys/key1.lvk");
    ASSERT_EQ(after.size(), 9u * 152);
    EXPECT_EQ(after.substr(0, 1064), original);
    EXPECT_EQ(read_double(after.data() + 1064), 46378.0);
    // Record 8 holds the date in bytes 1064 to 1071; the other 144 bytes up to record 9 must be
    // zeros.
    EXPECT_EQ(after.substr(1072, 144), std::string(144, '\0'));
    EXPECT_EQ(read_int16(after.data() + 1216), 1);
}

TEST(LevelFile, SnapshotRestoreBringsBackBytesAndLength) {
    TempFolder t;
    const auto original = level_file_bytes(sample_chain(), 7);
    t.write("keys/key1.lvk", original);
    auto level = LevelFile::open(t.folder(), 1, true);
    // The snapshot covers records 8 and 9, which this file lacks, so restoring has to cut the file
    // back to 1064 bytes and not just rewrite bytes.
    const auto before = level.snapshot(kOrderDateRecord, 2);
    level.write_order(1.0, 1);
    level.restore(before);
    EXPECT_EQ(t.read("keys/key1.lvk"), original);
}

TEST(LevelFile, HeldLevelsAreOrdinaryFiles) {
    TempFolder t;
    t.write("keys/key1.lvk", "");
    t.write("keys/key3.lvk", "x");
    // A folder with a level file's name is not a held level, while the empty key1.lvk is.
    t.make_dirs("keys/key5.lvk");
    EXPECT_EQ(held_levels(t.folder()), (std::vector<int>{1, 3}));
}

TEST(LevelFile, FreePackageNumberFillsGaps) {
    TempFolder t;
    t.make_dirs("clients");
    EXPECT_EQ(free_package_number(t.folder(), 1), 1);
    t.write("clients/key1_2.lvk", "x");
    EXPECT_EQ(free_package_number(t.folder(), 1), 1);
    t.write("clients/key1_1.lvk", "x");
    EXPECT_EQ(free_package_number(t.folder(), 1), 3);
    t.make_dirs("clients/key1_3.lvk");
    EXPECT_EQ(free_package_number(t.folder(), 1), 3) << "a folder does not take the number";
}
