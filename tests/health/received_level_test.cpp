// Bringing in a received level file: the level from its name, the file's checks, its place in keys, the old one
// kept in recovered, and a failure at any call leaving keys as before or after.
#include "health/received_level.h"
#include "tests/health/folder_fixture.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>

using namespace health;
using namespace health_testing;
using messages::MessageId;
using messages::Outcome;

namespace fs = std::filesystem;

namespace {
// The folder name expected under recovered for kNow: 10.5 / 24 of a day is 10:30:00.
const std::string kStamp = "2026-12-22-103000";

// The prefix goes into the sample chain, so a test can have two level files that differ: no prefix
// for the old file, "new" for the received one.
std::string received_bytes(const std::string& prefix = "") {
    return testing_support::level_file_bytes(testing_support::sample_chain(prefix));
}
} // namespace

TEST(ReceivedLevel, TheLevelFromTheFileName) {
    // An empty optional means the name gives no level. The whole name must match: key, one digit
    // from 1 to 7, then .lvk, in upper or lower case. A browser's copy such as "key1 (1).lvk" and
    // a package name such as key1_2.lvk give none.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"key1.lvk", 1},      {"key7.lvk", 7},    {"KEY3.LVK", 3},    {"Key4.Lvk", 4},
        {"key0.lvk", {}},     {"key8.lvk", {}},   {"key10.lvk", {}},  {"key1.lvk.txt", {}},
        {"key1 (1).lvk", {}}, {"level1.lvk", {}}, {"key1_2.lvk", {}}, {"", {}},
    };
    for (const auto& [name, level] : cases) {
        EXPECT_EQ(level_in_file_name(name), level) << name;
    }
}

TEST(ReceivedLevel, OnlyAFileHoldingRecordsThreeToSevenWholeIsTaken) {
    TempFolder t;
    // The lengths sit on both sides of each limit. Seven records of 152 bytes make 1064, so 1063
    // cuts the seventh short, and 1368 is nine records. The longest length itself is taken and one
    // byte more is refused.
    const struct {
        std::size_t length;
        std::optional<MessageId> refusal;
    } cases[] = {
        {1064, {}},
        {1368, {}},
        {kLongestLevelFile, {}},
        {1063, MessageId::LevelFileTooShort},
        {0, MessageId::LevelFileTooShort},
        {kLongestLevelFile + 1, MessageId::LevelFileTooLarge},
    };
    for (const auto& c : cases) {
        // The filler holds no real cards, so the length alone decides here, and a file that is
        // taken must come back byte for byte.
        t.write("in/received.lvk", std::string(c.length, 'r'));
        const ReceivedLevelFile received = read_received_level_file(t.native("in/received.lvk"));
        if (!c.refusal) {
            EXPECT_TRUE(received.ok()) << c.length;
            EXPECT_EQ(received.bytes, std::string(c.length, 'r'));
            continue;
        }
        EXPECT_EQ(received.refusal.kind, Outcome::Kind::Refused) << c.length;
        EXPECT_EQ(received.refusal.message->id, *c.refusal) << c.length;
        // The message carries the native path inside a temporary folder, so the test looks for the
        // file's name instead of comparing the whole path.
        EXPECT_NE(received.refusal.message->path.find("received.lvk"), std::string::npos);
        EXPECT_TRUE(received.bytes.empty());
    }
    // A file that cannot be opened is a failure, told apart from a refusal, which is a judgement
    // on a file that was read.
    const ReceivedLevelFile missing = read_received_level_file(t.native("in/missing.lvk"));
    EXPECT_EQ(missing.refusal.kind, Outcome::Kind::Failed);
    EXPECT_EQ(missing.refusal.message->id, MessageId::CannotOpenFile);
    EXPECT_NE(missing.refusal.message->path.find("missing.lvk"), std::string::npos);
}

