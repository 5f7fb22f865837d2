/*
 * Covers the queries behind a client list and a client's details, run on a real base.lvk in a
 * fresh folder. Listing goes through the records in order and keeps names with their padding; the
 * details lookup takes such a padded name and searches from the end, so the newest of equal names
 * wins. Results carry a value and a failure side by side, and the last tests make chosen file
 * calls fail to see which side is filled.
 */
#include "records/cp1251.h"
#include "tests/support/temp_folder.h"
#include "tools/client_queries.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;
using namespace tools;

namespace {
class ClientQueries : public ::testing::Test {
protected:
    // Appends one client through a handle of its own, which is gone when the function returns. The
    // address gets two leading spaces so that the details tests can see them trimmed.
    void add(const std::string& name, int level, const std::string& path, const std::string& other = "x") {
        ClientRecord r;
        r.level = static_cast<std::int16_t>(level);
        r.store_package_path(path);
        r.card = card(name, "  " + name + "@example.org", "", "", "Z9", other);
        auto base = ClientBase::open(t.folder());
        // The slot is dereferenced unchecked, so the base must have room.
        base.append(*base.free_slot(), r);
    }
    // Gives a name the full 20 characters of its stored field. The name must not be longer: the
    // unsigned difference would wrap to a huge count.
    static StoredText padded(const std::string& name) { return StoredText(name + std::string(20 - name.size(), ' ')); }
    static std::vector<std::string> names(const messages::Result<std::vector<StoredName>>& listed) {
        // An empty list also comes back from a failed read, so the failure is checked before the
        // names are used.
        EXPECT_EQ(listed.failure.kind, messages::Outcome::Kind::Nothing);
        std::vector<std::string> out;
        for (const auto& n : listed.value) {
            // Copies the characters, so the strings do not depend on the listing.
            out.emplace_back(n.view());
        }
        return out;
    }
    TempFolder t;
};
} // namespace

TEST_F(ClientQueries, EmptyBaseListsNothing) {
    const auto opened = open_client_base(t.folder());
    ASSERT_TRUE(opened.value);
    // Opening has a side effect here: the file exists afterwards although the test wrote none.
    EXPECT_TRUE(t.exists("base.lvk")) << "a missing base is created empty";
    const auto& base = *opened.value;
    EXPECT_TRUE(names(list_names(base, 1)).empty());
    EXPECT_TRUE(names(list_names(base, kAllLevels)).empty());
    EXPECT_FALSE(find_details(base, padded("x")).value);
}

TEST_F(ClientQueries, ListsFilterByLevelInRecordOrderWithPadding) {
    add("ann", 1, "clients\\key1_1.lvk");
    add("bob", 3, "clients\\key3_1.lvk");
    add("cid", 1, "clients\\key1_2.lvk");
    const auto base = ClientBase::open(t.folder());
    // Records 1 and 3 have level 1, and their order in the file is kept.
    EXPECT_EQ(names(list_names(base, 1)), (std::vector<std::string>{padded("ann").bytes(), padded("cid").bytes()}));
    EXPECT_TRUE(names(list_names(base, 2)).empty());
    EXPECT_EQ(names(list_names(base, kAllLevels)),
              (std::vector<std::string>{padded("ann").bytes(), padded("bob").bytes(), padded("cid").bytes()}));
}

TEST_F(ClientQueries, DetailsOfTheLastMatchingRecord) {
    add("twin", 1, "clients\\key1_1.lvk", "first");
    add("bob", 3, "clients\\key3_1.lvk", "two\r\nlines");
    add("twin", 2, "clients\\key2_1.lvk", "second");
    const auto base = ClientBase::open(t.folder());
    const auto twin = find_details(base, padded("twin")).value;
    ASSERT_TRUE(twin);
    // Records 1 and 3 share the name; level 2 belongs to record 3, the later one.
    EXPECT_EQ(twin->level, 2);
    EXPECT_EQ(twin->card[5].bytes(), "second");
    EXPECT_FALSE(find_details(base, StoredText("twin")).value) << "the stored 20 characters must match";
    const auto bob = find_details(base, padded("bob")).value;
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->package_path.bytes(), "clients\\key3_1.lvk");
    EXPECT_EQ(bob->level, 3);
    // The stored address starts with two spaces and the returned one does not, while the line
    // break inside Other stays.
    EXPECT_EQ(bob->card, texts({"bob", "bob@example.org", "", "", "Z9", "two\r\nlines"})) << "values trimmed";
}

TEST_F(ClientQueries, AppendsAreSeenThroughAnOpenHandle) {
    // Opened before the append, so both queries must take the file's current length and not one
    // remembered from opening.
    const auto base = ClientBase::open(t.folder());
    add("late", 2, "clients\\key2_1.lvk");
    EXPECT_EQ(list_names(base, 2).value.size(), 1u);
    EXPECT_TRUE(find_details(base, padded("late")).value);
}

