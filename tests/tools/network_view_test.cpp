#include "tools/network_view.h"

#include "records/client_base.h"
#include "records/numbers.h"
#include "tests/support/temp_folder.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace tools;
using records::Field;
using workflow::OrderDecision;

namespace {

// Passed to network_view as its day, so the waiting times tested here do not depend on the clock.
const double kToday = records::day_number(2026, 12, 22);

// Returns the bytes of one whole client record, so that joined results form a client base. The
// buffer has to be kClientRecord long before to_bytes fills it, and the level is stored unchecked,
// which lets a test write a level that does not exist.
std::string client_record(int level, const std::string& name) {
    records::ClientRecord r;
    r.number = 1;
    r.level = static_cast<std::int16_t>(level);
    r.store_package_path("clients\\key1_1.lvk");
    r.card = card(name, name + "@example.org");
    std::string bytes(records::kClientRecord, '\0');
    r.to_bytes(bytes.data());
    return bytes;
}

std::string name_of(const ChainCard& c) {
    return c.card.shown(Field::Name).bytes();
}

} // namespace

TEST(NetworkView, ChainClientsAndOrderStatesOfAFolder) {
    TempFolder t;
    t.write("keys/key1.lvk", level_file_bytes(sample_chain("a_"), 9, kToday - 8, 1));
    t.write("keys/key2.lvk", level_file_bytes(sample_chain("b_"), 7));
    t.write("base.lvk", client_record(1, "ann") + client_record(2, "bob") + client_record(1, "cid") +
                            client_record(9, "odd") + client_record(1, "tail").substr(0, 100));
    const auto before = t.snapshot();

    const NetworkView v = network_view(t.folder(), 2, kToday);
    EXPECT_TRUE(v.failures.empty());
    EXPECT_EQ(v.working_level, 2);
    EXPECT_EQ(name_of(v.member), "b_member");
    EXPECT_EQ(v.member.record, 3);
    EXPECT_EQ(name_of(v.above[0]), "b_sponsor");
    EXPECT_EQ(name_of(v.above[1]), "b_upline1");
    EXPECT_EQ(name_of(v.above[3]), "b_upline3");
    EXPECT_EQ(v.above[1].card.shown(Field::Email1).bytes(), "up1@example.org");
    EXPECT_EQ(v.above[3].record, 7);
    EXPECT_TRUE(v.above[3].whole);

    EXPECT_EQ(v.clients[0].names,
              (std::vector<records::StoredText>{records::StoredText("ann"), records::StoredText("cid")}));
    EXPECT_EQ(v.clients[1].names, (std::vector<records::StoredText>{records::StoredText("bob")}));
    EXPECT_TRUE(v.clients[2].names.empty());
    EXPECT_EQ(v.clients[6].level, 7);
    EXPECT_EQ(v.other_clients, 1) << "level 9 is no level; the cut last record is no record";

    ASSERT_EQ(v.levels.size(), 2u);
    EXPECT_EQ(v.levels[0].level, 1);
    EXPECT_EQ(v.levels[0].last_order, (records::CalendarDate{2026, 12, 14}));
    EXPECT_EQ(v.levels[0].orders_made, 1);
    EXPECT_EQ(v.levels[0].decision, OrderDecision::AlreadyHeld);
    EXPECT_FALSE(v.levels[0].open);
    EXPECT_EQ(v.levels[1].level, 2);
    EXPECT_EQ(v.levels[1].last_order, std::nullopt) << "records 8 and 9 past the end: never ordered";
    EXPECT_EQ(v.levels[1].orders_made, 0);
    EXPECT_EQ(v.levels[1].decision, OrderDecision::Order);
    EXPECT_TRUE(v.levels[1].open);

    EXPECT_EQ(t.snapshot(), before) << "nothing written";
}

