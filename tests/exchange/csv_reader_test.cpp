// CSV files from other programs: the address books' headers, separators, character sets, quoting, files without a
// header or with one no column of which is known, the member's choice of columns, every e-mail placed or left out
// and named, and the files refused.
#include "exchange/csv.h"

#include "exchange/charset.h"

#include "records/cp1251.h"
#include "tests/exchange/import_text.h"
#include "tests/support/printable.h"

#include <gtest/gtest.h>

using namespace exchange;
using messages::MessageId;

namespace {

using Texts = std::array<std::string, 6>;

// Keeps only the six texts of each contact, so that one comparison covers all rows. Their order is
// name, first e-mail, second e-mail, ICQ, WMID, Other; line numbers and left-out values need
// checks of their own.
std::vector<Texts> texts(const ImportResult& result) {
    std::vector<Texts> out;
    for (const auto& c : result.contacts) {
        out.push_back(c.texts);
    }
    return out;
}

// For tests that care which notes were given and in what order, but not about the numbers and
// names they carry.
std::vector<MessageId> note_ids(const ImportResult& result) {
    std::vector<MessageId> ids;
    for (const auto& note : result.notes) {
        ids.push_back(note.id);
    }
    return ids;
}

// Covers one whole file: joined name parts, quoted values, line counting and the description of
// the columns that the member's choice is based on.
TEST(CsvReader, ReadsAnOutlookStyleHeader) {
    const auto result = parse_csv("First Name,Middle Name,Last Name,E-mail Address,E-mail 2 Address,Notes,Mobile\r\n"
                                  "Ivan,,Petrov,ivan@example.org,ivan2@example.org,\"line one\r\nline two\",+7 1\r\n"
                                  ",,Sidorov,,,,\r\n"
                                  "Ravi,K,Menon,ravi@example.org,,\"says \"\"hi\"\", twice\",\r\n");
    ASSERT_TRUE(result.ok()) << exchange_testing::import_text(*result.error);
    EXPECT_EQ(result.charset, "ASCII");
    // Name parts are joined with one space and the empty ones skipped, so "Ivan,,Petrov" gives no
    // double space. A doubled quote inside quotes stands for one, and a comma there is text.
    EXPECT_EQ(
        texts(result),
        (std::vector<Texts>{{"Ivan Petrov", "ivan@example.org", "ivan2@example.org", "", "", "line one\r\nline two"},
                            {"Sidorov", "", "", "", "", ""},
                            {"Ravi K Menon", "ravi@example.org", "", "", "", "says \"hi\", twice"}}));
    EXPECT_EQ(result.contacts[1].line, 4) << "the quoted line break counts";
    EXPECT_EQ(result.contacts[2].number, 3);
    ASSERT_TRUE(result.csv);
    EXPECT_TRUE(result.csv->header && result.csv->header_known && !result.csv->chosen);
    // The columns are listed whether used or not: Mobile is there with its header, marked as
    // ignored.
    ASSERT_EQ(result.csv->columns.size(), 7u);
    EXPECT_EQ(result.csv->columns[6].header, "Mobile");
    EXPECT_EQ(result.csv->columns[6].use, ColumnUse::Ignored);
    EXPECT_EQ(result.csv->columns[4].use, ColumnUse::Email);
    // The rank comes from the 2 in "E-mail 2 Address" and tells the second e-mail column from the
    // first.
    EXPECT_EQ(result.csv->columns[4].rank, 2);
    EXPECT_TRUE(result.csv->columns[3].holds_emails);
    // The samples skip empty cells: the second contact has no address, so only two values are
    // listed for three rows.
    EXPECT_EQ(result.csv->columns[3].samples, (std::vector<std::string>{"ivan@example.org", "ravi@example.org"}));
    EXPECT_TRUE(result.notes.empty());
}

// left_out is empty unless a case lists something, so a case that says nothing about it still
// asserts that no value was left out.
struct HeaderCase {
    const char* what;
    std::string file;
    Texts first;
    std::vector<LeftOut> left_out = {};
};

// Names a failing case by its description instead of printing the bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << c.what;
}

class CsvHeaders : public ::testing::TestWithParam<HeaderCase> {};

