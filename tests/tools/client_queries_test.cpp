#include "records/cp1251.h"
#include "tests/support/temp_folder.h"
#include "tools/client_queries.h"

#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;
using namespace tools;

namespace {
class ClientQueries : public ::testing::Test {
protected:
    void add(const std::string& name, int level, const std::string& path, const std::string& other = "x") {
        ClientRecord r;
        r.level = static_cast<std::int16_t>(level);
        r.store_package_path(path);
        r.card = card(name, "  " + name + "@example.org", "", "", "Z9", other);
        ClientBase::open(t.folder()).append(r);
    }
    static std::string padded(const std::string& name) { return name + std::string(20 - name.size(), ' '); }
    static std::vector<std::string> texts(const std::vector<StoredName>& names) {
        std::vector<std::string> out;
        for (const auto& n : names) {
            out.emplace_back(n.view());
        }
        return out;
    }
    TempFolder t;
};
} // namespace

TEST_F(ClientQueries, EmptyBaseListsNothing) {
    const auto base = ClientBase::open(t.folder());
    EXPECT_TRUE(list_names(base, 1).empty());
    EXPECT_TRUE(list_names(base, kAllLevels).empty());
    EXPECT_FALSE(find_details(base, padded("x")));
}

TEST_F(ClientQueries, ListsFilterByLevelInRecordOrderWithPadding) {
    add("ann", 1, "clients\\key1_1.lvk");
    add("bob", 3, "clients\\key3_1.lvk");
    add("cid", 1, "clients\\key1_2.lvk");
    const auto base = ClientBase::open(t.folder());
    EXPECT_EQ(texts(list_names(base, 1)), (std::vector<std::string>{padded("ann"), padded("cid")}));
    EXPECT_TRUE(list_names(base, 2).empty());
    EXPECT_EQ(texts(list_names(base, kAllLevels)),
              (std::vector<std::string>{padded("ann"), padded("bob"), padded("cid")}));
}

TEST_F(ClientQueries, DetailsOfTheLastMatchingRecord) {
    add("twin", 1, "clients\\key1_1.lvk", "first");
    add("bob", 3, "clients\\key3_1.lvk", "two\r\nlines");
    add("twin", 2, "clients\\key2_1.lvk", "second");
    const auto base = ClientBase::open(t.folder());
    const auto twin = find_details(base, padded("twin"));
    ASSERT_TRUE(twin);
    EXPECT_NE(twin->find("second"), std::string::npos);
    EXPECT_FALSE(find_details(base, "twin")) << "the stored 20 characters must match";
    const auto bob = find_details(base, padded("bob"));
    ASSERT_TRUE(bob);
    EXPECT_EQ(*bob, cp1251::from_utf8("Ключ для отправки: clients\\key3_1.lvk\r\nУровень: 3\r\nИмя/Логин:  bob\r\n"
                                      "E-mail 1:  bob@example.org\r\nE-mail 2: \r\nICQ: \r\nWMID (WebMoney): Z9\r\n"
                                      "Дополнительно: two\r\nlines"));
}

TEST_F(ClientQueries, AppendsAreSeenThroughAnOpenHandle) {
    const auto base = ClientBase::open(t.folder());
    add("late", 2, "clients\\key2_1.lvk");
    EXPECT_EQ(list_names(base, 2).size(), 1u);
    EXPECT_TRUE(find_details(base, padded("late")));
}

TEST_F(ClientQueries, APartialTailIsListedNeverButReadForDetailsWhenRoundingReachesIt) {
    add("ann", 1, "clients\\key1_1.lvk");
    std::string bytes = t.read("base.lvk");
    std::string tail = bytes.substr(0, 100); // a second "ann" cut at 100 bytes: name ends at byte 44
    t.write("base.lvk", bytes + tail);
    const auto base = ClientBase::open(t.folder());
    EXPECT_EQ(list_names(base, 1).size(), 1u);
    const auto details = find_details(base, padded("ann"));
    ASSERT_TRUE(details);
    EXPECT_NE(details->find(cp1251::from_utf8("Дополнительно: ")), std::string::npos);
    EXPECT_EQ(details->find("x", details->size() - 2), std::string::npos) << "the tail's Other reads as zeros";
}
