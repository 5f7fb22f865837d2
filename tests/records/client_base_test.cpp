#include "records/client_base.h"
#include "records/numbers.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;

namespace {
ClientRecord client(const std::string& name, int level, const std::string& path) {
    ClientRecord r;
    r.level = static_cast<std::int16_t>(level);
    r.store_package_path(path);
    r.card = card(name, name + "@example.org");
    return r;
}

std::int64_t append(ClientBase& base, const ClientRecord& record) {
    const auto slot = base.free_slot();
    EXPECT_TRUE(slot);
    base.append(*slot, record);
    return slot->position;
}

// Every record the scan hands out for records 1..count, decoded.
std::vector<ClientRecord> scanned(const ClientBase& base, std::int64_t count) {
    std::vector<ClientRecord> out;
    base.scan(count, [&](std::int64_t, ClientRecordView record) {
        out.push_back(record.record());
        return true;
    });
    return out;
}
} // namespace

TEST(ClientBase, OpeningCreatesAnEmptyFile) {
    TempFolder t;
    const auto base = ClientBase::open(t.folder());
    EXPECT_TRUE(t.exists("base.lvk"));
    EXPECT_EQ(base.whole_count(), 0);
}

TEST(ClientBase, AppendsNumberRecordsByPosition) {
    TempFolder t;
    auto base = ClientBase::open(t.folder());
    EXPECT_EQ(append(base, client("a", 1, "clients\\key1_1.lvk")), 1);
    const auto first = t.read("base.lvk");
    EXPECT_EQ(append(base, client("b", 1, "clients\\key1_2.lvk")), 2);
    EXPECT_EQ(append(base, client("c", 2, "clients\\key2_1.lvk")), 3);
    const auto bytes = t.read("base.lvk");
    ASSERT_EQ(bytes.size(), 528u);
    EXPECT_EQ(bytes.substr(0, 176), first) << "earlier records never change";
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(read_int16(bytes.data() + (n - 1) * 176), n);
    }
    const std::string expected_first = std::string("\x01\x00\x01\x00", 4) + "clients\\key1_1.lvk  " +
                                       std::string(card("a", "a@example.org").bytes.data(), 152);
    EXPECT_EQ(first, expected_first);
}

TEST(ClientBase, TheViewNamesTheFieldsOfTheStoredBytes) {
    std::string bytes(176, '\0');
    client("viewed", 5, "clients\\key5_1.lvk").to_bytes(bytes.data());
    const ClientRecordView view(bytes);
    EXPECT_EQ(view.stored_level(), 5);
    EXPECT_EQ(view.stored_name(), "viewed              ");
    EXPECT_EQ(view.card(), std::string_view(card("viewed", "viewed@example.org").bytes.data(), 152));
    EXPECT_EQ(view.record().stored_package_path(), "clients\\key5_1.lvk  ");
}

TEST(ClientBase, LongPackagePathIsCutToTwentyCharacters) {
    ClientRecord r;
    r.store_package_path("clients\\key1_1000.lvk");
    EXPECT_EQ(r.stored_package_path(), "clients\\key1_1000.lv");
}

TEST(ClientBase, AppendAfterAPartialTailUsesTheRoundedPosition) {
    TempFolder t;
    t.write("base.lvk", std::string(176 + 100, 'z')); // 1.57 records: next position round(2.57) = 3
    auto base = ClientBase::open(t.folder());
    EXPECT_EQ(append(base, client("x", 1, "p")), 3);
    EXPECT_EQ(t.read("base.lvk").size(), 3u * 176);
}

TEST(ClientBase, AFullBaseHasNoSlotInsteadOfWrapping) {
    TempFolder t;
    t.write("base.lvk", std::string(static_cast<std::size_t>(kMaxClients - 1) * 176, '\0'));
    auto base = ClientBase::open(t.folder());
    EXPECT_EQ(append(base, client("last", 1, "p")), kMaxClients);
    EXPECT_FALSE(base.free_slot());
    EXPECT_EQ(base.length(), static_cast<std::uint64_t>(kMaxClients) * 176);
}

TEST(ClientBase, ASecondHandleSeesAppendsAtOnce) {
    TempFolder t;
    const auto browser = ClientBase::open(t.folder());
    auto writer = ClientBase::open(t.folder());
    append(writer, client("late", 4, "clients\\key4_1.lvk"));
    ASSERT_EQ(browser.whole_count(), 1);
    const auto seen = scanned(browser, browser.whole_count());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].level, 4);
    EXPECT_EQ(seen[0].card.shown(Field::Name).bytes(), "late");
}

TEST(ClientBase, ScanningPastTheEndGivesZeros) {
    TempFolder t;
    t.write("base.lvk", std::string(176 + 10, '\x01'));
    const auto base = ClientBase::open(t.folder());
    EXPECT_EQ(base.rounded_count(), 1) << "a tail under half a record is not counted";
    const auto seen = scanned(base, 5);
    ASSERT_EQ(seen.size(), 5u);
    const auto& partial = seen[1];
    EXPECT_EQ(partial.number, 0x0101);
    EXPECT_EQ(partial.level, 0x0101);
    EXPECT_EQ(partial.package_path[5], '\x01');
    EXPECT_EQ(partial.package_path[6], '\0');
    EXPECT_EQ(partial.card.bytes, ContactCard{}.bytes);
    EXPECT_EQ(seen[4].number, 0);
}
