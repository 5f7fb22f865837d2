// Files that come from elsewhere may be short, long or garbage: reading them never fails and never reads out of
// bounds (run under AddressSanitizer in the asan preset).
#include "records/client_base.h"
#include "records/level_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <random>

using namespace records;
using namespace testing_support;

namespace {
std::string random_bytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) {
        c = static_cast<char>(gen());
    }
    return s;
}

const std::vector<std::pair<const char*, std::string>>& damaged_contents() {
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
            const auto offset = static_cast<std::size_t>(record - 1) * 152;
            const std::string expected = offset < content.size() ? content.substr(offset, 152) : std::string();
            EXPECT_EQ(std::string(c.bytes.data(), expected.size()), expected) << label;
            EXPECT_EQ(std::string(c.bytes.data() + expected.size(), 152 - expected.size()),
                      std::string(152 - expected.size(), '\0'))
                << label;
        }
        (void)level.order_date();
        (void)level.order_count();
    }
}

TEST(DamagedFiles, ClientBasesScanWithoutFault) {
    for (const auto& [label, content] : damaged_contents()) {
        TempFolder t;
        t.write("base.lvk", content);
        const auto base = ClientBase::open(t.folder());
        std::int64_t visited = 0;
        base.scan(base.whole_count() + 1, [&](std::int64_t, std::string_view record) {
            EXPECT_EQ(record.size(), 176u);
            ++visited;
            return true;
        });
        EXPECT_EQ(visited, static_cast<std::int64_t>(content.size() / 176) + 1) << label;
    }
}
