/*
 * Places orders in a temporary folder and checks the outcome together with the files left on disk.
 * An order reads the level file, writes one upline's contacts to the next level's text file, and
 * stamps the date and a raised count back; that count picks the upline for the following order.
 * Dates are passed in as numbers, so the tests move through time by adding days. The last two
 * tests cover the check that announces an opened level.
 */
#include "records/cp1251.h"
#include "records/level_file.h"
#include "records/numbers.h"
#include "tests/support/temp_folder.h"
#include "workflow/ordering.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace records;
using namespace testing_support;
using namespace workflow;
using messages::Message;
using messages::MessageId;
using messages::Outcome;

namespace {

const double kToday = day_number(2026, 12, 22);
// The number is the whole interval, not the days still left: the same message is expected on the
// day of an order and four days later.
const Message kWait{.id = MessageId::WaitBetweenOrders, .number = 5};
const Message kAlreadyHeld{.id = MessageId::LevelAlreadyHeld};

class Ordering : public ::testing::Test {
protected:
    void SetUp() override {
        t.make_dirs("clients");
        t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
    }
    Outcome order(double today) { return order_next_level(t.folder(), 1, today); }
    double stored_date() { return LevelFile::open(t.folder(), 1, false).order_date(); }
    int stored_count() { return LevelFile::open(t.folder(), 1, false).order_count(); }

    TempFolder t;
};

// Compared byte for byte, so the two spaces after the first two labels, the CR LF pairs and the
// closing blank line all count.
std::string expected_order(const std::string& name, const std::string& e1, const std::string& e2,
                           const std::string& icq, const std::string& wmid, const std::string& other) {
    return cp1251::stored_text("Контакты для заказа следующего уровня:\r\nИмя/логин:  " + name +
                               "\r\nE-mail 1:  " + e1 + "\r\nE-mail 2: " + e2 + "\r\nICQ: " + icq +
                               "\r\nWMID (WebMoney): " + wmid + "\r\nДополнительно: " + other + "\r\n\r\n")
        .bytes();
}

} // namespace

TEST_F(Ordering, FirstOrderHandsOutRecordFiveAndStampsTheLevelFile) {
    const auto before = t.read("keys/key1.lvk");
    const auto outcome = order(kToday);
    ASSERT_EQ(outcome.kind, Outcome::Kind::Done);
    EXPECT_EQ(outcome.message, (Message{.id = MessageId::OrderWritten, .path = "level2.txt"}));
    EXPECT_EQ(t.read("level2.txt"),
              expected_order("upline1", "up1@example.org", "up1b@example.org", "333", "Z333", "first\r\nupline"));
    const auto after = t.read("keys/key1.lvk");
    // Seven records of 152 bytes make 1064, and the prepared file ends there, so the date and
    // count must land behind the cards.
    EXPECT_EQ(after.substr(0, 1064), before) << "records 1 to 7 unchanged";
    EXPECT_EQ(stored_date(), kToday);
    EXPECT_EQ(stored_count(), 1);
    EXPECT_EQ(t.snapshot().size(), 4u) << "no temporary file left: keys, clients, key1, level2.txt";
}

// The five days run from the latest order, and the wait is tested before the count: day 12 is two
// days after the third order and still gets the wait message, while day 15 passes the wait and
// then meets the limit of three.
TEST_F(Ordering, FiveDaysApartAtMostThreeTimes) {
    ASSERT_TRUE(order(kToday).succeeded());
    const auto after_first = t.snapshot();
    EXPECT_EQ(order(kToday).message, kWait);
    EXPECT_EQ(order(kToday + 4).message, kWait);
    EXPECT_EQ(t.snapshot(), after_first);

    ASSERT_TRUE(order(kToday + 5).succeeded());
    EXPECT_EQ(stored_count(), 2);
    EXPECT_NE(t.read("level2.txt").find("upline2"), std::string::npos);
    ASSERT_TRUE(order(kToday + 10).succeeded());
    EXPECT_EQ(stored_count(), 3);
    EXPECT_NE(t.read("level2.txt").find("upline3"), std::string::npos);

    EXPECT_EQ(order(kToday + 12).message, kWait) << "within five days of the third order";
    const auto after_third = t.snapshot();
    for (int i = 0; i < 2; ++i) {
        const auto silent = order(kToday + 15);
        EXPECT_EQ(silent.kind, Outcome::Kind::Nothing);
        EXPECT_FALSE(silent.message);
        EXPECT_EQ(t.snapshot(), after_third);
    }
}

TEST_F(Ordering, DayDifferenceRoundsHalfToEven) {
    // 4.5 tells the rounding modes apart: half to even gives 4 and a wait, half up would give 5
    // and an order. 4.6 rules out truncation.
    const std::pair<double, bool> cases[] = {{4.5, false}, {4.6, true}, {5.5, true}, {4.4, false}};
    for (const auto& [days, orders] : cases) {
        t.write("keys/key1.lvk", level_file_bytes(sample_chain(), 9, kToday - days, 0));
        EXPECT_EQ(order(kToday).succeeded(), orders) << days;
    }
}

