// From which day the next order goes through, as the notice line tells it after the wait between orders: the
// very day decide_order first lets an order through, and nothing for a date that is none.
#include "workflow/ordering.h"

#include "tests/support/temp_folder.h"
#include "workflow/startup.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace testing_support;

namespace {

// The first whole day, by trying every day from the order date on, on which decide_order says Order.
double first_by_trial(double date) {
    for (double day = std::floor(date) - 10;; day += 1) {
        if (workflow::decide_order(false, date, 0, day) == workflow::OrderDecision::Order) {
            return day;
        }
    }
}

TEST(FirstOrderDay, IsTheFirstDayTheOrderGoesThrough) {
    for (const double date : {46378.0, 46378.25, 46378.5, 46378.75, 46379.5, 46380.5, 1.0, -3.5, 2958465.0}) {
        EXPECT_EQ(workflow::first_order_day(date), first_by_trial(date)) << date;
    }
    EXPECT_EQ(workflow::first_order_day(46378), 46383);
}

TEST(FirstOrderDay, NoDayForADateThatIsNone) {
    for (const double date : {0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 1e300}) {
        EXPECT_FALSE(workflow::first_order_day(date).has_value()) << date;
    }
}

TEST(OrderWait, ReadsTheLevelFilesDateAndWhetherACardIsLeft) {
    TempFolder t;
    workflow::create_folders(t.folder());
    t.write("keys/key1.lvk", level_file_bytes(sample_chain(), 9, 46378, 1));
    t.write("keys/key2.lvk", level_file_bytes(sample_chain(), 9, 46378, 3));
    const auto one = workflow::order_wait(t.folder(), 1);
    EXPECT_EQ(one.failure, messages::Outcome::nothing());
    EXPECT_EQ(one.value.day, 46383);
    EXPECT_TRUE(one.value.card_left);
    EXPECT_FALSE(workflow::order_wait(t.folder(), 2).value.card_left);
    EXPECT_EQ(workflow::order_wait(t.folder(), 3).failure.kind, messages::Outcome::Kind::Failed);
}

} // namespace