// Only the first contact is compared; the cases are about which column goes to which field. A
// header passes when it is recognised and the member need not be asked for columns.
TEST_P(CsvHeaders, AreKnownAndGiveTheContactWhole) {
    const auto result = parse_csv(GetParam().file);
    ASSERT_TRUE(result.ok()) << exchange_testing::import_text(*result.error);
    ASSERT_FALSE(result.contacts.empty());
    EXPECT_EQ(result.contacts[0].texts, GetParam().first);
    EXPECT_EQ(result.contacts[0].left_out, GetParam().left_out);
    EXPECT_TRUE(result.csv->header_known);
    EXPECT_FALSE(result.needs_columns()) << testing::PrintToString(note_ids(result).size());
}

using records::Field;

INSTANTIATE_TEST_SUITE_P(
    Exports, CsvHeaders,
    ::testing::Values(
        HeaderCase{"the program's own, level and package ignored",
                   "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n3,a,b@x.org,c@x.org,d,e,f,g\r\n",
                   {"a", "b@x.org", "c@x.org", "d", "e", "f"}},
        HeaderCase{"the program's own captions in Russian, with the Excel dialect's separator",
                   "Имя/Логин;Первый E-mail;Второй E-mail;Номер ICQ;Номер WMID (WebMoney);Дополнительно\r\n"
                   "a;b@x.org;c@x.org;1;Z2;заметка\r\n",
                   {"a", "b@x.org", "c@x.org", "1", "Z2", "заметка"}},
        HeaderCase{"the program's own captions in English, with colons",
                   "Name/Login:,First e-mail:,Second e-mail:,ICQ number,WMID number (WebMoney),Other:\r\n"
                   "a,b@x.org,c@x.org,1,Z2,note\r\n",
                   {"a", "b@x.org", "c@x.org", "1", "Z2", "note"}},
        HeaderCase{"Thunderbird",
                   "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Screen Name,Work Phone,"
                   "Notes,\r\nJohn,Smith,Johnny S,js,john@example.org,js@example.net,,555,met at work,\r\n",
                   {"Johnny S", "john@example.org", "js@example.net", "", "", "met at work"}},
        HeaderCase{"Thunderbird without a display name",
                   "First Name,Last Name,Display Name,Primary Email\r\nJohn,Smith,,john@example.org\r\n",
                   {"John Smith", "john@example.org", "", "", "", ""}},
        HeaderCase{"Google, the older header, the preferred e-mail marked and several in one field",
                   "Name,Given Name,Additional Name,Family Name,Notes,E-mail 1 - Type,E-mail 1 - Value,"
                   "E-mail 2 - Type,E-mail 2 - Value,Phone 1 - Type,Phone 1 - Value\r\n"
                   "Ann Lee,Ann,,Lee,,Home,home@example.org ::: old@example.org,* Work,work@example.org,Mobile,1\r\n",
                   {"Ann Lee", "work@example.org", "home@example.org", "", "", ""},
                   {{Field::Email1, "old@example.org"}}},
        HeaderCase{"Google, the newer header",
                   "First Name,Middle Name,Last Name,Phonetic First Name,Nickname,Notes,Labels,E-mail 1 - Label,"
                   "E-mail 1 - Value,E-mail 2 - Label,E-mail 2 - Value,E-mail 3 - Label,E-mail 3 - Value\r\n"
                   "Ravi,K,Menon,,,note,* myContacts,Work,r@example.org,Home,h@example.org,Other,o@example.org\r\n",
                   {"Ravi K Menon", "r@example.org", "h@example.org", "", "", "note"},
                   {{Field::Email1, "o@example.org"}}},
        HeaderCase{"Outlook in Russian",
                   "Обращение,Имя,Отчество,Фамилия,Суффикс,Организация,Заметки,Адрес эл. почты,Тип эл. почты,"
                   "Краткое имя эл. почты,Адрес 2 эл. почты,Тип 2 эл. почты,Краткое 2 имя эл. почты,"
                   "Адрес 3 эл. почты\r\n"
                   ",Иван,Иванович,Петров,,,звонить,ivan@example.org,SMTP,Иван (ivan@example.org),i2@example.org,"
                   "SMTP,,i3@example.org\r\n",
                   {"Иван Иванович Петров", "ivan@example.org", "i2@example.org", "", "", "звонить"},
                   {{Field::Email1, "i3@example.org"}}},
        HeaderCase{"Outlook in Japanese",
                   "敬称,名,ミドル ネーム,姓,会社名,メモ,電子メール アドレス,電子メールの種類,電子メール 2 アドレス\r\n"
                   ",太郎,,田中,,,taro@example.jp,SMTP,t2@example.jp\r\n",
                   {"太郎 田中", "taro@example.jp", "t2@example.jp", "", "", ""}},
        HeaderCase{"Outlook in German",
                   "Anrede,Vorname,Weitere Vornamen,Nachname,Notizen,E-Mail-Adresse,E-Mail 2: Adresse\r\n"
                   ",Jörg,,Müller,Hallo,j@example.de,m@example.de\r\n",
                   {"Jörg Müller", "j@example.de", "m@example.de", "", "", "Hallo"}},
        HeaderCase{"Yahoo, whose Other is a telephone",
                   "First,Middle,Last,Nickname,Email,Category,Distribution Lists,Messenger ID,Home,Work,Pager,Fax,"
                   "Mobile,Other,Yahoo! Phone,Primary,Alternate Email 1,Alternate Email 2,Comments\r\n"
                   "Jane,,Roe,,jane@yahoo.example,,,,,,,,,555-0100,,,jr@example.org,j3@example.org,fine\r\n",
                   {"Jane Roe", "jane@yahoo.example", "jr@example.org", "", "", "fine"},
                   {{Field::Email1, "j3@example.org"}}},
        HeaderCase{
            "an exporter of Apple Contacts",
            "First name,Last name,Email Home,Email Work,Note\r\nTim,Cook,tim@home.example,tim@work.example,x\r\n",
            {"Tim Cook", "tim@home.example", "tim@work.example", "", "", "x"}},
        HeaderCase{"any order and case, LF line ends, no line end at the end",
                   "wmid,NOTE,Phone,icq,EMAIL,full name\nZ1,n,+1,42,m@x.org,Full\n",
                   {"Full", "m@x.org", "", "42", "Z1", "n"}},
        HeaderCase{"tab-separated",
                   "Name\tE-mail\tNotes\r\nann\tann@example.org\ta, b; c\r\n",
                   {"ann", "ann@example.org", "", "", "", "a, b; c"}},
        HeaderCase{"the same address twice, the second ICQ left out",
                   "Name,Email,E-mail 2,ICQ,IM ICQ\r\nbo,B@example.org,b@example.org,1,2\r\n",
                   {"bo", "B@example.org", "", "1", "", ""},
                   {{Field::ICQ, "2"}}},
        HeaderCase{
            "only e-mails, no name column", "Email\r\nsolo@example.org\r\n", {"", "solo@example.org", "", "", "", ""}},
        HeaderCase{"short rows leave the missing columns empty; spaces around values go",
                   "Name,Email,Other\r\n  spaced  \r\n",
                   {"spaced", "", "", "", "", ""}},
        HeaderCase{"line breaks become CR LF", "Name,Other\n\"a\",\"x\ny\rz\"\n", {"a", "", "", "", "", "x\r\ny\r\nz"}},
        HeaderCase{"blank lines before the header and between rows",
                   "\r\n\r\nName\r\n\r\nfirst\r\n",
                   {"first", "", "", "", "", ""}},
        HeaderCase{"separators inside quotes do not count for the choice",
                   "\"Name\",Email,\"x;y\"\r\na,\"b;c\",d\r\n",
                   {"a", "b;c", "", "", "", ""}},
        HeaderCase{"semicolons win", "Name;Email;Other,x\r\na;b,c;d\r\n", {"a", "b,c", "", "", "", ""}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Without a header, the address columns can be told by their values, but nothing says which column
// is the name. The contacts are still given, with a note and a request for the columns.
TEST(CsvReader, AFileWithoutAHeaderNeedsTheMembersColumns) {
    const std::string file = "John Smith,john@example.org,j2@example.org\r\nAnn,ann@example.org,\r\n";
    const auto guessed = parse_csv(file);
    ASSERT_TRUE(guessed.ok());
    EXPECT_FALSE(guessed.csv->header) << "an address in the first record: it is a contact";
    EXPECT_FALSE(guessed.csv->header_known);
    EXPECT_TRUE(guessed.needs_columns());
    EXPECT_EQ(note_ids(guessed), std::vector<MessageId>{MessageId::ImportColumnsUnknown});
    // Until the member says, the columns of addresses are the e-mails, and the file's contacts are all there.
    EXPECT_EQ(texts(guessed), (std::vector<Texts>{{"", "john@example.org", "j2@example.org", "", "", ""},
                                                  {"", "ann@example.org", "", "", "", ""}}));

    // The choices go by position, one for each column from the left. The e-mail choices are
    // swapped on purpose, to show that the member's order wins over the order in the file.
    const auto chosen =
        parse_csv(file, {.columns = std::vector{ColumnChoice::Name, ColumnChoice::Email2, ColumnChoice::Email1}});
    ASSERT_TRUE(chosen.ok());
    EXPECT_TRUE(chosen.csv->chosen);
    EXPECT_FALSE(chosen.needs_columns());
    EXPECT_TRUE(chosen.notes.empty());
    // Ann's only address stands in the column chosen as the second e-mail, and the column chosen
    // as the first is empty in her row. It moves up, so a contact with one address has it in the
    // first field.
    EXPECT_EQ(texts(chosen), (std::vector<Texts>{{"John Smith", "j2@example.org", "john@example.org", "", "", ""},
                                                 {"Ann", "ann@example.org", "", "", "", ""}}));
}

// A first record without an address is taken as a header even when no column in it is known, so
// the contacts begin with the second record and the columns have to be asked for.
TEST(CsvReader, TheMembersColumnsOverrideAHeaderAndJoinTheNameParts) {
    const std::string file = "A,B,C,D\r\nIvan,Petrov,x@example.org,note\r\n";
    const auto unknown = parse_csv(file);
    EXPECT_TRUE(unknown.csv->header) << "no address in it: the first record names the columns";
    EXPECT_TRUE(unknown.needs_columns());
    // Two columns may both be chosen as the name; their values are joined in column order, "Ivan"
    // and "Petrov" to "Ivan Petrov".
    const auto chosen = parse_csv(file, {.columns = std::vector{ColumnChoice::Name, ColumnChoice::Name,
                                                                ColumnChoice::Email1, ColumnChoice::Other}});
    EXPECT_EQ(texts(chosen), (std::vector<Texts>{{"Ivan Petrov", "x@example.org", "", "", "", "note"}}));
    // Fewer choices than columns skip the rest; the first record taken as a contact when the member says so.
    const auto as_data =
        parse_csv(file, {.columns = std::vector{ColumnChoice::Skip, ColumnChoice::Name}, .header = false});
    // With header set to false, both records are contacts, and each gives only its second column:
    // "B" and "Petrov". The address in the third column is not taken, as the member's choice does
    // not mention it.
    EXPECT_EQ(texts(as_data), (std::vector<Texts>{{"B", "", "", "", "", ""}, {"Petrov", "", "", "", "", ""}}));
}

// One known column is not enough here: Name is recognised, but "Mail box" is not, and its values
// are addresses. They are not placed by guesswork, as they are in a file without a header; the
// member is asked.
TEST(CsvReader, SaysSoWhenAColumnOfAddressesGoesToNoEmailField) {
    const auto result = parse_csv("Name,Mail box\r\nann,ann@example.org\r\nbob,bob@example.org\r\n");
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.notes.size(), 1u);
    // The number is the column's position counted from 1, and the entry is its header as the file
    // writes it, so the message can point to the column.
    EXPECT_EQ(result.notes[0],
              (messages::Message{.id = MessageId::ImportEmailColumnUnused, .number = 2, .entry = "Mail box"}));
    EXPECT_TRUE(result.needs_columns());
    EXPECT_EQ(result.contacts[0].texts[1], "");
}

// One leading apostrophe is removed, and only where the rest of the value, past further
// apostrophes, starts with =, +, -, @ or a tab. So '''-x keeps two of its three and ''@ keeps one,
// while 'plain is left as it is: its apostrophe belongs to the text.
TEST(CsvReader, RemovesTheExcelMarkOnlyWhereTheExcelDialectPutsIt) {
    const auto excel = parse_csv("\xEF\xBB\xBFName;Email1;Other\r\n'=SUM(A1);'+7;'''-x\r\n'plain;''@;'\t=1\r\n");
    ASSERT_TRUE(excel.ok());
    EXPECT_EQ(texts(excel),
              (std::vector<Texts>{{"=SUM(A1)", "+7", "", "", "", "''-x"}, {"'plain", "'@", "", "", "", "\t=1"}}));
    // The same values in a file with commas and no byte-order mark come through unchanged.
    const auto plain = parse_csv("Name,Email1\r\n'=SUM(A1),'+7\r\n");
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.contacts[0].texts[0], "'=SUM(A1)") << "a comma file keeps its apostrophes";
}

TEST(CsvReader, TakesTheDetectorsSetForUndeclared8BitText) {
    // The literal is UTF-8 in the source; stored_text() turns it into cp1251 bytes, which declare
    // no character set and so leave the choice to the reader.
    const std::string file = records::cp1251::stored_text("Имя;E-mail;Примечание\r\nИван;i@x.org;звонить\r\n").bytes();
    // The detector is a stub that ignores the text and gives a fixed answer, so the test depends
    // on how the reader uses the answer and not on a detection library.
    const auto detected = parse_csv(file, {.detect = [](std::string_view) { return std::string("windows-1251"); }});
    ASSERT_TRUE(detected.ok()) << exchange_testing::import_text(*detected.error);
    EXPECT_EQ(detected.charset, "windows-1251");
    EXPECT_EQ(detected.charset_found, CharsetFound::Detected);
    EXPECT_EQ(texts(detected), (std::vector<Texts>{{"Иван", "i@x.org", "", "", "", "звонить"}}));
    // A detected set is a guess that may be wrong, so the result carries a note naming it even
    // though the reading succeeded.
    EXPECT_EQ(detected.notes,
              (std::vector<messages::Message>{{.id = MessageId::ImportCharsetDetected, .entry = "windows-1251"}}));

    // No detector: nothing is taken for Cyrillic or any alphabet; what is ASCII stays, and so the header's E-mail.
    // (Windows reads such text in its own code page instead.)
    const auto undecided = parse_csv(file);
    ASSERT_TRUE(undecided.ok());
    // Where the system offers a character set of its own, the reader takes that one, and what the
    // text then looks like depends on the machine: the checks below apply only where there is
    // none.
    if (system_charset()) {
        EXPECT_EQ(undecided.charset_found, CharsetFound::System);
        return;
    }
    EXPECT_EQ(undecided.charset_found, CharsetFound::Undecided);
    // Each byte that is not ASCII becomes one replacement character: the three letters of the
    // header are three bytes in cp1251, hence three marks.
    EXPECT_EQ(undecided.csv->columns[0].header, "\uFFFD\uFFFD\uFFFD");
    // The headers of the name and the note can no longer be recognised, so those fields stay
    // empty; the address under the readable E-mail header is still placed.
    EXPECT_EQ(texts(undecided), (std::vector<Texts>{{"", "i@x.org", "", "", "", ""}}));
    EXPECT_EQ(note_ids(undecided), std::vector<MessageId>{MessageId::ImportCharsetUndecided});
}

// The little-endian text starts with a mark. The big-endian one has none, so its byte order has to
// be told from the zero bytes that come first in each pair.
TEST(CsvReader, ReadsUtf16WithOrWithoutAMark) {
    std::string le = "\xFF\xFE";
    std::string be;
    for (const char c : std::string("Name,Email\r\nann,a@x.org\r\n")) {
        // The braces matter: they make a string of two bytes, the character and a zero. With
        // parentheses, the character's code would be taken as a count of zero bytes.
        le += std::string{c, '\0'};
        be += std::string{'\0', c};
    }
    for (const std::string& file : {le, be}) {
        const auto result = parse_csv(file);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(texts(result), (std::vector<Texts>{{"ann", "a@x.org", "", "", "", ""}}));
    }
}

// The line is 0 where the reason concerns the file as a whole, as with an empty or too large one.
struct RefusedCase {
    std::string file;
    ImportProblem problem;
    std::int64_t line;
};

// Shows the first 80 bytes only, as some cases are as large as the import limits, and in printable
// form, as others hold marks and broken UTF-8.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << testing_support::printable(c.file.substr(0, 80));
}

