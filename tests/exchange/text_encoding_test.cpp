// UTF-8 checking, and the character sets of contact files decoded by the system.
#include "exchange/charset.h"
#include "exchange/text_encoding.h"
#include "tests/support/printable.h"

#include <gtest/gtest.h>

using namespace exchange;

namespace {

// The bytes are a C string, so a case ends at its first zero byte and cannot contain one.
struct Utf8Case {
    const char* bytes;
    // Counted from 0, and it points at the start of the bad sequence, not at the byte that reveals
    // it: "ok\xD0" gives 2, the lead byte whose continuation never comes.
    std::size_t first_invalid;
};

void PrintTo(const Utf8Case& c, std::ostream* out) {
    *out << testing_support::printable(c.bytes);
}

class Utf8Check : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, FindsTheFirstByteThatIsNotWellFormed) {
    EXPECT_EQ(first_invalid_utf8(GetParam().bytes), GetParam().first_invalid) << GetParam().bytes;
}

// The answer for text that is well formed to its end, the empty text included.
constexpr auto kValid = std::string_view::npos;

// The surrogate row gives 1 because ED is a lead byte in itself; only the A0 after it makes the
// sequence U+D800. F4 90 80 80 would be U+110000, one past the last code point. In the
// windows-1251 row CF is a two-byte lead, but F0 is no continuation, so the offset is 0.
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

// The system's converter for every set a contact file may name; what a set cannot decode is U+FFFD, never a
// character of another alphabet.
struct CharsetCase {
    const char* charset;
    // A std::string, so that the UTF-16 rows can carry zero bytes; those rows give their length
    // explicitly.
    std::string bytes;
    std::string text;
};

void PrintTo(const CharsetCase& c, std::ostream* out) {
    *out << c.charset;
}

class Charsets : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(Charsets, DecodeThroughTheSystem) {
    // The result may hold no value when the set is unknown, and that compares unequal to every
    // expected text, so an unsupported set fails its row.
    EXPECT_EQ(decode_charset(GetParam().bytes, GetParam().charset), GetParam().text);
}

// The same Cyrillic word comes from different bytes in KOI8-R, windows-1251 and ISO-8859-5, so a
// mix-up of sets shows at once. The overlong C0 AF yields two U+FFFD, one for each byte, and a
// Shift_JIS lead byte without its second yields one. The US-ASCII literals are split because a "b"
// straight after \xE9 would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Sets, Charsets,
                         ::testing::Values(CharsetCase{"KOI8-R", "\xF0\xD2\xC9\xD7\xC5\xD4 \xB3\xA3", "Привет Ёё"},
                                           CharsetCase{"windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2 \xA8\xB8",
                                                       "Привет Ёё"},
                                           CharsetCase{"cp1251", "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
                                           CharsetCase{"ISO-8859-1", "caf\xE9", "café"},
                                           CharsetCase{"windows-1252", "John Do\xEB \x80", "John Doë €"},
                                           CharsetCase{"Windows-1250", "\x8Aime\x9A", "Šimeš"},
                                           CharsetCase{"windows-1253", "\xC3\xE9\xDC\xED\xED\xE7\xF2", "Γιάννης"},
                                           CharsetCase{"ISO-8859-5", "\xBF\xE0\xD8\xD2\xD5\xE2", "Привет"},
                                           CharsetCase{"Shift_JIS", "\x93\x63\x92\x86", "田中"},
                                           CharsetCase{"UTF-16LE", std::string("A\0\x1F\x04", 4), "AП"},
                                           CharsetCase{"UTF-16BE", std::string("\0A\x04\x1F", 4), "AП"},
                                           CharsetCase{"UTF-8", "ok\xC0\xAFok", "ok\uFFFD\uFFFDok"},
                                           CharsetCase{"Shift_JIS", "a\x81", "a\uFFFD"}, // cut short at the end
                                           CharsetCase{"US-ASCII",
                                                       "a\xE9"
                                                       "b",
                                                       "a\uFFFD"
                                                       "b"}));

TEST(Charsets, AnUnknownNameDecodesNothing) {
    EXPECT_FALSE(decode_charset("abc", "x-no-such-set"));
    EXPECT_FALSE(decode_charset("abc", ""));
    // The name is six bytes long with a zero at the end. Passed on as a C string it would shrink
    // to "UTF-8" and be accepted, so the whole name has to be checked.
    EXPECT_FALSE(decode_charset("abc", std::string("UTF-8\0", 6)));
}

TEST(Charsets, LinuxHasNoSystemSetForUndeclaredText) {
#ifdef _WIN32
    ASSERT_TRUE(system_charset());
    // Naming a set is not enough: decode_charset must also be able to decode with it.
    EXPECT_TRUE(decode_charset("abc", *system_charset()));
#else
    EXPECT_FALSE(system_charset());
#endif
}

// Ё and Ѓ lie outside the А to Я block and need their own mapping. The multiplication sign,
// U+00D7, sits among the Latin-1 capitals but has no lower case; adding 0x20 as for its neighbours
// would turn it into a division sign.
TEST(Text, LowerCase) {
    EXPECT_EQ(lower_case("Имя E-MAIL ЁЖИК Ѓ"), "имя e-mail ёжик ѓ");
    EXPECT_EQ(lower_case("уже мало"), "уже мало");
    EXPECT_EQ(lower_case("ÚLTIMO NOME PRÉNOM ×"), "último nome prénom ×");
}

TEST(Text, InvalidUtf8IsReplaced) {
    // One replacement for each bad byte: FF never occurs in UTF-8, and D0 is a lead byte cut off
    // by the end. The valid letters before them are kept.
    EXPECT_EQ(replace_invalid_utf8("Ёж\xFF\xD0"), "Ёж\uFFFD\uFFFD");
}

} // namespace
