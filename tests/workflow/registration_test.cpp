#include "records/client_base.h"
#include "records/level_file.h"
#include "records/numbers.h"
#include "tests/support/temp_folder.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;
using namespace workflow;
using messages::Message;
using messages::MessageId;
using messages::Outcome;

namespace {

// Messages and the base spell paths with backslashes, while the TempFolder calls take the same
// path with forward slashes.
Message ready(const std::string& path) {
    return {.id = MessageId::PackageReady, .path = path};
}
const Message kNameTaken{.id = MessageId::NameTaken};

class Registration : public ::testing::Test {
protected:
    void SetUp() override {
        t.write("keys/key1.lvk", level_file_bytes(sample_chain("a")));
        t.write("keys/key2.lvk", level_file_bytes(sample_chain("b")));
        create_folders(t.folder());
        // Set by hand, as no startup_scan runs here. It selects the level file whose cards go into
        // the package and the digit after "key" in the package's name.
        session.working_level = 1;
    }
    Outcome add(const std::string& name, CardTexts typed = {}) {
        // Replaces the name in `typed`, which is why callers pass "" as the first text.
        typed[0] = StoredText(name);
        return register_client(t.folder(), session, typed);
    }
    // n counts from 1, so record 4 starts at byte 528. substr throws if the base ends before the
    // record's start.
    ClientRecord base_record(int n) const {
        const auto bytes = t.read("base.lvk");
        return ClientRecord::from_bytes(bytes.substr(static_cast<std::size_t>(n - 1) * 176, 176).data());
    }

    TempFolder t;
    Session session;
};

} // namespace

TEST_F(Registration, FirstClientWritesPackageAndBaseRecordByteExactly) {
    const auto outcome = add("client1", texts({"", "c1@example.org", "", "12345", "Z123", "line1\r\nline2"}));
    ASSERT_EQ(outcome.kind, Outcome::Kind::Done);
    EXPECT_EQ(outcome.message, ready("clients\\key1_1.lvk"));

    const auto client = card("client1", "c1@example.org", "", "12345", "Z123", "line1\r\nline2");
    const auto chain = sample_chain("a");
    // 304 zero bytes and then five cards of 152, the client's and the first four of the level
    // file's chain: 1064 bytes in all.
    std::string package(304, '\0');
    for (const auto& c : {client, chain[0], chain[1], chain[2], chain[3]}) {
        package.append(c.bytes.data(), 152);
    }
    EXPECT_EQ(t.read("clients/key1_1.lvk"), package);

    // The explicit length 4 keeps the zero bytes, at which a plain literal would end. They form
    // two little-endian 16-bit values, the record's number and level. The path of 18 characters is
    // padded with two spaces to 20, and the card brings the record to 4 + 20 + 152 = 176 bytes.
    std::string record = std::string("\x01\x00\x01\x00", 4) + "clients\\key1_1.lvk  ";
    record.append(client.bytes.data(), 152);
    EXPECT_EQ(t.read("base.lvk"), record);
}

TEST_F(Registration, RefusalsWriteNothing) {
    ASSERT_TRUE(add("taken").succeeded());
    const auto before = t.snapshot();
    struct Case {
        CardTexts typed;
        MessageId message;
        bool outside_rule = false; // as given, a character windows-1251 lacks: "?" in its form
    };
    const Case cases[] = {
        {texts({"", "x@example.org"}), MessageId::EnterName},
        {texts({"new", "\xE0@example.org"}), MessageId::BadCharacters},
        {texts({"new", "", "", "", "", "\xC0"}), MessageId::BadCharacters},
        {texts({"\xC8\xEC\xFF"}), MessageId::BadCharacters},
        {texts({"taken"}), MessageId::NameTaken},
        {texts({"Jos?"}), MessageId::BadCharacters, true},
        {texts({"", "?@example.org"}), MessageId::EnterName, true}, // the empty name is told first
        {texts({"taken", "?"}), MessageId::BadCharacters, true},
    };
    for (const auto& c : cases) {
        const auto outcome = register_client(t.folder(), session, c.typed, c.outside_rule);
        EXPECT_EQ(outcome.kind, Outcome::Kind::Refused) << c.typed[0].bytes();
        EXPECT_EQ(outcome.message, Message{.id = c.message});
        EXPECT_EQ(t.snapshot(), before);
    }
}

TEST_F(Registration, DuplicateTestTrimsTheStoredNameOnly) {
    ASSERT_TRUE(add("  alice  ").succeeded());
    EXPECT_EQ(add("alice").message, kNameTaken) << "stored name is trimmed";
    EXPECT_TRUE(add(" alice").succeeded()) << "typed name is not trimmed";
    EXPECT_TRUE(add("alice ").succeeded());
    EXPECT_TRUE(add("Alice").succeeded()) << "case-sensitive";
    session.working_level = 2;
    EXPECT_EQ(add("alice").message, kNameTaken) << "taken at every level";
}

TEST_F(Registration, NameOfSpacesOnlyIsStoredAsTyped) {
    ASSERT_TRUE(add("   ").succeeded());
    EXPECT_EQ(base_record(1).card.field(Field::Name), std::string(20, ' '));
    EXPECT_EQ(add("   ").message, ready("clients\\key1_2.lvk")) << "its trimmed form is empty";
}

