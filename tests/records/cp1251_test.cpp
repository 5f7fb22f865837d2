#include "records/cp1251.h"

#include <gtest/gtest.h>

using namespace records;

TEST(Cp1251, EveryAssignedByteRoundTrips) {
    int assigned = 0;
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = cp1251::to_unicode(static_cast<unsigned char>(b));
        if (cp == 0xFFFD) {
            EXPECT_EQ(b, 0x98);
            continue;
        }
        ++assigned;
        EXPECT_EQ(static_cast<unsigned char>(cp1251::from_unicode(cp)), b) << "byte " << b;
    }
    EXPECT_EQ(assigned, 255);
}

TEST(Cp1251, KnownLetters) {
    EXPECT_EQ(cp1251::from_utf8("Ёё№€ АЯая"), std::string("\xA8\xB8\xB9\x88 \xC0\xDF\xE0\xFF"));
    EXPECT_EQ(cp1251::to_utf8("\xC8\xEC\xFF"), "Имя");
}

TEST(Cp1251, UnrepresentableBecomesQuestionMark) {
    EXPECT_EQ(cp1251::encode(U"a\u4E2Db\U0001F600"), "a?b?");
    EXPECT_EQ(cp1251::from_utf8("\xE4\xB8\xAD"), "?");
    EXPECT_EQ(cp1251::from_utf8("\xFF\x41"), "?A"); // malformed UTF-8
}
