// UTF-8 checking and the one-byte character sets of contact files.
#include "exchange/text_encoding.h"
#include "tests/support/printable.h"

#include <gtest/gtest.h>

using namespace exchange;

namespace {

struct Utf8Case {
    const char* bytes;
    // Byte offset, not a character count; kValid stands for a text with nothing wrong.
    std::size_t first_invalid;
};

void PrintTo(const Utf8Case& c, std::ostream* out) {
    *out << testing_support::printable(c.bytes);
}

class Utf8Check : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, FindsTheFirstByteThatIsNotWellFormed) {
    EXPECT_EQ(first_invalid_utf8(GetParam().bytes), GetParam().first_invalid) << GetParam().bytes;
}

// The value string searches use for "not found", so it can't be mistaken for a real offset.
constexpr auto kValid = std::string_view::npos;

// The offset is that of the first byte of the broken sequence, not of the byte that breaks it: D0
// 41 gives 0, and "ok" followed by a lone D0 gives 2. The windows-1251 word fails at 0 because CF
// opens a two-byte sequence and F0 can't continue it.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Check,
                         ::testing::Values(Utf8Case{"", kValid}, Utf8Case{"plain", kValid},
                                           Utf8Case{"Ёж €\xF0\x9F\x98\x80", kValid},
                                           Utf8Case{"ab\xC0\xAF", 2},       // overlong '/'
                                           Utf8Case{"\xE0\x80\xAF", 0},     // overlong, three bytes
                                           Utf8Case{"x\xED\xA0\x80", 1},    // a surrogate
                                           Utf8Case{"\xF4\x90\x80\x80", 0}, // past U+10FFFF
                                           Utf8Case{"ok\xD0", 2},           // cut short
                                           Utf8Case{"\xD0\x41", 0},         // no continuation
                                           Utf8Case{"\x80", 0}, Utf8Case{"\xFF", 0},
                                           Utf8Case{"\xCF\xF0\xE8\xE2\xE5\xF2", 0})); // windows-1251

// Ё and ё are included because both Cyrillic sets keep them apart from the other letters. Bad
// UTF-8 is replaced byte by byte, so C0 AF becomes two replacement characters and the text around
// it survives.
TEST(Charsets, ConvertToUtf8) {
    EXPECT_EQ(to_utf8("\xF0\xD2\xC9\xD7\xC5\xD4 \xB3\xA3", Charset::Koi8R), "Привет Ёё");
    EXPECT_EQ(to_utf8("\xCF\xF0\xE8\xE2\xE5\xF2 \xA8\xB8", Charset::Windows1251), "Привет Ёё");
    EXPECT_EQ(to_utf8("caf\xE9", Charset::Latin1), "café");
    EXPECT_EQ(to_utf8("ok\xC0\xAFok", Charset::Utf8), "ok\uFFFD\uFFFDok");
}

// Case does not matter, and utf8 works without its hyphen. US-ASCII can share Latin1 because its
// 128 characters have the same codes there. An unknown or empty name gives no value, leaving the
// choice to the caller.
TEST(Charsets, ByName) {
    EXPECT_EQ(charset_named("UTF-8"), Charset::Utf8);
    EXPECT_EQ(charset_named("utf8"), Charset::Utf8);
    EXPECT_EQ(charset_named("Windows-1251"), Charset::Windows1251);
    EXPECT_EQ(charset_named("CP1251"), Charset::Windows1251);
    EXPECT_EQ(charset_named("koi8-r"), Charset::Koi8R);
    EXPECT_EQ(charset_named("ISO-8859-1"), Charset::Latin1);
    EXPECT_EQ(charset_named("US-ASCII"), Charset::Latin1);
    EXPECT_FALSE(charset_named("ISO-8859-5"));
    EXPECT_FALSE(charset_named(""));
}

// Ё and Ѓ lie outside the А to Я block and are further from their small letters, 80 code points
// instead of 32, so one shared offset would get them wrong.
TEST(Charsets, LowerCase) {
    EXPECT_EQ(lower_case("Имя E-MAIL ЁЖИК Ѓ"), "имя e-mail ёжик ѓ");
    EXPECT_EQ(lower_case("уже мало"), "уже мало");
}

} // namespace
