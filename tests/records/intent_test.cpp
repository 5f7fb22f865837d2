// The intent record: what is written reads back, and a record cut short or changed anywhere reads as none.
#include "records/intent.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace records;

namespace {
Intent sample() {
    Intent intent;
    intent.fields[kOperationField] = "register";
    intent.fields["package"] = "clients\\key1_2.lvk";
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once: 4 special bytes and 20 characters.
    intent.fields["content"] = std::string("\0\x01\xff\n bytes of every kind", 24);
    intent.set_number("position", 32767);
    intent.set_number("length", -1);
    return intent;
}
} // namespace

TEST(Intent, WhatIsWrittenReadsBack) {
    const auto decoded = decode_intent(encode_intent(sample()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->fields, sample().fields);
    EXPECT_EQ(decoded->number("position"), 32767);
    EXPECT_EQ(decoded->number("length"), -1);
    // Numbers and texts share the same fields, so asking for a text as a number gives none, as a
    // missing field does.
    EXPECT_EQ(decoded->number("package"), std::nullopt) << "not a number";
    EXPECT_EQ(decoded->number("missing"), std::nullopt);
}

TEST(Intent, ARecordCutShortOrChangedIsNone) {
    const std::string bytes = encode_intent(sample());
    // Starts at 0, so the empty text is covered, and stops one byte short of the full record.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(decode_intent(bytes.substr(0, length))) << "cut at " << length;
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        // Flipping one bit always changes the byte, and turns a letter into its other case. Such a
        // record still looks well formed, so its content has to be checked as well as its
        // structure.
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
        EXPECT_FALSE(decode_intent(changed)) << "changed at " << at;
    }
    EXPECT_FALSE(decode_intent(bytes + bytes)) << "two records are not one";
    EXPECT_FALSE(decode_intent(std::string(kMaxIntentBytes + 1, 'x')));
}

TEST(Intent, WrittenUnderANameOfItsOwn) {
    testing_support::TempFolder t;
    t.make_dirs("clients");
    const std::string path = write_intent(t.folder(), "clients", sample());
    EXPECT_EQ(path.rfind("clients\\~ladderwise-", 0), 0u);
    EXPECT_TRUE(path.ends_with(kIntentSuffix));
    const auto read = read_intent(t.folder(), path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fields, sample().fields);
    // Drops the eight characters of the folder part.
    EXPECT_TRUE(own_name(path.substr(8)));
    // The prefix alone is not enough, and the lock file's name lacks the leading tilde.
    EXPECT_FALSE(own_name("~ladderwise-"));
    EXPECT_FALSE(own_name("ladderwise.lock"));
}
