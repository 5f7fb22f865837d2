/*
 * Checks the conversion between Windows-1251 bytes, code points and UTF-8 in both directions,
 * including what has no counterpart.
 */
#include "records/cp1251.h"

#include <gtest/gtest.h>

using namespace records;

TEST(Cp1251, EveryAssignedByteRoundTrips) {
    int assigned = 0;
    for (int b = 0; b < 256; ++b) {
        const StoredText one(std::string(1, static_cast<char>(b)));
        const auto decoded = cp1251::decode(one);
        ASSERT_EQ(decoded.size(), 1u);
        if (decoded[0] == 0xFFFD) {
            EXPECT_EQ(b, 0x98);
            // U+FFFD stands for the missing character, so it is not expected to lead back to the
            // byte.
            continue;
        }
        ++assigned;
        EXPECT_EQ(cp1251::encode(decoded), one) << "byte " << b;
        EXPECT_EQ(cp1251::stored_text(cp1251::utf8_text(one)), one) << "byte " << b << " through UTF-8";
    }
    EXPECT_EQ(assigned, 255);
}

TEST(Cp1251, KnownLetters) {
    // Fixed pairs are needed because a table with two letters swapped would still pass the round
    // trip.
    EXPECT_EQ(cp1251::stored_text("Ёё№€ АЯая").bytes(), "\xA8\xB8\xB9\x88 \xC0\xDF\xE0\xFF");
    EXPECT_EQ(cp1251::utf8_text(StoredText("\xC8\xEC\xFF")), "Имя");
    EXPECT_EQ(cp1251::decode(cp1251::encode(U"Имя\r\n")), U"Имя\r\n");
}

TEST(Cp1251, UnrepresentableBecomesQuestionMark) {
    // One mark replaces one character, however many UTF-8 bytes it takes.
    EXPECT_EQ(cp1251::encode(U"a\u4E2Db\U0001F600").bytes(), "a?b?");
    EXPECT_EQ(cp1251::stored_text("\xE4\xB8\xAD").bytes(), "?");
    EXPECT_EQ(cp1251::stored_text("\xFF\x41").bytes(), "?A"); // malformed UTF-8
    EXPECT_EQ(cp1251::utf8_text(StoredText("\x98")), "\xEF\xBF\xBD") << "the unassigned byte reads as U+FFFD";
}
