#include "records/level_file.h"
#include "tests/support/temp_folder.h"
#include "workflow/refresh.h"
#include "workflow/startup.h"

#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;
using namespace workflow;

TEST(Startup, CreatesMissingFolders) {
    TempFolder t;
    EXPECT_TRUE(create_folders(t.folder()).succeeded());
    EXPECT_TRUE(std::filesystem::is_directory(t.native("keys")));
    EXPECT_TRUE(std::filesystem::is_directory(t.native("clients")));
    EXPECT_TRUE(create_folders(t.folder()).succeeded()) << "second start finds them";
}

TEST(Startup, AnOrdinaryFileNamedKeysCountsAsPresent) {
    TempFolder t;
    t.write("keys", "not a folder");
    EXPECT_TRUE(create_folders(t.folder()).succeeded());
    EXPECT_EQ(t.read("keys"), "not a folder");
    Session session;
    EXPECT_TRUE(startup_scan(t.folder(), session).loaded.empty());
    EXPECT_EQ(session.working_level, 0);
}

TEST(Startup, ScanLoadsEveryHeldLevelSoTheHighestWins) {
    TempFolder t;
    t.write("keys/key1.lvk", level_file_bytes(sample_chain("a")));
    t.write("keys/key3.lvk", level_file_bytes(sample_chain("c")));
    Session session;
    const auto scan = startup_scan(t.folder(), session);
    EXPECT_EQ(scan.loaded, (std::vector<int>{1, 3}));
    EXPECT_EQ(session.working_level, 3);
    EXPECT_EQ(session.own_card, sample_chain("c")[0]) << "record 3 of the highest level until the refresh";
}

TEST(Startup, NoLevelHeldStaysAtLevelZero) {
    TempFolder t;
    create_folders(t.folder());
    Session session;
    const auto scan = startup_scan(t.folder(), session);
    EXPECT_TRUE(scan.loaded.empty());
    EXPECT_EQ(session.working_level, 0);
    const auto before = t.snapshot();
    EXPECT_FALSE(refresh(t.folder(), session).ran);
    EXPECT_EQ(t.snapshot(), before);
}
