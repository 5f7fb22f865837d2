// The character set of a contact file's text decided once: a byte-order mark, UTF-16 by its zero bytes, UTF-8,
// then the detector for undeclared 8-bit text, and replacement characters when nothing decides.
#include "exchange/text_decoding.h"

#include "tests/support/printable.h"

#include <gtest/gtest.h>

using namespace exchange;

namespace {

// Widens ASCII to UTF-16 by pairing each character with a zero byte, in front of it for big-endian
// and behind it for little-endian: "N" becomes 00 4E or 4E 00. It adds no byte-order mark, so a
// case that needs one puts it in front. Characters past ASCII have to be appended as raw bytes.
std::string utf16(const std::string& ascii, bool big_endian) {
    std::string out;
    for (const char c : ascii) {
        // The braces matter: they build a two-character string that includes the zero. With
        // parentheses the first argument would be taken as a repeat count.
        out += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

// A detector that names a fixed set and remembers what it was shown.
struct FixedDetector {
    std::string answer;
    // Shared with the detector made below, so a test can still read what was shown after the
    // detector has been copied and run elsewhere.
    std::shared_ptr<std::string> seen = std::make_shared<std::string>();
    CharsetDetector detector() const {
        return [answer = answer, seen = seen](std::string_view bytes) {
            *seen = bytes;
            return answer;
        };
    }
};

struct DecodeCase {
    const char* what;
    // A std::string rather than a char pointer, because the UTF-16 and UTF-32 cases hold zero
    // bytes.
    std::string bytes;
    std::string detected; // what the detector answers; "-" for no detector
    std::string text;
    std::string charset;
    CharsetFound found;
};

// GoogleTest calls this to name the parameter in its output, in place of a dump of the struct's
// bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.what;
}

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, FindsTheSetAndSaysHow) {
    const auto& c = GetParam();
    const FixedDetector fixed{c.detected};
    // "-" passes an empty detector, while "" passes one that runs and answers nothing. Both end as
    // Undecided, but by different paths.
    const DecodedText decoded = decode_text(c.bytes, c.detected == "-" ? CharsetDetector{} : fixed.detector());
    if (c.found == CharsetFound::Undecided && system_charset()) {
        // Windows: what no detector decides is read in the system's own code page.
        EXPECT_EQ(decoded.found, CharsetFound::System);
        EXPECT_EQ(decoded.charset, *system_charset());
        EXPECT_EQ(decoded.text, decode_charset(c.bytes, *system_charset()));
        // The row's replacement characters hold only where the system offers no set of its own, so
        // the comparisons below would fail here.
        return;
    }
    EXPECT_EQ(decoded.text, c.text) << testing_support::printable(decoded.text);
    EXPECT_EQ(decoded.charset, c.charset);
    EXPECT_EQ(decoded.found, c.found);
}

// No byte is zero and C8 is not followed by a continuation byte, so neither the UTF-16 pattern nor
// UTF-8 fits and only a detector can settle it. Without one, the ten letters become ten U+FFFD and
// the comma survives.
const std::string kCyrillic1251 = "\xC8\xE2\xE0\xED,\xCF\xE5\xF2\xF0\xEE\xE2"; // Иван,Петров

// The first two rows offer a detector that answers KOI8-R, to show it has no say once the text is
// valid ASCII or UTF-8. The UTF-32LE mark starts with the same FF FE as the UTF-16LE one, so the
// longer mark has to win.
INSTANTIATE_TEST_SUITE_P(
    Files, Decoding,
    ::testing::Values(
        DecodeCase{"ASCII", "Name\r\nann\r\n", "KOI8-R", "Name\r\nann\r\n", "ASCII", CharsetFound::Plain},
        DecodeCase{"UTF-8 without a mark", "Имя", "KOI8-R", "Имя", "UTF-8", CharsetFound::Plain},
        DecodeCase{"UTF-8 mark", "\xEF\xBB\xBFИмя", "-", "Имя", "UTF-8", CharsetFound::Mark},
        DecodeCase{"UTF-16LE mark", "\xFF\xFE" + utf16("Name", false), "-", "Name", "UTF-16LE", CharsetFound::Mark},
        DecodeCase{"UTF-16BE mark", "\xFE\xFF" + utf16("Name", true), "-", "Name", "UTF-16BE", CharsetFound::Mark},
        DecodeCase{"UTF-32LE mark", std::string("\xFF\xFE\0\0N\0\0\0", 8), "-", "N", "UTF-32LE", CharsetFound::Mark},
        DecodeCase{"UTF-16BE without a mark", utf16("BEGIN:VCARD\r\n", true), "-", "BEGIN:VCARD\r\n", "UTF-16BE",
                   CharsetFound::Pattern},
        DecodeCase{"UTF-16LE without a mark", utf16("a,b\r\n", false) + "\x1F\x04", "-", "a,b\r\nП", "UTF-16LE",
                   CharsetFound::Pattern},
        DecodeCase{"8-bit, detected", kCyrillic1251, "WINDOWS-1251", "Иван,Петров", "WINDOWS-1251",
                   CharsetFound::Detected},
        DecodeCase{"8-bit, no detector", kCyrillic1251, "-",
                   "\uFFFD\uFFFD\uFFFD\uFFFD,\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", "", CharsetFound::Undecided},
        DecodeCase{"8-bit, the detector cannot tell", "ab\xE9", "", "ab\uFFFD", "", CharsetFound::Undecided},
        DecodeCase{"8-bit, the detector says ASCII", "ab\xE9", "ASCII", "ab\uFFFD", "", CharsetFound::Undecided},
        DecodeCase{"8-bit, the detector names no set the system knows", "ab\xE9", "X-NONE", "ab\uFFFD", "",
                   CharsetFound::Undecided}));

TEST(Decoding, TheDetectorSeesTheWholeFile) {
    const FixedDetector fixed{"windows-1252"};
    const std::string file = "Name\r\nJohn Do\xEB\r\n";
    EXPECT_EQ(decode_text(file, fixed.detector()).text, "Name\r\nJohn Doë\r\n");
    // The detector gets the bytes unchanged, ASCII and line breaks included.
    EXPECT_EQ(*fixed.seen, file);
}

// The mark settles the set and is removed, but the bad byte stays as it is instead of turning into
// U+FFFD, so a reader can still find it.
TEST(Decoding, AMalformedUtf8FileWithAMarkIsLeftForTheReaderToRefuse) {
    EXPECT_EQ(decode_text("\xEF\xBB\xBFok\xFF", {}).text, "ok\xFF");
}

// Eight-bit bytes must come through untouched, since a CHARSET inside the text may differ from one
// property to the next and can only be applied later.
TEST(Decoding, WidensOnlySetsOfSeveralBytesACharacter) {
    EXPECT_EQ(widen_to_utf8("\xFF\xFE" + utf16("x", false)).text, "x");
    const DecodedText eight_bit = widen_to_utf8("FN;CHARSET=windows-1251:\xC8");
    EXPECT_EQ(eight_bit.text, "FN;CHARSET=windows-1251:\xC8");
    EXPECT_EQ(eight_bit.found, CharsetFound::Plain);
}

} // namespace