TEST(ReceivedLevel, PutInPlaceWithWhatWasThereKeptInRecovered) {
    const std::string bytes = received_bytes("new");
    // Each row sets up keys, then names what level_place must answer and what add_level_file must
    // do about it. A null kept means that no recovered folder may appear at all.
    const struct {
        const char* name;
        std::function<void(const TempFolder&)> before;
        LevelPlace place;
        Outcome::Kind outcome;
        const char* kept; // where the old entry went, under recovered\<stamp>
        bool links = false;
    } cases[] = {
        {"first start, no keys folder", [](const TempFolder&) {}, LevelPlace::Free, Outcome::Kind::Done, nullptr},
        {"keys without the level", [](const TempFolder& t) { t.make_dirs("keys"); }, LevelPlace::Free,
         Outcome::Kind::Done, nullptr},
        {"the level held with other bytes", [](const TempFolder& t) { t.write("keys/key2.lvk", received_bytes()); },
         LevelPlace::Held, Outcome::Kind::Done, "keys/key2.lvk"},
        {"the level held with these bytes", [&](const TempFolder& t) { t.write("keys/key2.lvk", bytes); },
         LevelPlace::Same, Outcome::Kind::Nothing, nullptr},
        {"a folder in the way", [](const TempFolder& t) { t.write("keys/key2.lvk/inside", "x"); }, LevelPlace::InTheWay,
         Outcome::Kind::Done, "keys/key2.lvk"},
        {"a link in the way",
         [](const TempFolder& t) {
             // The target lies outside keys and is a valid level file. The link itself must move
             // to recovered; if the new bytes were written through it, outside.lvk would change
             // and lost would report it.
             t.write("outside.lvk", received_bytes());
             t.make_dirs("keys");
             fs::create_symlink("../outside.lvk", t.native("keys/key2.lvk"));
         },
         LevelPlace::InTheWay, Outcome::Kind::Done, "keys/key2.lvk", true},
        {"keys is a file", [](const TempFolder& t) { t.write("keys", "x"); }, LevelPlace::NoKeysFolder,
         Outcome::Kind::Refused, nullptr},
    };
    for (const auto& c : cases) {
#ifdef _WIN32
        if (c.links) {
            continue;
        }
#endif
        TempFolder t;
        c.before(t);
        const Inventory before = inventory(t);
        // Asked before the file is added, since adding it changes the answer.
        EXPECT_EQ(level_place(t.folder(), 2, bytes), c.place) << c.name;
        const Outcome outcome = add_level_file(t.folder(), 2, bytes, kNow);
        EXPECT_EQ(outcome.kind, c.outcome) << c.name;
        const Inventory after = inventory(t);
        EXPECT_EQ(lost(before, after), std::vector<std::string>{}) << c.name;
        for (const auto& [path, item] : after) {
            // A name ending in "~" is a temporary file, and none may stay behind whatever the
            // outcome.
            EXPECT_FALSE(path.ends_with("~")) << c.name << ": " << path;
        }
        if (c.outcome == Outcome::Kind::Done) {
            EXPECT_EQ(t.read("keys/key2.lvk"), bytes) << c.name;
            EXPECT_EQ(*outcome.message,
                      (messages::Message{.id = MessageId::LevelFileAdded, .path = "keys\\key2.lvk", .number = 2}));
        } else {
            // Refused and Nothing must both leave the folder exactly as it was, entry by entry.
            EXPECT_EQ(after, before) << c.name;
        }
        if (c.kept) {
            const std::string kept = "recovered/" + kStamp + "/" + c.kept;
            // For a file or a link this compares the content or the target. A folder has no
            // content of its own, so the file inside it is covered by the lost check above.
            EXPECT_EQ(after.at(kept), before.at(c.kept)) << c.name;
        } else {
            EXPECT_FALSE(t.exists("recovered")) << c.name;
        }
    }
}

// One run counts the calls that can fail, then each call is made to fail in turn, in a fresh
// folder.
TEST(ReceivedLevel, AFailureAtAnyCallLeavesTheLevelFileAsBeforeOrAfter) {
    const std::string old_bytes = received_bytes();
    const std::string bytes = received_bytes("new");
    int calls = 0;
    {
        TempFolder t;
        t.write("keys/key2.lvk", old_bytes);
        // Calls are numbered from 1, so 0 makes none of them fail and the run only counts them.
        const records::fault::Armed counting(0, 0);
        ASSERT_TRUE(add_level_file(t.folder(), 2, bytes, kNow).succeeded());
        calls = records::fault::calls();
    }
    for (int k = 1; k <= calls; ++k) {
        const std::string where = "call " + std::to_string(k);
        TempFolder t;
        t.write("keys/key2.lvk", old_bytes);
        Outcome outcome;
        {
            // The inner block disarms the fault before the checks below read the folder.
            const records::fault::Armed armed(k, EIO);
            outcome = add_level_file(t.folder(), 2, bytes, kNow);
        }
        const std::string now = t.read("keys/key2.lvk");
        if (outcome.kind == Outcome::Kind::Failed && now == bytes) {
            // The folder could not be synced after the rename: told as failed, the old file kept in recovered.
            EXPECT_EQ(outcome.message->reason, std::system_category().message(EIO)) << where;
            EXPECT_EQ(t.read("recovered/" + kStamp + "/keys/key2.lvk"), old_bytes) << where;
        } else if (outcome.kind == Outcome::Kind::Failed) {
            EXPECT_EQ(now, old_bytes) << where;
            EXPECT_EQ(outcome.message->reason, std::system_category().message(EIO)) << where;
            // Failing before the replacement may leave empty folders behind, but no temporary file
            // and no copy in recovered.
            for (const auto& [path, item] : inventory(t)) {
                EXPECT_TRUE(item.kind == 'd' || path == "keys/key2.lvk") << where << ": " << path;
            }
        } else {
            // Only dropping the replaced file's leftover can fail once the new file is in place.
            EXPECT_EQ(now, bytes) << where;
            EXPECT_EQ(t.read("recovered/" + kStamp + "/keys/key2.lvk"), old_bytes) << where;
        }
    }
}
