// The demo folder a newcomer first sees: written whole, and every card's texts within their fields (the writer
// refuses one that is not, so that the demo never shows a value cut at its width).
#include "records/contact_card.h"
#include "records/level_file.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(DemoFolder, IsWrittenWithCardsThatFitTheirFields) {
    testing_support::TempFolder t;
    const std::string command = std::string(LADDERWISE_DEMO_FOLDER) + " '" + t.folder().root().string() + "/demo'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const records::Folder demo(t.folder().root() / "demo");
    for (const int level : {1, 2}) {
        const auto level_file = records::LevelFile::open(demo, level, false);
        for (int record = records::kHolderRecord; record <= 7; ++record) {
            const records::ContactCard card = level_file.card(record);
            EXPECT_EQ(card.shown(records::Field::WMID).view().front(), 'Z');
        }
    }
    EXPECT_EQ(records::LevelFile::open(demo, 1, false).card(records::kHolderRecord).shown(records::Field::WMID).view(),
              "Z10020030040");
}

} // namespace
