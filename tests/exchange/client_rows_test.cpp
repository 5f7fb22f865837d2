// Reading the client base into export rows: stored order, level and search filters, what is not a client.
#include "exchange/client_rows.h"
#include "tests/exchange/exchange_support.h"

#include <gtest/gtest.h>

using namespace exchange;
using namespace exchange_testing;

namespace {

// Keeps only the names, in row order, so one comparison checks both which clients came through and
// their sequence; no rows gives an empty list.
std::vector<std::string> names(const ClientRows& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows.rows) {
        out.push_back(row.card[0]);
    }
    return out;
}

TEST(ClientRows, AreTheShownTextsInUtf8InStoredOrder) {
    testing_support::TempFolder t;
    write_base(t, sample_clients());
    const auto rows = read_client_rows(records::ClientBase::open(t.folder()));
    // Must stop here on a wrong count, because the lines below index three rows.
    ASSERT_EQ(rows.rows.size(), 3u);
    EXPECT_EQ(rows.skipped, 0);
    EXPECT_EQ(rows.rows[0], (ClientRow{2,
                                       {"Иван Петров", "ivan@example.org", "", "123456789", "123456789012",
                                        "Звонить вечером, после 18; \"срочно\"\r\nвт, чт"},
                                       "clients\\key2_1.lvk"}));
    // The sample path has 21 characters, so storing it drops the final k.
    EXPECT_EQ(rows.rows[1].package, "clients\\key1_1000.lv") << "the stored copy, cut to 20 characters";
    // The sample holds "  Bob  " and an Other of two spaces; the row has the name trimmed and the
    // Other empty.
    EXPECT_EQ(rows.rows[2], (ClientRow{7, {"Bob", "", "", "", "", ""}, "clients\\key7_3.lvk"}));
}

TEST(ClientRows, FollowTheLevelAndTheSearch) {
    testing_support::TempFolder t;
    write_base(t, sample_clients());
    // Adds to the base already in the folder, so Anna becomes a fourth client behind the three
    // samples.
    write_base(t, {{2, {"Anna", "anna@example.org", "", "", "", ""}, "clients\\key2_2.lvk"}});
    const auto base = records::ClientBase::open(t.folder());
    EXPECT_EQ(names(read_client_rows(base, 2)), (std::vector<std::string>{"Иван Петров", "Anna"}));
    EXPECT_EQ(names(read_client_rows(base, tools::kAllLevels, "EXAMPLE.org")),
              (std::vector<std::string>{"Иван Петров", "=SUM(A1)", "Anna"}));
    // Level and search must both hold: Ivan shares level 2 but lacks the text, and level 7 holds
    // only Bob, so the next check expects an empty list.
    EXPECT_EQ(names(read_client_rows(base, 2, "anna")), (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(names(read_client_rows(base, 7, "anna")), (std::vector<std::string>{}));
    EXPECT_EQ(names(read_client_rows(base, tools::kAllLevels, "срочно")), (std::vector<std::string>{"Иван Петров"}));
}

TEST(ClientRows, LeaveOutWhatIsNoClient) {
    testing_support::TempFolder t;
    // Levels 1 and 7 are the ends of the accepted range, with 0 and 8 just outside it.
    write_base(t, {{1, {"first", "", "", "", "", ""}, "clients\\key1_1.lvk"},
                   {0, {"level zero", "", "", "", "", ""}, "clients\\key1_2.lvk"},
                   {8, {"level eight", "", "", "", "", ""}, "clients\\key1_3.lvk"},
                   {7, {"last", "", "", "", "", ""}, "clients\\key7_1.lvk"}});
    std::string bytes = t.read("base.lvk");
    bytes += std::string(175, 'x'); // one byte short of a record
    t.write("base.lvk", bytes);
    const auto rows = read_client_rows(records::ClientBase::open(t.folder()));
    EXPECT_EQ(names(rows), (std::vector<std::string>{"first", "last"}));
    // Counts the two whole records with levels 0 and 8; the 175-byte tail adds nothing.
    EXPECT_EQ(rows.skipped, 2);
}

TEST(ClientRows, FollowAnIndexInTheOrderGiven) {
    testing_support::TempFolder t;
    write_base(t, sample_clients());
    const auto index = tools::ClientIndex::build(records::ClientBase::open(t.folder()));
    auto order = index.filter("");
    // Sorts the positions in place, turning the stored order Иван, =SUM(A1), Bob into the order by
    // name; client_rows must then follow it without sorting again.
    index.sort(order, tools::Column::Name);
    EXPECT_EQ(names(client_rows(index, order)), (std::vector<std::string>{"=SUM(A1)", "Bob", "Иван Петров"}));
}

} // namespace
