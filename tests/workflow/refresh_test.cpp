#include "records/level_file.h"
#include "tests/support/temp_folder.h"
#include "workflow/refresh.h"
#include "workflow/startup.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <vector>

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
    // The expected file is the old one with the card laid over it at 304, the end of two 152-byte
    // records. With 12 records in the file, the comparison also covers a long tail behind the
    // card.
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
    // No second startup_scan follows, so refresh itself has to find the new file. The working
    // level set at the start stays 1 although level 4 is now present.
    t.write("keys/key4.lvk", level_file_bytes(sample_chain("d")));
    refresh(t.folder(), session);
    EXPECT_EQ(LevelFile::open(t.folder(), 4, false).card(3), sample_chain("a")[0]);
    EXPECT_EQ(session.working_level, 1);
}

namespace {

// The lengths used below fall around record 3: 100 and 303 end before it and 400 ends inside it.
// All three count as damaged.
std::string cut(const std::string& bytes, std::size_t length) {
    return bytes.substr(0, length);
}

// Record 3 of an otherwise whole level file turned to zeros, as a copy that never finished leaves it.
std::string zero_card(std::string bytes) {
    std::fill(bytes.begin() + 304, bytes.begin() + 456, '\0');
    return bytes;
}

// Bytes with the card laid into record 3, grown with zeros as far as needed.
std::string with_card(std::string bytes, const ContactCard& card) {
    // Only grows: a file of 100 bytes becomes 456 long with zeros from 100 to 303, while a longer
    // one keeps its tail. This has to come before to_bytes, which writes the card through a bare
    // pointer.
    if (bytes.size() < 456) {
        bytes.resize(456, '\0');
    }
    card.to_bytes(bytes.data() + 304);
    return bytes;
}

struct DamageCase {
    const char* name;
    std::map<int, std::string> before;      // level -> bytes
    std::map<int, std::string> after;       // level -> bytes
    std::vector<messages::Message> notices; // told by the first refresh
    // Empty when no whole card was found; the test also takes that as the sign that nothing was
    // repaired.
    std::string shown_name;                 // the own card's name afterwards
};

const std::string kA = level_file_bytes(sample_chain("a"));
const std::string kB = level_file_bytes(sample_chain("b"));
const std::string kC = level_file_bytes(sample_chain("c"), 12);

messages::Message repaired(int level) {
    return {.id = messages::MessageId::LevelFileRepaired, .path = level_file_path(level)};
}

// In the first row levels 2 and 3 are both whole and level 3 wins, so its card goes into file 1
// and over the one in file 2. Only level 1 is told as repaired, since file 2 was not damaged and
// merely received another card.
const DamageCase kDamageCases[] = {
    {"level file 1 cut short takes the highest whole card",
     {{1, cut(kA, 100)}, {2, kB}, {3, kC}},
     {{1, with_card(cut(kA, 100), sample_chain("c")[0])}, {2, with_card(kB, sample_chain("c")[0])}, {3, kC}},
     {repaired(1)},
     "cmember"},
    {"level file 1 with zeros for a card",
     {{1, zero_card(kA)}, {2, kB}},
     {{1, with_card(kA, sample_chain("b")[0])}, {2, kB}},
     {repaired(1)},
     "bmember"},
    {"level file 1 cut in the middle of its card",
     {{1, cut(kA, 400)}, {4, kB}},
     {{1, with_card(cut(kA, 400), sample_chain("b")[0])}, {4, kB}},
     {repaired(1)},
     "bmember"},
    {"a damaged level file 2 gets the master copy back",
     {{1, kA}, {2, cut(kB, 303)}},
     {{1, kA}, {2, with_card(cut(kB, 303), sample_chain("a")[0])}},
     {repaired(2)},
     "amember"},
    {"nothing whole to take the card from: nothing written",
     {{1, cut(kA, 100)}, {2, zero_card(kB)}},
     {{1, cut(kA, 100)}, {2, zero_card(kB)}},
     {{.id = messages::MessageId::LevelFileDamaged, .path = level_file_path(1)},
      {.id = messages::MessageId::LevelFileDamaged, .path = level_file_path(2)}},
     ""},
};

} // namespace

class DamagedMasterCard : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedMasterCard, ADamagedLevelFileNeverSuppliesTheCardAndIsRepairedOnce) {
    const DamageCase& c = GetParam();
    TempFolder t;
    for (const auto& [level, bytes] : c.before) {
        t.write("keys/key" + std::to_string(level) + ".lvk", bytes);
    }
    Session session;
    startup_scan(t.folder(), session);
    const auto first = refresh(t.folder(), session);
    EXPECT_EQ(first.failure.kind, messages::Outcome::Kind::Nothing);
    EXPECT_EQ(first.notices, c.notices);
    for (const auto& [level, bytes] : c.after) {
        EXPECT_EQ(t.read("keys/key" + std::to_string(level) + ".lvk"), bytes) << "level " << level;
    }
    EXPECT_EQ(first.shown[0].bytes(), c.shown_name);
    // The same folder and Session again: a repair has to leave a file that counts as whole, or its
    // notice would come back.
    const auto second = refresh(t.folder(), session);
    if (c.shown_name.empty()) {
        EXPECT_EQ(second.notices, c.notices) << "still damaged: the window tells it once in a run";
    } else {
        EXPECT_TRUE(second.notices.empty()) << "repaired: nothing more to tell";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedMasterCard, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// One rule of the member's card, which the refresh takes and the folder's check judges by: level file 1 when it
// holds the card whole, else the highest level file that does.
TEST(MasterCard, IsLevelOneElseTheHighestWholeOne) {
    const std::vector<std::pair<std::map<int, bool>, std::optional<int>>> cases = {
        {{{1, true}, {2, true}, {3, true}}, 1},
        {{{1, false}, {2, true}, {3, true}}, 3},
        {{{2, true}, {4, true}, {5, false}}, 4},
        {{{1, false}, {2, false}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [holds, master] : cases) {
        EXPECT_EQ(workflow::master_level(holds), master);
    }
}
