/*
 * Checks the balance worked out from which files are present: level files in keys are purchases,
 * and packages in clients are sales, counted per level from number 1 up to the first gap. The
 * arrays hold levels 1 to 7 at indexes 0 to 6 and their sum at index 7, and the total is sales
 * minus purchases. Packages can be found through one listing of the folder or by looking up each
 * name, and several tests require both ways to agree.
 */
#include "tests/support/temp_folder.h"
#include "tools/balance.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace tools;

namespace {
// Empty files are enough here, since presence is what counts.
void touch(TempFolder& t, const std::string& path) {
    t.write(path, "");
}
} // namespace

TEST(Balance, NothingPresentGivesZeros) {
    TempFolder t;
    const auto b = compute_balance(t.folder());
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(money(b.buy[i]), "0$");
        EXPECT_EQ(money(b.sell[i]), "0$");
    }
    EXPECT_EQ(money(b.total), "0$");
}

TEST(Balance, PurchasesSalesAndNetResult) {
    TempFolder t;
    for (const char* p : {"keys/key1.lvk", "keys/key2.lvk", "keys/key3.lvk", "clients/key1_1.lvk", "clients/key1_2.lvk",
                          "clients/key1_3.lvk", "clients/key2_1.lvk"}) {
        touch(t, p);
    }
    // Purchases are 10 + 20 + 40 = 70. Sales are three packages at 10 and one at 20, so 50, and
    // the net result is 50 - 70 = -20.
    const auto b = compute_balance(t.folder());
    EXPECT_EQ(b.buy, (std::array<std::int64_t, 8>{10, 20, 40, 0, 0, 0, 0, 70}));
    EXPECT_EQ(b.sell, (std::array<std::int64_t, 8>{30, 20, 0, 0, 0, 0, 0, 50}));
    EXPECT_EQ(money(b.total), "-20$");
}

TEST(Balance, RunOfPackagesStopsAtTheFirstGap) {
    TempFolder t;
    touch(t, "clients/key1_1.lvk");
    // Number 2 is missing, so package 3 is not reached and level 1 stays at 10.
    touch(t, "clients/key1_3.lvk");
    t.make_dirs("clients/key2_2.lvk");
    touch(t, "clients/key2_1.lvk");
    touch(t, "clients/key2_3.lvk");
    const auto b = compute_balance(t.folder());
    EXPECT_EQ(b.sell[0], 10);
    EXPECT_EQ(b.sell[1], 20) << "a folder named like a package ends the run";
    EXPECT_EQ(b.buy[7], 0) << "packages count without their level file";
}

TEST(Balance, HighestFigures) {
    TempFolder t;
    for (int n = 1; n <= 7; ++n) {
        touch(t, "keys/key" + std::to_string(n) + ".lvk");
    }
    // Eleven packages take the run past 9, where names sorted as text would put 10 and 11 before
    // 2.
    for (int m = 1; m <= 11; ++m) {
        touch(t, "clients/key7_" + std::to_string(m) + ".lvk");
    }
    const auto b = compute_balance(t.folder());
    EXPECT_EQ(money(b.buy[7]), "4470$");
    EXPECT_EQ(money(b.sell[6]), "33000$");
    // 11 * 3000 = 33000 in sales less 4470 for the seven levels gives 28530.
    EXPECT_EQ(money(b.total), "28530$");
}

TEST(Balance, MoneyIsNeverWrapped) {
    // 2400000000 is above the 32-bit limit of 2147483647; the LL suffix makes the product itself
    // 64 bits wide.
    EXPECT_EQ(money(3000LL * 800000), "2400000000$");
}