TEST_F(ClientQueries, APartialTailIsListedNeverButReadForDetailsWhenRoundingReachesIt) {
    add("ann", 1, "clients\\key1_1.lvk");
    std::string bytes = t.read("base.lvk");
    std::string tail = bytes.substr(0, 100); // a second "ann" cut at 100 bytes: name ends at byte 44
    // The file is now 276 bytes, or 276 / 176 = 1.57 records. The list counts whole records and
    // sees one; the lookup rounds to two and starts with the cut one.
    t.write("base.lvk", bytes + tail);
    const auto base = ClientBase::open(t.folder());
    EXPECT_EQ(list_names(base, 1).value.size(), 1u);
    const auto details = find_details(base, padded("ann")).value;
    ASSERT_TRUE(details);
    EXPECT_EQ(details->card[0].bytes(), "ann");
    // The cut record ends inside Email2, before Other begins at byte 126, so the missing bytes are
    // filled with zeros. Trimming takes spaces off and leaves the 50 zeros in place.
    EXPECT_EQ(details->card[5].bytes(), std::string(50, '\0')) << "the tail's Other reads as zeros";
}

TEST_F(ClientQueries, AFailedReadIsReportedInTheResult) {
    add("ann", 1, "clients\\key1_1.lvk");
    // Opened before a fault is armed, so that the opening is not among the counted calls.
    const auto base = ClientBase::open(t.folder());
    // A listing makes two file calls, one for the length and one for the records. A failure of
    // either must give an empty value and the same message.
    for (int call = 1; call <= 2; ++call) {
        const fault::Armed armed(call, EIO);
        const auto listed = list_names(base, kAllLevels);
        EXPECT_TRUE(listed.value.empty());
        EXPECT_EQ(listed.failure.kind, messages::Outcome::Kind::Failed);
        ASSERT_TRUE(listed.failure.message);
        EXPECT_EQ(listed.failure.message->id, messages::MessageId::CannotReadFile);
        EXPECT_EQ(listed.failure.message->path, "base.lvk");
    }
    {
        const fault::Armed armed(1, EIO);
        const auto found = find_details(base, padded("ann"));
        EXPECT_FALSE(found.value);
        EXPECT_EQ(found.failure.kind, messages::Outcome::Kind::Failed);
    }
    {
        // With opening itself failing, the message is about opening and not about reading.
        const fault::Armed armed(1, EACCES);
        const auto opened = open_client_base(t.folder());
        EXPECT_FALSE(opened.value);
        EXPECT_EQ(opened.failure.message->id, messages::MessageId::CannotOpenFile);
    }
}

TEST_F(ClientQueries, TheLookupReadsFromTheEndAndStopsAtTheLastMatch) {
    // 3000 records: the base is read in a block of records 2049..3000, then one of 1..2048.
    std::string bytes;
    for (int r = 1; r <= 3000; ++r) {
        ClientRecord record;
        record.number = static_cast<std::int16_t>(r);
        // The two records named "twin" lie in different blocks, and level 5 marks the later one.
        // "early" sits in the first block alone.
        record.level = static_cast<std::int16_t>(r == 2500 ? 5 : 1);
        record.store_package_path("clients\\key1_" + std::to_string(r) + ".lvk");
        record.card = card(r == 10 || r == 2500 ? "twin"
                           : r == 20            ? "early"
                                                : std::string("c").append(std::to_string(r)));
        // A record is 176 bytes: number 2, level 2, package path 20 and card 152.
        std::string one(176, '\0');
        record.to_bytes(one.data());
        bytes += one;
    }
    t.write("base.lvk", bytes);
    const auto base = ClientBase::open(t.folder());
    {
        // Call 1 takes the length, call 2 reads the last block; a failure of the earlier block's read cannot matter.
        const fault::Armed armed(3, EIO);
        const auto twin = find_details(base, padded("twin"));
        EXPECT_EQ(twin.failure.kind, messages::Outcome::Kind::Nothing);
        ASSERT_TRUE(twin.value);
        EXPECT_EQ(twin.value->level, 5);
        // The path field holds 20 characters and the path has 21, so the final k is cut off.
        EXPECT_EQ(twin.value->package_path.bytes(), "clients\\key1_2500.lv");
    }
    {
        // The same fault matters here: the last block has no "early", so call 3 is made and fails.
        // The result must be a failure and not a plain "not found".
        const fault::Armed armed(3, EIO);
        const auto early = find_details(base, padded("early"));
        EXPECT_FALSE(early.value) << "a name found only in the earlier block needs that block";
        EXPECT_EQ(early.failure.kind, messages::Outcome::Kind::Failed);
    }
    const auto early = find_details(base, padded("early"));
    ASSERT_TRUE(early.value);
    EXPECT_EQ(early.value->card[0].bytes(), "early");
    // Both blocks are read without a match, which gives an empty value.
    EXPECT_FALSE(find_details(base, padded("nobody")).value);
}
