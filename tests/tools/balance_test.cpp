#include "tests/support/temp_folder.h"
#include "tools/balance.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace tools;

namespace {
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
    const auto b = compute_balance(t.folder());
    EXPECT_EQ(b.buy, (std::array<std::int64_t, 8>{10, 20, 40, 0, 0, 0, 0, 70}));
    EXPECT_EQ(b.sell, (std::array<std::int64_t, 8>{30, 20, 0, 0, 0, 0, 0, 50}));
    EXPECT_EQ(money(b.total), "-20$");
}

TEST(Balance, RunOfPackagesStopsAtTheFirstGap) {
    TempFolder t;
    touch(t, "clients/key1_1.lvk");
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
    for (int m = 1; m <= 11; ++m) {
        touch(t, "clients/key7_" + std::to_string(m) + ".lvk");
    }
    const auto b = compute_balance(t.folder());
    EXPECT_EQ(money(b.buy[7]), "4470$");
    EXPECT_EQ(money(b.sell[6]), "33000$");
    EXPECT_EQ(money(b.total), "28530$");
}

TEST(Balance, MoneyIsNeverWrapped) {
    EXPECT_EQ(money(3000LL * 800000), "2400000000$");
}