class CsvRefused : public ::testing::TestWithParam<RefusedCase> {};

// A refused file gives no contacts, even when good rows come before the bad one, so a caller
// cannot import half of it by mistake.
TEST_P(CsvRefused, NamesTheReasonAndTheLine) {
    const auto result = parse_csv(GetParam().file);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.contacts.empty());
    EXPECT_EQ(result.error->problem, GetParam().problem);
    EXPECT_EQ(result.error->line, GetParam().line) << exchange_testing::import_text(*result.error);
}

// Makes a header and count rows of one letter, so the contact with number k stands on line k + 1.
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
        RefusedCase{"", ImportProblem::Empty, 0}, RefusedCase{"\xEF\xBB\xBF\r\n \r\n", ImportProblem::Empty, 0},
        RefusedCase{"Name,Other\r\na,\"open\r\nstill open\r\n", ImportProblem::UnclosedQuote, 2},
        RefusedCase{"\xEF\xBB\xBFName\r\nok\r\nbad \xC0\xAF\r\n", ImportProblem::InvalidUtf8, 3},
        RefusedCase{"Name\r\n\"" + std::string(kMaxImportField + 1, 'x') + "\"\r\n", ImportProblem::FieldTooLong, 2},
        RefusedCase{"Name\r\nok\r\n" + std::string(kMaxImportField + 1, 'x'), ImportProblem::FieldTooLong, 3},
        RefusedCase{"Name\r\n" + std::string(kMaxImportColumns, ','), ImportProblem::TooManyColumns, 2},
        RefusedCase{rows(kMaxImportContacts + 1), ImportProblem::TooManyContacts,
                    static_cast<std::int64_t>(kMaxImportContacts) + 2},
        RefusedCase{std::string(kMaxImportBytes + 1, ' '), ImportProblem::FileTooLarge, 0}));