TEST(NetworkView, OrderStateFollowsTheOrderRule) {
    struct Case {
        double date;
        int count;
        bool next_held;
        OrderDecision decision;
    };
    // Five days must have passed: an order 4 days old waits, one 5 days old allows the next. A
    // count of 3 or a negative one means all are handed out, a future or NaN date waits, and date
    // 0 with count 0 is a first order. The case with the next level held would otherwise be Order,
    // at 9 days and one order.
    const Case cases[] = {
        {0, 0, false, OrderDecision::Order},           {kToday - 4, 1, false, OrderDecision::Wait},
        {kToday - 5, 2, false, OrderDecision::Order},  {kToday - 5, 3, false, OrderDecision::AllHandedOut},
        {kToday + 3, 1, false, OrderDecision::Wait},   {kToday - 9, 1, true, OrderDecision::AlreadyHeld},
        {std::nan(""), 1, false, OrderDecision::Wait}, {kToday - 30, -4, false, OrderDecision::AllHandedOut},
    };
    for (const auto& c : cases) {
        TempFolder t;
        t.write("keys/key3.lvk", level_file_bytes(sample_chain(), 9, c.date, c.count));
        if (c.next_held) {
            t.write("keys/key4.lvk", level_file_bytes(sample_chain(), 7));
        }
        const auto v = network_view(t.folder(), 3, kToday);
        // Levels 1 and 2 have no file here and get no row, so levels[0] is level 3.
        ASSERT_FALSE(v.levels.empty());
        EXPECT_EQ(v.levels[0].decision, c.decision) << c.date << " " << c.count;
        EXPECT_EQ(v.levels[0].open, c.decision == OrderDecision::Order);
        EXPECT_EQ(v.levels[0].orders_made, c.count);
    }
}

TEST(NetworkView, TopLevelHasNothingToOrder) {
    TempFolder t;
    t.write("keys/key7.lvk", level_file_bytes(sample_chain(), 7));
    const auto v = network_view(t.folder(), 7, kToday);
    ASSERT_EQ(v.levels.size(), 1u);
    EXPECT_FALSE(v.levels[0].has_next_level);
    EXPECT_FALSE(v.levels[0].open);
}

TEST(NetworkView, ShortLevelFileShowsWhatItHolds) {
    TempFolder t;
    // Records 1 to 3 whole, then 30 bytes of the sponsor's card: its name and part of the first e-mail.
    const std::string whole = level_file_bytes(sample_chain(), 4);
    // Records are 152 bytes, so the file ends at byte 486, inside record 4, which is above[0].
    t.write("keys/key1.lvk", whole.substr(0, 3 * 152 + 30));
    const auto v = network_view(t.folder(), 1, kToday);
    EXPECT_TRUE(v.failures.empty());
    EXPECT_EQ(name_of(v.member), "member");
    EXPECT_TRUE(v.member.whole);
    EXPECT_EQ(name_of(v.above[0]), "sponsor");
    // The address stops after ten characters, where the file ends; the fields behind it read as
    // empty.
    EXPECT_EQ(v.above[0].card.shown(Field::Email1).bytes(), "sponsor@ex");
    EXPECT_EQ(v.above[0].card.shown(Field::Other).bytes(), "");
    EXPECT_FALSE(v.above[0].whole);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_TRUE(v.above[i].card == records::ContactCard::blank()) << i;
        EXPECT_FALSE(v.above[i].whole);
    }
    ASSERT_EQ(v.levels.size(), 1u);
    // The file ends before records 8 and 9, which counts as never ordered, and there is no key2.
    EXPECT_EQ(v.levels[0].decision, OrderDecision::Order);

    // A file of no bytes gives a blank member card that is not whole.
    t.write("keys/key1.lvk", "");
    const auto empty = network_view(t.folder(), 1, kToday);
    EXPECT_TRUE(empty.member.card == records::ContactCard::blank());
    EXPECT_FALSE(empty.member.whole);
}

TEST(NetworkView, MissingFilesAreReportedOrEmpty) {
    TempFolder t;
    const auto v = network_view(t.folder(), 2, kToday);
    // One failure for two absent files: a missing level file is reported, while a missing base
    // just means no clients.
    ASSERT_EQ(v.failures.size(), 1u);
    EXPECT_EQ(v.failures[0].path, "keys\\key2.lvk");
    EXPECT_TRUE(v.member.card == records::ContactCard::blank());
    // Record numbers are filled in even when no chain could be read.
    EXPECT_EQ(v.above[0].record, 4);
    EXPECT_TRUE(v.levels.empty());
    for (const auto& level : v.clients) {
        EXPECT_TRUE(level.names.empty());
    }
    EXPECT_FALSE(t.exists("base.lvk")) << "the base is never created";
    EXPECT_TRUE(network_view(t.folder(), 0, kToday).failures.empty()) << "no level held: no chain to read";
}