#ifndef _WIN32 // symbolic links need privileges on Windows; the hidden and system files are tested there instead
// The folder mixes the entry kinds on which a listing and a lookup by name could disagree:
// folders, links to a file, to a folder and to nothing, other letter case, and a longer extension.
TEST(Balance, OneListingCountsExactlyLikeLookupsByName) {
    namespace fs = std::filesystem;
    TempFolder t;
    touch(t, "keys/key1.lvk");
    for (int m = 1; m <= 5; ++m) {
        touch(t, "clients/key1_" + std::to_string(m) + ".lvk");
    }
    t.make_dirs("clients/key2_1.lvk"); // a folder ends the run at once
    touch(t, "clients/key2_2.lvk");
    touch(t, "clients/key3_1.lvk");
    fs::create_symlink(t.native("clients/key3_1.lvk"), t.native("clients/key3_2.lvk")); // a link to a file counts
    fs::create_symlink(t.native("clients/key2_1.lvk"), t.native("clients/key3_3.lvk")); // a link to a folder does not
    // Not counted, because the link to a folder has already ended the run at number 3. Level 3
    // therefore gives 2 * 40 = 80.
    touch(t, "clients/key3_4.lvk");
    fs::create_symlink(t.native("clients/missing"), t.native("clients/key4_1.lvk")); // dangling
    // On a file system that tells letter case apart this is not key5_1.lvk and counts nothing.
    touch(t, "clients/KEY5_1.LVK");
    touch(t, "clients/key6_1.lvk.bak");
    const auto listed = compute_balance(t.folder(), PackageLookup::Listing);
    const auto looked_up = compute_balance(t.folder(), PackageLookup::PerName);
    EXPECT_EQ(listed.sell, looked_up.sell);
    EXPECT_EQ(listed.buy, looked_up.buy);
    EXPECT_EQ(listed.sell, (std::array<std::int64_t, 8>{50, 0, 80, 0, 0, 0, 0, 130}));
}

#endif

TEST(Balance, OnlyTheExactNameOfAPackageContinuesTheRun) {
    // Between key1_1.lvk and key1_3.lvk, a name that is not exactly key1_2.lvk leaves a gap after package 1.
    for (const char* name : {"key1_02.lvk", "key01_2.lvk", "key1__2.lvk", "key1_+2.lvk", "key1_2 .lvk", "key1_ 2.lvk",
                             "xkey1_2.lvk", "key1_2.lvk.bak", "key1_2.lvkx", "key1_2x.lvk", "key1_.lvk", "key1_2"}) {
        SCOPED_TRACE(name);
        // A fresh folder per name, so that one odd name cannot affect the result of the next.
        TempFolder t;
        touch(t, "clients/key1_1.lvk");
        // A listing that read the digits as a number would take 02 or +2 for 2 and count three
        // packages, giving 30 instead of 10.
        touch(t, std::string("clients/") + name);
        touch(t, "clients/key1_3.lvk");
        const auto listed = compute_balance(t.folder(), PackageLookup::Listing);
        EXPECT_EQ(listed.sell[0], 10);
        EXPECT_EQ(listed.sell, compute_balance(t.folder(), PackageLookup::PerName).sell);
    }
}

TEST(Balance, NamesOutsideTheLevelsOrPastTheListingCountNothing) {
    TempFolder t;
    // The twenty nines do not fit in 64 bits and the eighteen do, so both overflow and a huge
    // valid number are covered. key2_7 has no number 1 before it.
    for (const char* name : {"key0_1.lvk", "key8_1.lvk", "key9_1.lvk", "key12_1.lvk", "key1_99999999999999999999.lvk",
                             "key2_999999999999999999.lvk", "key2_7.lvk", "KEY3_1.LVK", "key3_1.LVK"}) {
        touch(t, std::string("clients/") + name);
    }
    touch(t, "clients/key7_1.lvk");
    touch(t, "clients/key7_2.lvk");
    const auto listed = compute_balance(t.folder(), PackageLookup::Listing);
    // Level 3 has no fixed figure below because its names differ from the exact one in letter
    // case, which counts on Windows. The two ways must agree in either case.
    EXPECT_EQ(listed.sell, compute_balance(t.folder(), PackageLookup::PerName).sell);
    EXPECT_EQ(listed.sell[0], 0);
    EXPECT_EQ(listed.sell[1], 0);
    EXPECT_EQ(listed.sell[6], 6000);
}

TEST(Balance, MissingClientsFolderCountsNothing) {
    TempFolder t;
    touch(t, "keys/key2.lvk");
    EXPECT_EQ(compute_balance(t.folder()).total, -20);
}
