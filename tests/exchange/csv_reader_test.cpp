// CSV files from other programs: headers by name, separators, encodings, quoting, and the files refused.
#include "exchange/csv.h"

#include "records/cp1251.h"
#include "tests/exchange/import_text.h"
#include "tests/support/printable.h"

#include <gtest/gtest.h>

using namespace exchange;

namespace {

using Texts = std::array<std::string, 6>;

// Drops each contact's number and line, so whole files compare by their six texts; tests that care
// about position check those two fields themselves.
std::vector<Texts> texts(const ImportResult& result) {
    std::vector<Texts> out;
    for (const auto& c : result.contacts) {
        out.push_back(c.texts);
    }
    return out;
}

// First and last name are joined with one space, and a last name alone gets no leading space.
// Mobile has no place among the six texts, so its value is dropped.
TEST(CsvReader, ReadsAnOutlookStyleHeader) {
    const auto result = parse_csv("First Name,Middle Name,Last Name,E-mail Address,E-mail 2 Address,Notes,Mobile\r\n"
                                  "Ivan,,Petrov,ivan@example.org,ivan2@example.org,\"line one\r\nline two\",+7 1\r\n"
                                  ",,Sidorov,,,,\r\n"
                                  "Olga,,,olga@example.org,,\"says \"\"hi\"\", twice\",\r\n");
    ASSERT_TRUE(result.ok()) << exchange_testing::import_text(*result.error);
    EXPECT_EQ(result.encoding, SourceEncoding::Utf8);
    EXPECT_EQ(texts(result), (std::vector<Texts>{{"Ivan Petrov", "ivan@example.org", "ivan2@example.org", "", "",
                                                  "line one\r\nline two"},
                                                 {"Sidorov", "", "", "", "", ""},
                                                 {"Olga", "olga@example.org", "", "", "", "says \"hi\", twice"}}));
    EXPECT_EQ(result.contacts[1].line, 4) << "the quoted line break counts";
    EXPECT_EQ(result.contacts[2].number, 3);
}

struct HeaderCase {
    const char* file;
    // Expected texts of the first contact, in the order name, first address, second address, ICQ,
    // WMID, other.
    Texts first;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << testing_support::printable(c.file);
}

class CsvHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(CsvHeaders, NameTheColumnsInAnyOrderAndCase) {
    const auto result = parse_csv(GetParam().file);
    ASSERT_TRUE(result.ok()) << exchange_testing::import_text(*result.error);
    // Needed before the first contact is indexed, since a file with only a header could parse
    // without error.
    ASSERT_FALSE(result.contacts.empty());
    EXPECT_EQ(result.contacts[0].texts, GetParam().first);
}

// The separator is chosen from the header. In the last case it has two semicolons and one comma,
// so the semicolon wins: "b,c" stays one value, and the third column is called "Other,x", which
// matches nothing, so d is lost. In the case before it the semicolon inside "x;y" is not counted
// and the two commas decide.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvHeaders,
    ::testing::Values(
        // the program's own columns, level and package ignored
        HeaderCase{"Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n3,a,b,c,d,e,f,g\r\n",
                   {"a", "b", "c", "d", "e", "f"}},
        // any order and case, other columns ignored, LF line ends, no line end at the end
        HeaderCase{"wmid,NOTE,Phone,icq,EMAIL,full name\nZ1,n,+1,42,m@x,Full\n", {"Full", "m@x", "", "42", "Z1", "n"}},
        HeaderCase{"Display Name,E-Mail\na,b", {"a", "b", "", "", "", ""}},
        HeaderCase{"  Имя  ;Note\r\nИван;заметка\r\n", {"Иван", "", "", "", "", "заметка"}},
        HeaderCase{"ИМЯ,email 2 address\r\nx,y\r\n", {"x", "", "y", "", "", ""}},
        // a Name column wins over First/Last Name, which fill in when it is empty
        HeaderCase{"Name,First Name,Last Name\r\nN,F,L\r\n", {"N", "", "", "", "", ""}},
        HeaderCase{"Name,First Name,Last Name\r\n,F,L\r\n", {"F L", "", "", "", "", ""}},
        HeaderCase{"Last Name\r\nOnly\r\n", {"Only", "", "", "", "", ""}},
        // short rows leave the missing columns empty; spaces around values go, line breaks become CR LF
        HeaderCase{"Name,Email,Other\r\n  spaced  \r\n", {"spaced", "", "", "", "", ""}},
        HeaderCase{"Name,Other\n\"a\",\"x\ny\rz\"\n", {"a", "", "", "", "", "x\r\ny\r\nz"}},
        // blank lines before the header and between rows
        HeaderCase{"\r\n\r\nName\r\n\r\nfirst\r\n", {"first", "", "", "", "", ""}},
        // separators inside quotes do not count for the choice
        HeaderCase{"\"Name\",Email,\"x;y\"\r\na,\"b;c\",d\r\n", {"a", "b;c", "", "", "", ""}},
        HeaderCase{"Name;Email;Other,x\r\na;b,c;d\r\n", {"a", "b,c", "", "", "", ""}}));

