// The detector of undeclared character sets on the texts contact files hold: it names the set so that the
// system's converter gives the file's own alphabet back, and the contact readers take its word.
#include "charsets/uchardet_detector.h"
#include "exchange/charset.h"
#include "exchange/csv.h"
#include "exchange/vcard.h"

#include <gtest/gtest.h>

namespace {

struct Sample {
    const char* what;
    std::string utf8;   // the text
    const char* encode; // the set it is written in
};

void PrintTo(const Sample& s, std::ostream* out) {
    *out << s.what;
}

class Detector : public ::testing::TestWithParam<Sample> {};

// The text written in its set, as the system writes it.
std::string written(const Sample& s) {
    std::string out;
    // iconv from UTF-8 is the only writer we have of these sets; the seam decodes, so a round trip is the check.
    FILE* pipe = popen(("printf '%s' '" + s.utf8 + "' | iconv -f UTF-8 -t " + s.encode).c_str(), "r");
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        out.append(buffer, n);
    }
    pclose(pipe);
    return out;
}

TEST_P(Detector, NamesASetThatGivesTheTextBack) {
    const std::string bytes = written(GetParam());
    ASSERT_FALSE(bytes.empty());
    const std::string named = charsets::uchardet_detector()(bytes);
    ASSERT_FALSE(named.empty()) << "undecided";
    EXPECT_EQ(exchange::decode_charset(bytes, named), GetParam().utf8) << named;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Detector,
    ::testing::Values(Sample{"Russian in windows-1251",
                             "Имя,E-mail,Примечание\nИван Петров,ivan@example.org,звонить вечером после работы\n"
                             "Мария Сидорова,maria@example.org,встреча в пятницу в офисе на Садовой\n",
                             "WINDOWS-1251"},
                      Sample{"Russian in KOI8-R",
                             "Имя,E-mail,Примечание\nИван Петров,ivan@example.org,звонить вечером после работы\n"
                             "Мария Сидорова,maria@example.org,встреча в пятницу в офисе на Садовой\n",
                             "KOI8-R"},
                      Sample{"Japanese in Shift_JIS",
                             "名,姓,電子メール アドレス\n太郎,田中,taro@example.jp\n花子,山田,hanako@example.jp\n"
                             "次郎,鈴木,jiro@example.jp\n",
                             "SHIFT_JIS"},
                      Sample{"Greek in windows-1253",
                             "Όνομα,E-mail\nΓιάννης Παπαδόπουλος,giannis@example.gr\nΜαρία Νικολάου,maria@example.gr\n"
                             "Κώστας Γεωργίου,kostas@example.gr\n",
                             "WINDOWS-1253"}));

TEST(Detector, TheReadersTakeItsWord) {
    const Sample sample{"", "Name,Notes\nJohn Doë,café crème brûlée à la française; très bien\n", "WINDOWS-1252"};
    const auto result = exchange::parse_csv(written(sample), {.detect = charsets::uchardet_detector()});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.charset_found, exchange::CharsetFound::Detected);
    EXPECT_EQ(result.contacts[0].texts[0], "John Doë");
    EXPECT_EQ(result.contacts[0].texts[5], "café crème brûlée à la française; très bien");
}

} // namespace
