// Archives written in memory with libzip and read back: by our reader within its limits, and by other programs.
#include "archive/zip_reader.h"
#include "archive/zip_writer.h"
#include "tests/archive/zip_tools.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

using namespace archive;
using namespace testing_support;

namespace {

constexpr std::int64_t kWritten = 1700000001; // 2023-11-14 22:13:21 UTC: odd, so ZIP's two seconds show

// Four members of 4096, 1064, 0 and 10 bytes, 5170 in all. Their order and sizes are part of the
// contract: the limit cases below name the member at which a bound is crossed, so a change here
// has to be carried over to them.
std::vector<Member> sample_members() {
    std::string binary;
    for (int i = 0; i < 4096; ++i) {
        // 7919 % 256 is 239, an odd number, so each run of 256 steps meets all 256 byte values
        // once, zero and line ends among them. A reader or writer that treats content as text or
        // stops at a zero byte fails on this member.
        binary += static_cast<char>((i * 7919) % 256);
    }
    return {{"keys/key1.lvk", binary, kWritten},
            {"clients/key1_1.lvk", std::string(1064, '\0'), kWritten + 100},
            {"base.lvk", "", kWritten + 200}, // an empty client base is a real file
            {"level2.txt", "\xca\xee\xed\xf2\xe0\xea\xf2\xfb\r\n", kWritten + 301}};
}

Limits open_limits() {
    Limits limits;
    limits.max_entries = 100;
    limits.max_total = 1 << 20;
    // The same answer for any name, so under these limits no entry can be refused as unknown and a
    // file may have up to 1048576 bytes.
    limits.file_limit = [](std::string_view) { return std::optional<std::uint64_t>(1 << 20); };
    return limits;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so a
    // modification time set afterwards is not overwritten by a late write.
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(ZipRoundTrip, OurReaderGetsEveryNameByteAndTimeBack) {
    const auto members = sample_members();
    const ReadResult read = read_zip(write_zip(members), open_limits());
    ASSERT_TRUE(read.ok()) << read.refusal->detail;
    ASSERT_EQ(read.files.size(), members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(read.files[i].name, members[i].name);
        EXPECT_EQ(read.files[i].bytes, members[i].bytes) << members[i].name;
        // The integer division drops the odd second: 1700000001 comes back as 1700000000, while
        // the even 1700000302 of level2.txt stays as it is.
        EXPECT_EQ(read.files[i].modified, members[i].modified / 2 * 2) << members[i].name;
    }
}

TEST(ZipRoundTrip, PythonZipfileAndUnzipReadTheArchive) {
    TempFolder t;
    const auto members = sample_members();
    std::vector<std::string> names;
    for (const Member& member : members) {
        const auto path = t.native("files/" + member.name);
        write_file(path, member.bytes);
        // Set after the bytes are written, since writing would move the time to now. The
        // conversion is needed because file_clock may count from another epoch than the system
        // clock.
        std::filesystem::last_write_time(
            path, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(member.modified))));
        names.push_back(member.name);
    }
    write_file(t.native("archive.zip"), write_zip(members));
    EXPECT_EQ(check_with_zipfile(t.native("archive.zip"), t.native("files"), names), "ok");
    EXPECT_TRUE(unzip_test(t.native("archive.zip")));
}

TEST(ZipWriter, NeedsAMember) {
    EXPECT_THROW(write_zip({}), std::invalid_argument);
}

struct LimitCase {
    const char* what;
    std::size_t max_entries;
    std::uint64_t max_total;
    std::uint64_t file_limit;
    // No sample member has an empty name, so "" matches nothing and leaves all four names known.
    const char* unknown; // a name the caller does not know, or ""
    Problem problem;
    const char* entry;
};

// Each row breaks one limit and leaves the others wide. Four members exceed 3; 4096 + 1064 is just
// filled by the first three, so the 10 bytes of level2.txt go beyond it; 4095 is one byte short of
// keys/key1.lvk. Too many entries is a fault of the whole archive, so that row expects no entry
// name.
const LimitCase kLimits[] = {
    {"too many entries", 3, 1 << 20, 1 << 20, "", Problem::TooLarge, ""},
    {"total beyond the bound", 100, 4096 + 1064, 1 << 20, "", Problem::TooLarge, "level2.txt"},
    {"a file beyond its limit", 100, 1 << 20, 4095, "", Problem::TooLarge, "keys/key1.lvk"},
    {"an unknown name", 100, 1 << 20, 1 << 20, "base.lvk", Problem::UnknownFile, "base.lvk"},
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.what;
}

class ZipLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ZipLimits, AreCheckedBeforeAnythingIsInflated) {
    const LimitCase& c = GetParam();
    Limits limits;
    limits.max_entries = c.max_entries;
    limits.max_total = c.max_total;
    // An empty optional tells the reader that the name is unknown, which is a different refusal
    // from a limit that is too small.
    limits.file_limit = [&](std::string_view name) -> std::optional<std::uint64_t> {
        return name == c.unknown ? std::nullopt : std::optional<std::uint64_t>(c.file_limit);
    };
    const ReadResult read = read_zip(write_zip(sample_members()), limits);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.refusal->problem, c.problem) << read.refusal->detail;
    EXPECT_EQ(read.refusal->entry, c.entry);
    // A refusal hands out nothing, not even the members that came before the offending one.
    EXPECT_TRUE(read.files.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ZipLimits, ::testing::ValuesIn(kLimits));

TEST(ZipReader, BytesThatAreNoArchiveAreRefused) {
    const std::string whole = write_zip(sample_members());
    // The last input loses 10 bytes of the record that closes a ZIP file, without which the list
    // of entries cannot be found. The four lengths differ, so the size printed on failure tells
    // which input it was.
    for (const std::string& bytes :
         {std::string(), std::string("PK\x03\x04"), std::string(1000, 'x'), whole.substr(0, whole.size() - 10)}) {
        const ReadResult read = read_zip(bytes, open_limits());
        ASSERT_FALSE(read.ok()) << bytes.size();
        EXPECT_EQ(read.refusal->problem, Problem::NotAnArchive) << bytes.size() << ": " << read.refusal->detail;
    }
}