// One apostrophe goes, and only where the text after the leading apostrophes starts with a formula
// character: '''-x becomes ''-x and ''@ becomes '@, while 'plain and a lone apostrophe stay as
// they are.
TEST(CsvReader, RemovesTheExcelMarkOnlyWhereTheExcelDialectPutsIt) {
    const auto excel = parse_csv("\xEF\xBB\xBFName;Email1;Other\r\n'=SUM(A1);'+7;'''-x\r\n'plain;''@;'\r\n");
    ASSERT_TRUE(excel.ok());
    EXPECT_EQ(texts(excel),
              (std::vector<Texts>{{"=SUM(A1)", "+7", "", "", "", "''-x"}, {"'plain", "'@", "", "", "", "'"}}));
    // This file has neither the byte-order mark nor semicolons, so '=SUM(A1) must come back with
    // its apostrophe.
    const auto plain = parse_csv("Name,Email1\r\n'=SUM(A1),'+7\r\n");
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.contacts[0].texts[0], "'=SUM(A1)") << "a comma file keeps its apostrophes";
}

// The text is first turned into windows-1251 bytes, which are not well-formed UTF-8, so the reader
// falls back to that set. The names come back as UTF-8; the third header is not a known column, so
// its value is dropped and the last text stays empty.
TEST(CsvReader, ReadsWindows1251WhenTheBytesAreNotUtf8) {
    const auto result =
        parse_csv(records::cp1251::stored_text("Имя;E-mail;Примечание\r\nИван;i@x;звонить\r\n").bytes());
    ASSERT_TRUE(result.ok()) << exchange_testing::import_text(*result.error);
    EXPECT_EQ(result.encoding, SourceEncoding::Windows1251);
    EXPECT_EQ(texts(result), (std::vector<Texts>{{"Иван", "i@x", "", "", "", ""}}));
}

// Holds the file as a std::string because several cases build theirs at run time, one past a
// limit.
struct RefusedCase {
    std::string file;
    ImportProblem problem;
    // Line the error must name, counted from 1; the cases that concern the file as a whole expect
    // 0.
    std::int64_t line;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << testing_support::printable(c.file);
}

class CsvRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CsvRefused, NamesTheReasonAndTheLine) {
    const auto result = parse_csv(GetParam().file);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.contacts.empty());
    EXPECT_EQ(result.error->problem, GetParam().problem);
    EXPECT_EQ(result.error->line, GetParam().line) << exchange_testing::import_text(*result.error);
}

// Builds a header and then count one-letter contacts, so contact n stands on line n + 1 and the
// file has count + 1 lines.
std::string rows(std::size_t count) {
    std::string file = "Name\r\n";
    for (std::size_t i = 0; i < count; ++i) {
        file += "n\r\n";
    }
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvRefused,
    ::testing::Values(
        RefusedCase{"Email,ICQ\r\na,b\r\n", ImportProblem::NoNameColumn, 1},
        RefusedCase{"\r\n\r\nE-mail\r\n", ImportProblem::NoNameColumn, 3},
        RefusedCase{"", ImportProblem::NoNameColumn, 1},
        RefusedCase{"Name,Other\r\na,\"open\r\nstill open\r\n", ImportProblem::UnclosedQuote, 2},
        RefusedCase{"\xFF\xFEN\0a\0", ImportProblem::Utf16, 0},
        RefusedCase{"\xEF\xBB\xBFName\r\nok\r\nbad \xC0\xAF\r\n", ImportProblem::InvalidUtf8, 3},
        RefusedCase{"Name\r\n\"" + std::string(kMaxImportField + 1, 'x') + "\"\r\n", ImportProblem::FieldTooLong, 2},
        RefusedCase{"Name\r\nok\r\n" + std::string(kMaxImportField + 1, 'x'), ImportProblem::FieldTooLong, 3},
        RefusedCase{"Name\r\n" + std::string(kMaxImportColumns, ','), ImportProblem::TooManyColumns, 2},
        RefusedCase{rows(kMaxImportContacts + 1), ImportProblem::TooManyContacts,
                    static_cast<std::int64_t>(kMaxImportContacts) + 2},
        RefusedCase{std::string(kMaxImportBytes + 1, ' '), ImportProblem::FileTooLarge, 0}));

// Counterpart of the refused case with one contact more: the limit itself is still accepted, so
// the check must refuse only what is above it.
TEST(CsvReader, TakesAFullBaseOfContacts) {
    const auto result = parse_csv(rows(kMaxImportContacts));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.contacts.size(), kMaxImportContacts);
}

TEST(CsvReader, DescribesAReasonWithItsLine) {
    using exchange_testing::import_text;
    EXPECT_EQ(import_text({ImportProblem::UnclosedQuote, 12}, "a.csv"),
              "Файл a.csv не прочитан: строка 12: кавычка не закрыта до конца файла");
    EXPECT_EQ(import_text({ImportProblem::FileTooLarge, 0}, "a.csv"), "Файл a.csv не прочитан: он больше 64 МБ");
    EXPECT_EQ(import_text({ImportProblem::TooManyContacts, 32769}, "a.csv"),
              "Файл a.csv не прочитан: в нём больше 32767 контактов");
}

} // namespace
