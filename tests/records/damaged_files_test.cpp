// Files that come from elsewhere may be short, long or garbage: reading them never fails and never reads out of
// bounds (run under AddressSanitizer in the asan preset).
#include "records/client_base.h"
#include "records/level_file.h"
#include "records/numbers.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <random>

using namespace records;
using namespace testing_support;

namespace {
// A record's bytes in content: as far as the content reaches, then zeros.
std::string stored_record(const std::string& content, std::int64_t record, std::size_t length) {
    const auto offset = static_cast<std::size_t>(record - 1) * length;
    // substr throws when the offset lies beyond the end, so records past the content start out
    // empty and are filled with zeros below.
    std::string bytes = offset < content.size() ? content.substr(offset, length) : std::string();
    bytes.resize(length, '\0');
    return bytes;
}

std::string random_bytes(std::size_t n, unsigned seed) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) {
        c = static_cast<char>(gen());
    }
    return s;
}

const std::vector<std::pair<const char*, std::string>>& damaged_contents() {
    // The lengths sit near record boundaries. For 152-byte records, 455 is one byte short of
    // three, 1063 is one short of seven, 1067 leaves three bytes of an eighth, and 1369 is one
    // more than nine. The list is static, so the returned reference stays valid.
    static const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"one byte", "\x7F"},
        {"odd length", std::string(455, 'a')},
        {"partial date", std::string(1067, '\xFF')},
        {"1063 bytes", random_bytes(1063, 1)},
        {"1369 bytes", random_bytes(1369, 2)},
        {"random long", random_bytes(10001, 3)},
    };
    return cases;
}
} // namespace

TEST(DamagedFiles, LevelFilesReadWithoutFault) {
    for (const auto& [label, content] : damaged_contents()) {
        TempFolder t;
        t.write("keys/key1.lvk", content);
        const auto level = LevelFile::open(t.folder(), 1, false);
        for (int record = 1; record <= 9; ++record) {
            const auto c = level.card(record);
            EXPECT_EQ(std::string(c.bytes.data(), 152), stored_record(content, record, 152)) << label;
        }
        // Compared bit for bit: damaged bytes may well make a NaN.
        char date[8];
        write_double(date, level.order_date());
        // The date is the first 8 bytes of record 8. With 1067 bytes of 0xFF it reads as three
        // such bytes and five zeros.
        EXPECT_EQ(std::string(date, 8), stored_record(content, 8, 152).substr(0, 8)) << label;
        // The count is the first two bytes of record 9, or zero where the content ends before it.
        EXPECT_EQ(level.order_count(), read_int16(stored_record(content, 9, 152).data())) << label;
    }
}

TEST(DamagedFiles, ClientBasesScanWithoutFault) {
    for (const auto& [label, content] : damaged_contents()) {
        TempFolder t;
        t.write("base.lvk", content);
        const auto base = ClientBase::open(t.folder());
        std::int64_t visited = 0;
        // One record more than the whole ones, to reach the tail: 455 bytes hold two, and the
        // third has 103 bytes and 73 zeros. An empty file still gives one record of zeros.
        base.scan(base.whole_count() + 1, [&](std::int64_t number, ClientRecordView record) {
            // Kept in a variable because the string view below points into it.
            const auto expected = stored_record(content, number, 176);
            EXPECT_EQ(record.card(), std::string_view(expected).substr(24)) << label;
            EXPECT_EQ(record.stored_level(), read_int16(expected.data() + 2)) << label;
            ++visited;
            return true;
        });
        EXPECT_EQ(visited, static_cast<std::int64_t>(content.size() / 176) + 1) << label;
    }
}
