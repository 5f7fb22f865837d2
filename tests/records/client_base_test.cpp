/*
 * Checks a store of 176-byte client records, both through the class that reads and appends them
 * and through the raw bytes of base.lvk. A record is a 16-bit number, a 16-bit level, a
 * 20-character package path and a 152-byte card, so record n starts at (n - 1) * 176. Tests that
 * need existing content write the file in a temporary folder before opening the base, then append
 * through a free slot or scan. A scan hands a position and a view of the bytes to a callback,
 * which returns false to stop it.
 */
#include "records/client_base.h"
#include "records/numbers.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace records;
using namespace testing_support;

namespace {
ClientRecord client(const std::string& name, int level, const std::string& path) {
    ClientRecord r;
    // The number stays unset here: the append gives it, as the stored numbers 1 to 3 in the append
    // test show.
    r.level = static_cast<std::int16_t>(level);
    r.store_package_path(path);
    r.card = card(name, name + "@example.org");
    return r;
}

std::int64_t append(ClientBase& base, const ClientRecord& record) {
    // The slot has to be taken first, because it carries the position the record is written to.
    // The base must have room, since the slot is dereferenced.
    const auto slot = base.free_slot();
    EXPECT_TRUE(slot);
    base.append(*slot, record);
    return slot->position;
}

// Every record the scan hands out for records 1..count, decoded.
std::vector<ClientRecord> scanned(const ClientBase& base, std::int64_t count) {
    std::vector<ClientRecord> out;
    base.scan(count, [&](std::int64_t, ClientRecordView record) {
        // A view only wraps a pointer to bytes, so each record is decoded into a value that can
        // outlive the scan.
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
    // The explicit length 4 keeps the zero bytes of the two little-endian integers, number 1 and
    // level 1. The path has 18 characters and gets two spaces to fill its 20.
    const std::string expected_first = std::string("\x01\x00\x01\x00", 4) + "clients\\key1_1.lvk  " +
                                       std::string(card("a", "a@example.org").bytes.data(), 152);
    EXPECT_EQ(first, expected_first);
}

TEST(ClientBase, TheViewNamesTheFieldsOfTheStoredBytes) {
    std::string bytes(176, '\0');
    client("viewed", 5, "clients\\key5_1.lvk").to_bytes(bytes.data());
    const ClientRecordView view(bytes.data());
    EXPECT_EQ(view.stored_level(), 5);
    EXPECT_EQ(view.stored_name(), "viewed              ");
    EXPECT_EQ(view.card(), std::string_view(card("viewed", "viewed@example.org").bytes.data(), 152));
    EXPECT_EQ(view.record().stored_package_path(), "clients\\key5_1.lvk  ");
}

TEST(ClientBase, LongPackagePathIsCutToTwentyCharacters) {
    ClientRecord r;
    // The path has 21 characters, so the final k is lost.
    r.store_package_path("clients\\key1_1000.lvk");
    EXPECT_EQ(r.stored_package_path(), "clients\\key1_1000.lv");
}

TEST(ClientBase, AppendAfterAPartialTailUsesTheRoundedPosition) {
    TempFolder t;
    t.write("base.lvk", std::string(176 + 100, 'z')); // 1.57 records: next position round(2.57) = 3
    auto base = ClientBase::open(t.folder());
    EXPECT_EQ(append(base, client("x", 1, "p")), 3);
    // Record 3 starts at 2 * 176 = 352, beyond the old end at 276, so the file grows over the gap
    // to 528 bytes.
    EXPECT_EQ(t.read("base.lvk").size(), 3u * 176);
}

TEST(ClientBase, AFullBaseHasNoSlotInsteadOfWrapping) {
    TempFolder t;
    // One record short of the limit: exactly one more append fits, and the next request for a slot
    // comes back empty.
    t.write("base.lvk", std::string(static_cast<std::size_t>(kMaxClients - 1) * 176, '\0'));
    auto base = ClientBase::open(t.folder());
    EXPECT_EQ(append(base, client("last", 1, "p")), kMaxClients);
    EXPECT_FALSE(base.free_slot());
    EXPECT_EQ(base.length(), static_cast<std::uint64_t>(kMaxClients) * 176);
}

TEST(ClientBase, ASecondHandleSeesAppendsAtOnce) {
    TempFolder t;
    // Opened before the append, so a count or content remembered from opening would miss the new
    // record.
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
    // The 10 bytes of record 2 cover its number, its level and six path characters. Index 5 of the
    // path is therefore the last 0x01 and index 6 the first zero. The count is 186 / 176 = 1.06,
    // rounded to 1, yet a scan asked for five records delivers five.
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

namespace {
// A base of count records, record r holding number r; a tail of tail bytes of one more record when tail > 0.
std::string numbered_base(std::int64_t count, std::size_t tail = 0) {
    std::string bytes(static_cast<std::size_t>(count) * 176 + tail, '\0');
    for (std::int64_t r = 1; r <= count + (tail > 0 ? 1 : 0); ++r) {
        std::string record(176, '\0');
        auto c = client(std::string("c").append(std::to_string(r)), static_cast<int>(r % 7) + 1, "p");
        c.number = static_cast<std::int16_t>(r);
        c.to_bytes(record.data());
        const auto at = static_cast<std::size_t>(r - 1) * 176;
        // Both lengths are clipped alike, so the string keeps its size. With count 3 and tail 100,
        // record 4 starts at 528 of 628 bytes and only its first 100 are copied.
        bytes.replace(at, std::min<std::size_t>(176, bytes.size() - at), record, 0,
                      std::min<std::size_t>(176, bytes.size() - at));
    }
    return bytes;
}

// The positions a scan visits and whether each record's Number says the same position.
struct Visit {
    std::vector<std::int64_t> positions;
    bool numbers_match = true;
    // Passed to scans through std::ref, so that the results gather in the caller's object and not
    // in a copy of it.
    bool operator()(std::int64_t position, ClientRecordView record) {
        positions.push_back(position);
        numbers_match = numbers_match && record.record().number == static_cast<std::int16_t>(position);
        return true;
    }
};

std::vector<std::int64_t> counting(std::int64_t from, std::int64_t to) {
    std::vector<std::int64_t> out;
    // The direction follows from the ends, both included. It can't express an empty range:
    // counting(1, 0) gives 1, 0, which is why the callers treat a count of zero apart.
    for (std::int64_t p = from; from <= to ? p <= to : p >= to; p += from <= to ? 1 : -1) {
        out.push_back(p);
    }
    return out;
}
} // namespace

TEST(ClientBase, ScansVisitEveryRecordOnceAcrossBlocksInBothDirections) {
    // Around the boundaries of the 2048-record blocks a scan reads.
    for (const std::int64_t count : {0LL, 1LL, 2047LL, 2048LL, 2049LL, 4097LL}) {
        SCOPED_TRACE(count);
        TempFolder t;
        t.write("base.lvk", numbered_base(count));
        const auto base = ClientBase::open(t.folder());
        Visit forward;
        base.scan(count, std::ref(forward));
        EXPECT_EQ(forward.positions, count ? counting(1, count) : std::vector<std::int64_t>{});
        EXPECT_TRUE(forward.numbers_match);
        Visit backward;
        base.scan_backward(count, std::ref(backward));
        EXPECT_EQ(backward.positions, count ? counting(count, 1) : std::vector<std::int64_t>{});
        EXPECT_TRUE(backward.numbers_match);
    }
}

TEST(ClientBase, ABackwardScanStopsWhereItsVisitSays) {
    TempFolder t;
    t.write("base.lvk", numbered_base(5000));
    const auto base = ClientBase::open(t.folder());
    std::vector<std::int64_t> seen;
    base.scan_backward(5000, [&](std::int64_t position, ClientRecordView) {
        seen.push_back(position);
        // The record whose visit returns false has already been seen, so 4000 is the last of 1001
        // positions.
        return position != 4000;
    });
    EXPECT_EQ(seen, counting(5000, 4000));
}

TEST(ClientBase, ABackwardScanReadsAPartialTailAsItsBytesThenZeros) {
    TempFolder t;
    t.write("base.lvk", numbered_base(3, 100));
    const auto base = ClientBase::open(t.folder());
    ASSERT_EQ(base.rounded_count(), 4);
    std::vector<ClientRecord> seen;
    base.scan_backward(4, [&](std::int64_t, ClientRecordView record) {
        seen.push_back(record.record());
        return true;
    });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].number, 4);
    EXPECT_EQ(seen[0].card.shown(Field::Name).bytes(), "c4");
    // The card starts 24 bytes into the record, so a tail of 100 bytes holds 76 of its bytes,
    // enough for the whole name. The remaining 152 - 76 = 76 bytes must be zeros.
    EXPECT_EQ(std::string(seen[0].card.bytes.data() + 100 - 24, 152 - 76), std::string(76, '\0'));
    EXPECT_EQ(seen[3].number, 1);
}

TEST(ClientBase, AScanStartedInsideAnotherKeepsTheOuterRecordsIntact) {
    // Two full blocks: an inner scan in the first block of the outer one ends holding the second.
    TempFolder t;
    t.write("base.lvk", numbered_base(4096));
    const auto base = ClientBase::open(t.folder());
    Visit outer;
    std::int64_t inner_visits = 0;
    base.scan(4096, [&](std::int64_t position, ClientRecordView record) {
        // True at 1000, 2000, 3000 and 4000, hence four inner scans.
        if (position % 1000 == 0) {
            Visit inner;
            base.scan(4096, std::ref(inner));
            inner_visits += static_cast<std::int64_t>(inner.positions.size());
            EXPECT_TRUE(inner.numbers_match);
        }
        // The outer record is read only after the inner scan has finished. If both shared one
        // block, position 1000 would now show the number 3048, from the same place in the second
        // block.
        return outer(position, record);
    });
    EXPECT_EQ(outer.positions, counting(1, 4096));
    EXPECT_TRUE(outer.numbers_match) << "the inner scan must not read into the outer one's block";
    EXPECT_EQ(inner_visits, 4 * 4096);
}