TEST_F(Ordering, NextLevelHeldWinsWhateverTheDateAndCount) {
    t.write("keys/key2.lvk", level_file_bytes(sample_chain("b")));
    // Without key2.lvk these three would end in an order, a wait and a silent Nothing, so one
    // shared answer shows that the held level is tested first.
    for (const auto& [date, count] : {std::pair{0.0, 0}, {kToday, 1}, {kToday - 100, 3}}) {
        t.write("keys/key1.lvk", level_file_bytes(sample_chain(), 9, date, count));
        const auto before = t.snapshot();
        EXPECT_EQ(order(kToday).message, kAlreadyHeld);
        EXPECT_EQ(t.snapshot(), before);
    }
}

TEST_F(Ordering, DatesOutsideTheUsualRange) {
    struct Case {
        double date;
        int count;
        Outcome::Kind kind;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // In 16 bits a difference of 100000 days would wrap to -31072 and refuse a due order, and
    // -100000 would wrap to 31072 and allow a future-dated one. Less-than and greater-than tests
    // on NaN are false, so the wait test must refuse in that case. The last two rows are ten days
    // old, which leaves the count to decide.
    const Case cases[] = {
        {kToday + 1, 0, Outcome::Kind::Refused},                               // clock set back
        {kToday - 100000, 0, Outcome::Kind::Done},                             // far past: no 16-bit wrap
        {kToday + 100000, 0, Outcome::Kind::Refused},                          // far future
        {-inf, 0, Outcome::Kind::Done},                                        //
        {inf, 0, Outcome::Kind::Refused},                                      //
        {std::numeric_limits<double>::quiet_NaN(), 0, Outcome::Kind::Refused}, //
        {kToday - 10, -1, Outcome::Kind::Nothing},                             // damaged counts hand out nothing
        {kToday - 10, 32767, Outcome::Kind::Nothing},                          //
    };
    for (const auto& c : cases) {
        t.write("keys/key1.lvk", level_file_bytes(sample_chain(), 9, c.date, c.count));
        // A file left by an earlier Done row could mask a wrong rewrite with the same text.
        std::filesystem::remove(t.native("level2.txt"));
        const auto before = t.snapshot();
        const auto outcome = order(kToday);
        EXPECT_EQ(outcome.kind, c.kind) << c.date << " " << c.count;
        if (c.kind != Outcome::Kind::Done) {
            EXPECT_EQ(t.snapshot(), before);
        }
    }
}

TEST_F(Ordering, AnOldLongerOrderFileIsReplacedWhole) {
    // Writing over this without truncating would leave a tail of x's, which the full comparison
    // catches.
    t.write("level2.txt", std::string(5000, 'x'));
    ASSERT_TRUE(order(kToday).succeeded());
    EXPECT_EQ(t.read("level2.txt"),
              expected_order("upline1", "up1@example.org", "up1b@example.org", "333", "Z333", "first\r\nupline"));
}

TEST_F(Ordering, BlankUplineCardStillGivesAWholeOrderFile) {
    // The chain fills the file from record 3 on, so its third card is record 5, the one a first
    // order hands out.
    t.write("keys/key1.lvk", level_file_bytes({sample_chain()[0], sample_chain()[1], ContactCard::blank()}));
    ASSERT_TRUE(order(kToday).succeeded());
    EXPECT_EQ(t.read("level2.txt"), expected_order("", "", "", "", "", ""));
}

TEST_F(Ordering, LevelZeroDoesNothing) {
    const auto before = t.snapshot();
    EXPECT_EQ(order_next_level(t.folder(), 0, kToday).kind, Outcome::Kind::Nothing);
    EXPECT_EQ(t.snapshot(), before);
}

TEST_F(Ordering, EachLevelFileKeepsItsOwnDateAndCount) {
    t.write("keys/key3.lvk", level_file_bytes(sample_chain("c"), 9, kToday - 1, 2));
    ASSERT_TRUE(order(kToday).succeeded());
    EXPECT_EQ(order_next_level(t.folder(), 3, kToday).message, kWait);
    // Five days after level 3's own date; had the level 1 order moved that date to kToday, this
    // would still be a wait. The stored count of 2 makes it the third order, hence the third
    // upline.
    ASSERT_TRUE(order_next_level(t.folder(), 3, kToday + 4).succeeded());
    EXPECT_NE(t.read("level4.txt").find("cupline3"), std::string::npos);
    EXPECT_EQ(LevelFile::open(t.folder(), 3, false).order_count(), 3);
}

TEST(Eligibility, ThirdPackageOfTheWorkingLevelWithoutTheNextLevel) {
    TempFolder t;
    t.write("keys/key1.lvk", "");
    t.write("clients/key1_1.lvk", "");
    t.write("clients/key1_2.lvk", "");
    EXPECT_FALSE(check_eligibility(t.folder(), 1).succeeded());
    t.write("clients/key1_3.lvk", "");
    EXPECT_EQ(check_eligibility(t.folder(), 1).message, Message{.id = MessageId::NextLevelOpen});
    EXPECT_FALSE(check_eligibility(t.folder(), 2).succeeded());
    EXPECT_FALSE(check_eligibility(t.folder(), 0).succeeded()) << "looks for clients\\key0_3.lvk";
    t.write("keys/key2.lvk", "");
    EXPECT_FALSE(check_eligibility(t.folder(), 1).succeeded());
}

TEST(Eligibility, LevelSevenHeldNeverCongratulates) {
    TempFolder t;
    t.write("keys/key7.lvk", "");
    // key6.lvk is absent and level 5 has its third package, so only the held level 7 can turn the
    // answer down.
    t.write("clients/key5_3.lvk", "");
    EXPECT_FALSE(check_eligibility(t.folder(), 5).succeeded());
}
