// Level files that appear in keys while a window runs: taken once their bytes stay the same from one look to the
// next, refused with the checks of a received level file, each told once, and never looked at once held.
#include "health/level_arrivals.h"

#include "tests/support/temp_folder.h"
#include "workflow/startup.h"

#include <gtest/gtest.h>

using namespace testing_support;
using messages::MessageId;
using messages::Outcome;

namespace {

class LevelArrivals : public ::testing::Test {
protected:
    void SetUp() override { workflow::create_folders(t.folder()); }
    std::vector<health::LevelArrivals::Arrival> look() { return arrivals.look(t.folder(), shown); }
    TempFolder t;
    health::LevelArrivals arrivals;
    std::array<bool, 8> shown{};
};

TEST_F(LevelArrivals, ASoundFileIsTakenAtTheSecondLookAndToldOnce) {
    EXPECT_TRUE(look().empty());
    t.write("keys/key3.lvk", level_file_bytes(sample_chain()));
    EXPECT_TRUE(look().empty()); // first seen: it may still be being written
    const auto found = look();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].level, 3);
    EXPECT_EQ(found[0].outcome,
              Outcome::done({.id = MessageId::NoticeLevelTaken, .path = "keys\\key3.lvk", .number = 3}));
    EXPECT_TRUE(look().empty());
    // Nothing is copied or moved: keys holds what was put there.
    EXPECT_EQ(t.read("keys/key3.lvk"), level_file_bytes(sample_chain()));
}

TEST_F(LevelArrivals, AFileStillGrowingWaitsUntilItStaysTheSame) {
    const std::string whole = level_file_bytes(sample_chain());
    t.write("keys/key2.lvk", whole.substr(0, 500));
    look();
    t.write("keys/key2.lvk", whole.substr(0, 1000));
    EXPECT_TRUE(look().empty());
    t.write("keys/key2.lvk", whole);
    EXPECT_TRUE(look().empty());
    const auto found = look();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].outcome.succeeded());
}

TEST_F(LevelArrivals, ADamagedFileIsRefusedOnceByItsNameInTheFolderAndTakenWhenMended) {
    t.write("keys/key4.lvk", std::string(455, 'x'));
    look();
    const auto found = look();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].outcome,
              Outcome::refused({.id = MessageId::LevelFileTooShort, .path = "keys\\key4.lvk", .number = 455}));
    EXPECT_TRUE(look().empty());
    t.write("keys/key4.lvk", level_file_bytes(sample_chain()));
    look();
    ASSERT_EQ(look().size(), 1u);
}

TEST_F(LevelArrivals, HeldLevelsAndWhatIsNoLevelFileAreNotLookedAt) {
    t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
    shown[1] = true;
    t.write("keys/key5.lvk/inside", "a folder named like a level file");
    t.write("keys/key9.lvk", level_file_bytes(sample_chain()));
    look();
    EXPECT_TRUE(look().empty());
    // Given up, then back: told again.
    shown[1] = false;
    look();
    EXPECT_EQ(look().size(), 1u);
}

} // namespace