// The other side of the contact limit: exactly kMaxImportContacts are still taken, while one more
// is refused above.
TEST(CsvReader, TakesAFullBaseOfContacts) {
    const auto result = parse_csv(rows(kMaxImportContacts));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.contacts.size(), kMaxImportContacts);
}

// Only some reasons name their line. An unclosed quote does, because the member has to find it.
TEST(CsvReader, DescribesAReasonWithItsLine) {
    using exchange_testing::import_text;
    EXPECT_EQ(import_text({ImportProblem::UnclosedQuote, 12}, "a.csv"),
              "Файл a.csv не прочитан: строка 12: кавычка не закрыта до конца файла");
    EXPECT_EQ(import_text({ImportProblem::FileTooLarge, 0}, "a.csv"), "Файл a.csv не прочитан: он больше 64 МБ");
    // The line is given here but not shown: the text names the limit instead, which says more than
    // the place where it was passed.
    EXPECT_EQ(import_text({ImportProblem::TooManyContacts, 32769}, "a.csv"),
              "Файл a.csv не прочитан: в нём больше 32767 контактов");
    EXPECT_EQ(import_text({ImportProblem::Empty, 0}, "a.vcf"), "Файл a.vcf не прочитан: в нём нет ни одного контакта");
}

TEST(CsvReader, KnowsAnAddressWhenItSeesOne) {
    for (const char* yes : {"a@b.org", "first.last+tag@mail.example.co.uk"}) {
        EXPECT_TRUE(looks_like_email(yes)) << yes;
    }
    for (const char* no :
         {"", "a@b", "@b.org", "a@.org", "a@b.", "a b@c.org", "a@b@c.org", "John (a@b.org)", "a@b.org;"}) {
        EXPECT_FALSE(looks_like_email(no)) << no;
    }
}

} // namespace