TEST_F(Registration, FieldsAreStoredUntrimmed) {
    ASSERT_TRUE(add(" bob", texts({"", "  e@x", "", " 1", "", " o"})).succeeded());
    const auto stored = base_record(1).card;
    EXPECT_EQ(stored.field(Field::Name), " bob" + std::string(16, ' '));
    EXPECT_EQ(stored.field(Field::Email1).substr(0, 5), "  e@x");
    EXPECT_EQ(stored.field(Field::ICQ), " 1        ");
    EXPECT_EQ(stored.field(Field::Other).substr(0, 2), " o");
    EXPECT_EQ(stored.field(Field::Email2), std::string(30, ' '));
}

TEST_F(Registration, PackageNumbersArePerLevelAndFillGaps) {
    ASSERT_TRUE(add("c1").succeeded());
    ASSERT_TRUE(add("c2").succeeded());
    session.working_level = 2;
    EXPECT_EQ(add("c3").message, ready("clients\\key2_1.lvk"));
    session.working_level = 1;
    // Frees number 1 while key1_2.lvk stays, so c4 gets the lowest free number and not 3. The base
    // is not touched by the removal: record 1 still holds the path that record 4 now holds too,
    // and the record numbers simply run on to 4.
    std::filesystem::remove(t.native("clients/key1_1.lvk"));
    EXPECT_EQ(add("c4").message, ready("clients\\key1_1.lvk"));
    EXPECT_EQ(base_record(1).stored_package_path(), base_record(4).stored_package_path());
    const auto bytes = t.read("base.lvk");
    ASSERT_EQ(bytes.size(), 4u * 176);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(read_int16(bytes.data() + (n - 1) * 176), n);
    }
}

TEST_F(Registration, PastPackage999TheMessageHasTheWholePathAndTheBaseItsFirst20Characters) {
    // Empty files are enough to occupy the numbers. They have no base records, so c1000 becomes
    // record 1.
    for (int m = 1; m <= 999; ++m) {
        t.write("clients/key1_" + std::to_string(m) + ".lvk", "");
    }
    EXPECT_EQ(add("c1000").message, ready("clients\\key1_1000.lvk"));
    EXPECT_EQ(t.read("clients/key1_1000.lvk").size(), 1064u);
    // The whole path has 21 characters and loses its final "k" in the field of 20; the path of
    // package 999 just fits.
    EXPECT_EQ(base_record(1).stored_package_path(), "clients\\key1_1000.lv");
}

TEST_F(Registration, PackageOfAShortLevelFileCarriesZeroCards) {
    t.write("keys/key1.lvk", level_file_bytes(sample_chain("a"), 4)); // records 5 and 6 missing
    ASSERT_TRUE(add("c").succeeded());
    const auto package = t.read("clients/key1_1.lvk");
    ASSERT_EQ(package.size(), 1064u);
    // 760 is 304 + 3 * 152, where the chain's third card starts; it and the fourth come from
    // records 5 and 6.
    EXPECT_EQ(package.substr(760), std::string(304, '\0'));
}

TEST_F(Registration, AFullBaseRefusesBeforeWriting) {
    // Zero-filled records are enough: the base is full by its length, although the numbers stored
    // in it are all 0.
    t.write("base.lvk", std::string(static_cast<std::size_t>(kMaxClients) * 176, '\0'));
    const auto before = t.snapshot();
    const auto outcome = add("c");
    EXPECT_EQ(outcome.kind, Outcome::Kind::Refused);
    EXPECT_EQ(outcome.message, (Message{.id = MessageId::BaseFull, .number = kMaxClients}));
    EXPECT_EQ(t.snapshot(), before);
}

TEST_F(Registration, ATakenPackageNameThatIsNotAPackageRefusesNamingIt) {
    t.write("base.lvk", "");
    t.write("clients/key1_1.lvk", "sold");
    t.make_dirs("clients/key1_2.lvk"); // not present, yet the name cannot be created
    const auto before = t.snapshot();
    const auto outcome = add("c");
    EXPECT_EQ(outcome.kind, Outcome::Kind::Refused);
    EXPECT_EQ(outcome.message, (Message{.id = MessageId::EntryInTheWay, .path = "clients\\key1_2.lvk"}));
    EXPECT_EQ(t.snapshot(), before) << "nothing written, the number not skipped";
}

TEST_F(Registration, InjectedWriteFailuresLeaveBothFilesAsBefore) {
    ASSERT_TRUE(add("first").succeeded());
    // A failure on the package must leave no part of it behind. A failure on the base comes when
    // the package is already written, so that has to be taken back as well.
    for (const auto* failing : {"clients\\key1_2.lvk", "base.lvk"}) {
        const auto before = t.snapshot();
        // Find the write call on the file in question by trying each call in turn.
        bool hit = false;
        for (int k = 1; k < 100 && !hit; ++k) {
            const auto outcome = [&] {
                // Makes the k-th call fail, and lives only inside the lambda, so it is gone before
                // the snapshots are compared.
                const fault::Armed armed(k, ENOSPC);
                return add("second");
            }();
            if (outcome.kind == Outcome::Kind::Failed && outcome.message->id == MessageId::CannotWriteFile &&
                outcome.message->path == failing) {
                hit = true;
                EXPECT_EQ(t.snapshot(), before) << failing;
            } else if (outcome.succeeded()) {
                // Nothing failed, so k is past the last call and a higher one could not hit the
                // file either.
                break;
            } else {
                EXPECT_EQ(t.snapshot(), before) << k;
            }
        }
        EXPECT_TRUE(hit) << failing;
    }
}
