// vCards as other programs write them: 2.1 with quoted-printable and character sets, 3.0, 4.0, groups, folding,
// preferred e-mails, what no field takes, files in UTF-16, and the files refused.
#include "exchange/vcard.h"

#include "exchange/charset.h"

#include "records/cp1251.h"
#include "tests/exchange/import_text.h"
#include "tests/support/printable.h"

#include <gtest/gtest.h>

using namespace exchange;

namespace {

using Texts = std::array<std::string, 6>;

// Quoted-printable as 2.1 writers make it: every byte from 0x80 on, '=' and control characters as =XX.
std::string qp(const std::string& bytes) {
    static const char* const digits = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        // Where char is signed, 0xC8 would be negative, and the shift below would give a negative
        // index into the digits.
        const auto b = static_cast<unsigned char>(c);
        // Semicolons pass through unescaped, so the parts of an N value stay separated after
        // encoding. CR LF becomes =0D=0A, which keeps a text of several lines on one physical
        // line.
        if (b >= 0x80 || b == '=' || b < 0x20) {
            out += '=';
            out += digits[b >> 4];
            out += digits[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// Goes through the program's own conversion for stored texts, so the characters used here must
// exist in windows-1251.
std::string cp1251(const std::string& utf8) {
    return records::cp1251::stored_text(utf8).bytes();
}

// Expects exactly one contact and returns it. The checks are EXPECT because ASSERT cannot be used
// in a function that returns a value, so execution goes on after a failure.
ParsedContact only(const ImportResult& result) {
    EXPECT_TRUE(result.ok()) << (result.error ? exchange_testing::import_text(*result.error) : "");
    EXPECT_EQ(result.contacts.size(), 1u);
    // With no contacts an empty one is returned, so the caller's comparison fails instead of
    // reading past the end.
    return result.contacts.empty() ? ParsedContact{} : result.contacts[0];
}

TEST(VCardReader, Version21WithQuotedPrintableWindows1251) {
    const std::string note = qp(cp1251("Звонить вечером\r\nпосле 18"));
    // The cut after 30 characters falls inside the escape =F7 of the letter ч: the first line ends
    // in "=F=" and the next starts with "7". The reader therefore has to join soft-broken lines
    // before it decodes any escapes.
    const std::string file = "BEGIN:VCARD\r\nVERSION:2.1\r\n"
                             "N;CHARSET=WINDOWS-1251;ENCODING=QUOTED-PRINTABLE:" +
                             qp(cp1251("Петров;Иван")) +
                             ";;;\r\n"
                             "FN;CHARSET=windows-1251;ENCODING=QUOTED-PRINTABLE:" +
                             qp(cp1251("Иван Петров")) +
                             "\r\n"
                             "EMAIL;PREF;INTERNET:ivan@example.org\r\n"
                             "EMAIL;INTERNET:second@example.org\r\n"
                             "EMAIL;INTERNET:third@example.org\r\n"
                             "X-ICQ:123456\r\n"
                             // a soft line break of quoted-printable: '=' at the end, no space on the next line
                             "NOTE;CHARSET=WINDOWS-1251;QUOTED-PRINTABLE:" +
                             note.substr(0, 30) + "=\r\n" + note.substr(30) +
                             "\r\n"
                             "END:VCARD\r\n";
    const auto result = parse_vcard(file);
    EXPECT_TRUE(result.notes.empty()) << "the character set was declared";
    // The six texts are the name, two e-mails, ICQ, WMID and Other, in that order. FN supplies the
    // name although N comes first in the card.
    EXPECT_EQ(only(result).texts, (Texts{"Иван Петров", "ivan@example.org", "second@example.org", "123456", "",
                                         "Звонить вечером\r\nпосле 18"}));
    // There is room for two e-mails; any further one is reported under Email1, whichever place it
    // might have taken.
    EXPECT_EQ(only(result).left_out, (std::vector<LeftOut>{{records::Field::Email1, "third@example.org"}}));
}

TEST(VCardReader, Version21WithQuotedPrintableUtf8AndKoi8R) {
    // Raw 8-bit bytes with no ENCODING parameter: CHARSET has to be applied to plain values too,
    // and separately for each property, as the FN of the same card is UTF-8.
    const std::string koi8_name = "\xE9\xD7\xC1\xCE"; // Иван in KOI8-R
    const auto result = parse_vcard("BEGIN:VCARD\nVERSION:2.1\n"
                                    "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" +
                                    qp("Ольга Ёлкина") +
                                    "\n"
                                    "NOTE;CHARSET=KOI8-R:" +
                                    koi8_name +
                                    "\n"
                                    "END:VCARD\n");
    EXPECT_EQ(only(result).texts, (Texts{"Ольга Ёлкина", "", "", "", "", "Иван"}));
}

TEST(VCardReader, Version40WithImppAndEscapes) {
    const auto result = parse_vcard("BEGIN:VCARD\r\nVERSION:4.0\r\n"
                                    "FN:Анна Смирнова\r\n"
                                    "N:Смирнова;Анна;;;\r\n"
                                    "EMAIL;TYPE=work;PREF=1:anna@example.org\r\n"
                                    "IMPP;PREF=1:ICQ:987654321\r\n"
                                    "IMPP:xmpp:anna@example.org\r\n"
                                    "X-WMID:123456789012\r\n"
                                    "NOTE:first\\nsecond\\, with comma\\; semicolon \\\\ and C:\\path \\\"q\\\"\r\n"
                                    "END:VCARD\r\n");
    // An escaped n becomes CR LF. A backslash before a character that needs no escape, as in
    // C:\path, is kept, while the one before a quote is dropped. The scheme of IMPP is matched in
    // any case, here "ICQ:".
    EXPECT_EQ(only(result).texts, (Texts{"Анна Смирнова", "anna@example.org", "", "987654321", "123456789012",
                                         "first\r\nsecond, with comma; semicolon \\ and C:\\path \"q\""}));
    // An IMPP of another service fits no field and is counted by property name, without its value.
    EXPECT_EQ(result.properties_left_out, (std::vector<PropertyLeftOut>{{"IMPP", 1}}));
}

// Unfolding removes the line break and the single space or tab after it, so "Folded" and "Name"
// join with nothing between them. The "item1." prefix is ignored when the property is matched,
// X-SERVICE-TYPE=ICQ outweighs the "aim:" in the value, and property names match in lower case.
TEST(VCardReader, GroupsServiceTypesFoldingAndLfOnlyLines) {
    const auto result = parse_vcard("BEGIN:VCARD\n"
                                    "VERSION:3.0\n"
                                    "item1.EMAIL;type=INTERNET;type=pref:first@exam\n"
                                    " ple.org\n"
                                    "item1.X-ABLabel:_$!<Other>!$_\n"
                                    "item2.IMPP;X-SERVICE-TYPE=ICQ;type=HOME:aim:555000\n"
                                    "fn:Folded\n"
                                    "\tName\n"
                                    "x-wmid;type=x:Z1\n"
                                    "END:VCARD\n");
    EXPECT_EQ(only(result).texts, (Texts{"FoldedName", "first@example.org", "", "555000", "Z1", ""}));
}

TEST(VCardReader, NameFromNWhenThereIsNoFnAsAddressBooksShowIt) {
    const auto result = parse_vcard("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Petrov;Ivan;Ivanovich;Dr.;Jr.\r\n"
                                    "X-ICQ:42\r\nIMPP:icq:7\r\nEND:VCARD\r\n");
    // N lists family, given, additional, prefix and suffix; the name is put together as prefix,
    // given, additional, family, suffix. IMPP takes the ICQ field although X-ICQ comes earlier in
    // the card.
    EXPECT_EQ(only(result).texts, (Texts{"Dr. Ivan Ivanovich Petrov Jr.", "", "", "7", "", ""}))
        << "IMPP wins over X-ICQ";
    // The number that lost is reported, not dropped in silence.
    EXPECT_EQ(only(result).left_out, (std::vector<LeftOut>{{records::Field::ICQ, "42"}}));
    const auto escaped = parse_vcard("BEGIN:VCARD\r\nN:Last\\;name;First\\, Jr;;;\r\nEND:VCARD\r\n");
    // N must be split at unescaped semicolons before its escapes are resolved, or "Last\;name"
    // would fall into two parts. Empty parts add no stray spaces.
    EXPECT_EQ(only(escaped).texts[0], "First, Jr Last;name");
}

TEST(VCardReader, ThePreferredEmailGoesFirstAndEveryOtherIsPlacedOrNamed) {
    const auto result = parse_vcard("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:P\r\n"
                                    "EMAIL;PREF=3:three@example.org\r\n"
                                    "EMAIL:none@example.org\r\n"
                                    "EMAIL;TYPE=work;PREF=1:one@example.org\r\n"
                                    "EMAIL;PREF=2:two@example.org\r\n"
                                    "EMAIL:ONE@example.org\r\n" // the same address again
                                    "NOTE:a\r\nNOTE:b\r\nX-WMID:Z1\r\nX-WMID:Z2\r\nIMPP:icq:5\r\nX-ICQ:5\r\n"
                                    "END:VCARD\r\n"
                                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Q\r\n"
                                    "EMAIL;TYPE=INTERNET:plain@example.org\r\n"
                                    "EMAIL;TYPE=INTERNET,PREF:pref@example.org\r\n"
                                    "END:VCARD\r\n"
                                    "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:R\r\n"
                                    "EMAIL;INTERNET:plain@example.org\r\n"
                                    "EMAIL;INTERNET;PREF:pref@example.org\r\n"
                                    "END:VCARD\r\n");
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.contacts.size(), 3u);
    // PREF=1 and PREF=2 take the two places although they come later in the card than PREF=3 and
    // the address without a rank.
    EXPECT_EQ(result.contacts[0].texts, (Texts{"P", "one@example.org", "two@example.org", "5", "Z1", "a"}));
    using records::Field;
    EXPECT_EQ(result.contacts[0].left_out, (std::vector<LeftOut>{{Field::Email1, "three@example.org"},
                                                                 {Field::Email1, "none@example.org"},
                                                                 {Field::WMID, "Z2"},
                                                                 {Field::Other, "b"}}));
    // Version 3.0 marks the preferred address in a TYPE list and 2.1 with a bare PREF; both must
    // move the second address ahead of the first.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(result.contacts[i].texts[1], "pref@example.org") << i;
        EXPECT_EQ(result.contacts[i].texts[2], "plain@example.org") << i;
    }
}

TEST(VCardReader, CountsThePropertiesNoFieldTakes) {
    const auto result = parse_vcard("BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:x\r\nUID:1\r\nFN:a\r\nTEL:1\r\nTEL:2\r\n"
                                    "ORG:o\r\nitem1.X-ABLabel:l\r\nEND:VCARD\r\n"
                                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:b\r\nTEL:3\r\nEND:VCARD\r\n");
    // The number counts cards, not lines: TEL occurs three times but in two cards, hence 2.
    // VERSION, PRODID, UID and X-ABLabel hold nothing a user would miss and are not reported.
    EXPECT_EQ(result.properties_left_out, (std::vector<PropertyLeftOut>{{"TEL", 2}, {"ORG", 1}}));
}

TEST(VCardReader, SeveralCardsWithTheirLinesSkippingCardsInsideCards) {
    const auto result =
        parse_vcard("junk before\r\n"
                    "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:One\r\n"
                    "AGENT:\r\nBEGIN:VCARD\r\nFN:Agent\r\nEMAIL:agent@example.org\r\nEND:VCARD\r\n"
                    "EMAIL:one@example.org\r\nEND:VCARD\r\n"
                    "\r\n"
                    "begin:vcard\r\nversion:3.0\r\nfn:Two\r\nPHOTO;ENCODING=b;TYPE=JPEG:" +
                    std::string(200000, 'A') + "\r\nNOTE;ENCODING=b:" + "0J/RgNC40LLQtdGC" + // "Привет" in UTF-8
                    "\r\nend:vcard\r\n");
    ASSERT_TRUE(result.ok()) << exchange_testing::import_text(*result.error);
    ASSERT_EQ(result.contacts.size(), 2u);
    // The card nested under AGENT has an FN and an EMAIL of its own; neither may leak into the
    // outer card, whose EMAIL comes after the inner END.
    EXPECT_EQ(result.contacts[0].texts, (Texts{"One", "one@example.org", "", "", "", ""}));
    EXPECT_EQ(result.contacts[0].line, 2);
    EXPECT_EQ(result.contacts[1].texts, (Texts{"Two", "", "", "", "", "Привет"}));
    EXPECT_EQ(result.contacts[1].line, 13);
    // The nested card gets no number, so this is the second contact and not the third.
    EXPECT_EQ(result.contacts[1].number, 2);
}

TEST(VCardReader, DecodesEveryDeclaredSetAndNeverShowsAnotherAlphabet) {
    const auto result = parse_vcard("BEGIN:VCARD\r\nVERSION:2.1\r\n"
                                    "FN;CHARSET=windows-1252:John Do\xEB\r\n"
                                    "NOTE;CHARSET=windows-1253:\xC3\xE9\xDC\xED\xED\xE7\xF2\r\n"
                                    "X-WMID;CHARSET=Shift_JIS:\x93\x63\x92\x86\r\n"
                                    "X-ICQ;CHARSET=x-unknown-set:caf\xC3\xA9\r\n"
                                    "END:VCARD\r\n");
    // The name of the unknown set is ignored and the value is kept because its bytes are valid
    // UTF-8, which gives "café".
    EXPECT_EQ(only(result).texts, (Texts{"John Doë", "", "", "café", "田中", "Γιάννης"}));
    // One note, for the unknown set alone; the three sets that could be decoded produce none.
    EXPECT_EQ(result.notes, (std::vector<messages::Message>{
                                {.id = messages::MessageId::ImportCharsetUnknown, .entry = "x-unknown-set"}}));
}

TEST(VCardReader, UndeclaredBytesThatAreNotUtf8TakeTheSetDecidedForTheWholeFile) {
    // The UTF-8 mark contradicts the windows-1251 bytes in the values. The file is still read, and
    // the undeclared values are settled separately.
    const std::string file = "\xEF\xBB\xBF"
                             "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:" +
                             cp1251("Пётр") + "\r\nNOTE:plain\r\nNOTE;ENCODING=QUOTED-PRINTABLE:" + qp(cp1251("Ёж")) +
                             "\r\nEND:VCARD\r\n";
    std::string seen;
    const auto detected = parse_vcard(file, {.detect = [&](std::string_view sample) {
                                          seen = sample;
                                          return std::string("windows-1251");
                                      }});
    EXPECT_EQ(only(detected).texts[0], "Пётр");
    // The first NOTE fills Other, so the second is left out, but it is reported in decoded form.
    EXPECT_EQ(only(detected).left_out, (std::vector<LeftOut>{{records::Field::Other, "Ёж"}}));
    // The sample holds just the undeclared values that are not valid UTF-8, each followed by a
    // line feed, with quoted-printable already undone. "plain" is absent, as ASCII would tell the
    // detector nothing.
    EXPECT_EQ(seen, cp1251("Пётр") + "\n" + cp1251("Ёж") + "\n") << "the values that name no set, decoded";
    EXPECT_EQ(detected.notes, (std::vector<messages::Message>{
                                  {.id = messages::MessageId::ImportCharsetDetected, .entry = "windows-1251"}}));

    // Without a detector: replacement characters, or on Windows the system's own code page.
    const auto undecided = parse_vcard(file);
    if (system_charset()) {
        EXPECT_EQ(undecided.charset_found, CharsetFound::System);
        return;
    }
    // Four letters, four replacements. CF B8, the bytes of "Пё", happen to form a valid UTF-8
    // pair, so replacing only the malformed bytes would leave a foreign letter there; each byte
    // past ASCII has to be replaced.
    EXPECT_EQ(only(undecided).texts[0], "\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(undecided.charset_found, CharsetFound::Undecided);
}

TEST(VCardReader, ReadsUtf16WithOrWithoutAMark) {
    // Only the little-endian text starts with a mark. The big-endian one must be recognised by its
    // zero bytes.
    std::string be, le = "\xFF\xFE";
    for (const char c : std::string("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Utf Sixteen\r\nEND:VCARD\r\n")) {
        be += std::string{'\0', c};
        le += std::string{c, '\0'};
    }
    for (const std::string& file : {be, le}) {
        EXPECT_EQ(only(parse_vcard(file)).texts[0], "Utf Sixteen");
    }
}

struct RefusedCase {
    std::string file;
    ImportProblem problem;
    // The line the message points at, counted from 1, or 0 when the reason concerns the file as a
    // whole.
    std::int64_t line;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << testing_support::printable(c.file);
}

class VCardRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(VCardRefused, NamesTheReasonAndTheLine) {
    const auto result = parse_vcard(GetParam().file);
    ASSERT_FALSE(result.ok());
    // A refusal is all or nothing: cards read before the problem are not handed over either, as in
    // the case where a complete card precedes an unclosed one.
    EXPECT_TRUE(result.contacts.empty());
    EXPECT_EQ(result.error->problem, GetParam().problem);
    EXPECT_EQ(result.error->line, GetParam().line) << exchange_testing::import_text(*result.error);
}

std::string cards(std::size_t count) {
    std::string file;
    for (std::size_t i = 0; i < count; ++i) {
        file += "BEGIN:VCARD\nFN:n\nEND:VCARD\n";
    }
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, VCardRefused,
    ::testing::Values(
        RefusedCase{"", ImportProblem::Empty, 0}, RefusedCase{"\xEF\xBB\xBF\r\n", ImportProblem::Empty, 0},
        RefusedCase{"Name,Email\r\na,b\r\n", ImportProblem::NoCards, 0},
        RefusedCase{"BEGIN:VCARD\r\nFN:a\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:b\r\n", ImportProblem::UnclosedCard, 4},
        RefusedCase{"BEGIN:VCARD\r\nFN:a\r\nBEGIN:VCARD\r\nEND:VCARD\r\n", ImportProblem::UnclosedCard, 1},
        RefusedCase{"BEGIN:VCARD\r\nFN:a\r\nNOTE:" + std::string(kMaxImportField + 1, 'x') + "\r\nEND:VCARD\r\n",
                    ImportProblem::FieldTooLong, 3},
        RefusedCase{cards(kMaxImportContacts + 1), ImportProblem::TooManyContacts,
                    static_cast<std::int64_t>(kMaxImportContacts) * 3 + 1},
        RefusedCase{std::string(kMaxImportBytes + 1, '\n'), ImportProblem::FileTooLarge, 0}));

} // namespace
