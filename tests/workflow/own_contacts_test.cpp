/*
 * Opens and saves the user's own contact card against a temporary folder with several held levels.
 * A save turns the box texts into one card, writes it into record 3 of each held level file and
 * keeps it in the session; opening gives the texts back and says whether the name may still be
 * edited.
 */
#include "records/level_file.h"
#include "tests/support/temp_folder.h"
#include "workflow/own_contacts.h"
#include "workflow/refresh.h"
#include "workflow/startup.h"

#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;
using namespace workflow;
using messages::MessageId;

namespace {
class OwnContacts : public ::testing::Test {
protected:
    void SetUp() override {
        // The gap at level 3 must neither stop a save before level 4 nor be filled by it.
        for (int n : {1, 2, 4}) {
            t.write("keys/key" + std::to_string(n) + ".lvk", level_file_bytes(sample_chain(), 9, 45000.0, 1));
        }
        create_folders(t.folder());
        startup_scan(t.folder(), session);
        refresh(t.folder(), session);
    }
    TempFolder t;
    Session session;
};
} // namespace

TEST_F(OwnContacts, SaveWritesRecordThreeOfHeldLevelsOnly) {
    const auto before = t.snapshot();
    const CardTexts boxes = texts({"me", "me@example.org", "", "1", "Z1", "a\r\nb"});
    ASSERT_TRUE(save_own_contacts(t.folder(), session, boxes).succeeded());
    EXPECT_EQ(session.own_card, card_from_texts(boxes));
    for (int n : {1, 2, 4}) {
        const auto path = "keys/key" + std::to_string(n) + ".lvk";
        auto expected = before.at(path);
        // Record 3 starts after two records of 152 bytes, at 304. The rest, including the order
        // date and count, must stay as it was.
        card_from_texts(boxes).to_bytes(expected.data() + 304);
        EXPECT_EQ(t.read(path), expected);
    }
    EXPECT_EQ(t.snapshot().size(), before.size()) << "no level file created";
}

TEST_F(OwnContacts, EmptyBoxesSaveACardOfSpaces) {
    ASSERT_TRUE(save_own_contacts(t.folder(), session, {}).succeeded());
    EXPECT_EQ(LevelFile::open(t.folder(), 2, false).card(3), ContactCard::blank());
}

TEST_F(OwnContacts, UnchangedSaveDropsLeadingSpaces) {
    // A chain of one card lands in record 3, so these padded texts are what the boxes are filled
    // from after the refresh.
    t.write("keys/key1.lvk", level_file_bytes({card("  spaced", "  e@x")}));
    refresh(t.folder(), session);
    const auto start = open_own_contacts(t.folder(), session);
    EXPECT_EQ(start.texts[0].bytes(), "spaced");
    ASSERT_TRUE(save_own_contacts(t.folder(), session, start.texts).succeeded());
    EXPECT_EQ(LevelFile::open(t.folder(), 1, false).card(3), card("spaced", "e@x"));
}

TEST_F(OwnContacts, BadCharacterRefusesAndTouchesNothing) {
    const auto before = t.snapshot();
    const auto old_card = session.own_card;
    // The bad character is in the last box, so all boxes have to be checked before the first file
    // or the session card changes.
    const auto outcome = save_own_contacts(t.folder(), session, texts({"me", "", "", "", "", "\xC4"}));
    EXPECT_EQ(outcome.message, messages::Message{.id = MessageId::BadCharacters});
    EXPECT_EQ(t.snapshot(), before);
    EXPECT_EQ(session.own_card, old_card);
}

TEST_F(OwnContacts, NameBoxLockedOnceTheFirstLevelOnePackageExists) {
    EXPECT_TRUE(open_own_contacts(t.folder(), session).name_enabled);
    // An empty file is enough to lock the name, and no refresh is needed: the folder is looked at
    // on each opening.
    t.write("clients/key1_1.lvk", "");
    EXPECT_FALSE(open_own_contacts(t.folder(), session).name_enabled);
}
