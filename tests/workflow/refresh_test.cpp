#include "records/level_file.h"
#include "tests/support/temp_folder.h"
#include "workflow/refresh.h"
#include "workflow/startup.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;
using namespace workflow;

TEST(Refresh, LevelFileOneIsTheMasterCopy) {
    TempFolder t;
    const auto first = level_file_bytes(sample_chain("a"));
    auto second_chain = sample_chain("b");
    const auto second = level_file_bytes(second_chain, 12);
    t.write("keys/key1.lvk", first);
    t.write("keys/key2.lvk", second);
    Session session;
    startup_scan(t.folder(), session);
    const auto result = refresh(t.folder(), session);
    ASSERT_TRUE(result.ran);
    EXPECT_EQ(session.own_card, sample_chain("a")[0]);
    EXPECT_EQ(result.shown[0].bytes(), "amember");
    EXPECT_EQ(t.read("keys/key1.lvk"), first);
    auto expected = second;
    sample_chain("a")[0].to_bytes(expected.data() + 304);
    EXPECT_EQ(t.read("keys/key2.lvk"), expected) << "only bytes 304..455 change";
}

TEST(Refresh, NeverCreatesLevelFileOne) {
    TempFolder t;
    t.write("keys/key2.lvk", level_file_bytes(sample_chain("b")));
    Session session;
    startup_scan(t.folder(), session);
    const auto result = refresh(t.folder(), session);
    EXPECT_FALSE(t.exists("keys/key1.lvk"));
    EXPECT_EQ(result.shown[0].bytes(), "bmember");
}

TEST(Refresh, ALevelFileArrivingLaterReceivesTheOwnCard) {
    TempFolder t;
    t.write("keys/key1.lvk", level_file_bytes(sample_chain("a")));
    Session session;
    startup_scan(t.folder(), session);
    refresh(t.folder(), session);
    t.write("keys/key4.lvk", level_file_bytes(sample_chain("d")));
    refresh(t.folder(), session);
    EXPECT_EQ(LevelFile::open(t.folder(), 4, false).card(3), sample_chain("a")[0]);
    EXPECT_EQ(session.working_level, 1);
}

TEST(Refresh, AShortLevelFileIsWrittenAndGrows) {
    TempFolder t;
    t.write("keys/key1.lvk", std::string(100, 'q'));
    Session session;
    session.working_level = 1;
    refresh(t.folder(), session);
    const auto bytes = t.read("keys/key1.lvk");
    ASSERT_EQ(bytes.size(), 456u);
    EXPECT_EQ(bytes.substr(0, 100), std::string(100, 'q'));
    EXPECT_EQ(bytes.substr(304), std::string(152, '\0')) << "the zero card read past the end is written back";
}
