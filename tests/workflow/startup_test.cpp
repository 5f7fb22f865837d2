/*
 * Exercises create_folders and startup_scan on real temporary folders, with and without injected
 * file failures. A test lays out level files under keys, runs the scan, then compares the list of
 * loaded levels with the working level and card left in the Session. The last test first counts
 * the scan's file calls, then repeats the scan with a different call failing each time.
 */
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
    // Level 2 is left out on purpose: the gap must not end the scan, so levels 1 and 3 are both
    // loaded.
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
    // Taken after the folders are made and the scan has run, so the comparison covers the refresh
    // alone.
    const auto before = t.snapshot();
    EXPECT_FALSE(refresh(t.folder(), session).ran);
    EXPECT_EQ(t.snapshot(), before);
}

TEST(Startup, TheScanCarriesOnAfterAFailureAndReportsIt) {
    TempFolder t;
    for (int n = 1; n <= 3; ++n) {
        t.write("keys/key" + std::to_string(n) + ".lvk", level_file_bytes(sample_chain(std::to_string(n))));
    }
    int calls = 0;
    {
        // No call is number 0, so this run only counts; the count is read before the object goes
        // out of scope and bounds k below.
        const fault::Armed counting(0, 0);
        Session session;
        startup_scan(t.folder(), session);
        calls = fault::calls();
    }
    bool lookup_failed = false;
    bool read_failed = false;
    for (int k = 1; k <= calls; ++k) {
        Session session;
        // The lambda limits the armed fault to the scan, so it has ended before the checks run.
        const auto scan = [&] {
            const fault::Armed armed(k, EIO);
            return startup_scan(t.folder(), session);
        }();
        ASSERT_TRUE(scan.failure.message) << k;
        // Must stop the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(scan.loaded.empty()) << k;
        EXPECT_EQ(session.working_level, scan.loaded.back()) << k;
        if (scan.failure.message->path != "keys\\key2.lvk") {
            continue;
        }
        if (scan.failure.message->id == messages::MessageId::CannotLookUp) {
            lookup_failed = true;
            EXPECT_EQ(scan.loaded, (std::vector<int>{1, 3})) << "a level whose lookup failed is skipped";
        } else {
            read_failed = true;
            EXPECT_EQ(scan.loaded, (std::vector<int>{1, 2, 3})) << "a level whose file could not be read still counts";
        }
    }
    // Without these two flags the test would pass even if no k had ever hit key2.lvk.
    EXPECT_TRUE(lookup_failed);
    EXPECT_TRUE(read_failed);
}
