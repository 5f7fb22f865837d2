// The bytes of each export format for the sample clients.
#include "exchange/csv.h"
#include "exchange/export_format.h"
#include "tests/exchange/exchange_support.h"

#include <gtest/gtest.h>

using namespace exchange;
using namespace exchange_testing;

namespace {

// Rows take the same way as in use: the sample clients are written as a client base, opened and
// read back. That is why the second row's package ends in ".lv" in each format: the path is shown
// as the base's 20-character field holds it. The folder is local, so the rows must not depend on
// it after the return.
std::vector<ClientRow> sample_rows() {
    testing_support::TempFolder t;
    write_base(t, sample_clients());
    return read_client_rows(records::ClientBase::open(t.folder())).rows;
}

TEST(Writers, Csv) {
    // A field is quoted when it holds a comma, a quote or a line break, and its quotes are
    // doubled; a semicolon alone is no reason here. Formula signs such as the one in =SUM(A1) stay
    // as they are, since this dialect has no guard.
    EXPECT_EQ(write_export(sample_rows(), ExportFormat::Csv),
              "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n"
              "2,Иван Петров,ivan@example.org,,123456789,123456789012,"
              "\"Звонить вечером, после 18; \"\"срочно\"\"\r\nвт, чт\",clients\\key2_1.lvk\r\n"
              "1,=SUM(A1),+7 999 000,-minus@example.org,@icq,'=quoted,\"back\\slash, comma\",clients\\key1_1000.lv\r\n"
              "7,Bob,,,,,,clients\\key7_3.lvk\r\n");
}

TEST(Writers, CsvForExcel) {
    // With the semicolon as separator, "back\slash, comma" needs no quotes. A field that starts
    // with a formula sign gets an apostrophe in front, and '=quoted gets a second one, because its
    // own apostrophe does not hide the sign behind it.
    EXPECT_EQ(write_export(sample_rows(), ExportFormat::CsvExcel),
              "\xEF\xBB\xBFLevel;Name;Email1;Email2;ICQ;WMID;Other;Package\r\n"
              "2;Иван Петров;ivan@example.org;;123456789;123456789012;"
              "\"Звонить вечером, после 18; \"\"срочно\"\"\r\nвт, чт\";clients\\key2_1.lvk\r\n"
              "1;'=SUM(A1);'+7 999 000;'-minus@example.org;'@icq;''=quoted;back\\slash, comma;clients\\key1_1000.lv\r\n"
              "7;Bob;;;;;;clients\\key7_3.lvk\r\n");
}

TEST(Writers, VCardFoldsAtSeventyFiveOctetsBetweenCharactersAndEscapes) {
    // Empty fields give no line at all, so Bob has only his name, level and package. The line
    // break inside the note becomes a single \n escape, and the continuation line starts with two
    // spaces: the first marks the fold, the second belongs to the text.
    EXPECT_EQ(write_export(sample_rows(), ExportFormat::VCard),
              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Иван Петров\r\nN:Иван Петров;;;;\r\n"
              "EMAIL;TYPE=INTERNET:ivan@example.org\r\nIMPP:icq:123456789\r\nX-WMID:123456789012\r\n"
              // 75 octets exactly, the last two being the escape \, ; the rest on a continuation line
              "NOTE:Звонить вечером\\, после 18\\; \"срочно\"\\nвт\\,\r\n  чт\r\n"
              "X-LADDERWISE-LEVEL:2\r\nX-LADDERWISE-PACKAGE:clients\\\\key2_1.lvk\r\nEND:VCARD\r\n"
              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:=SUM(A1)\r\nN:=SUM(A1);;;;\r\n"
              "EMAIL;TYPE=INTERNET:+7 999 000\r\nEMAIL;TYPE=INTERNET:-minus@example.org\r\nIMPP:icq:@icq\r\n"
              "X-WMID:'=quoted\r\nNOTE:back\\\\slash\\, comma\r\n"
              "X-LADDERWISE-LEVEL:1\r\nX-LADDERWISE-PACKAGE:clients\\\\key1_1000.lv\r\nEND:VCARD\r\n"
              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nN:Bob;;;;\r\n"
              "X-LADDERWISE-LEVEL:7\r\nX-LADDERWISE-PACKAGE:clients\\\\key7_3.lvk\r\nEND:VCARD\r\n");
}

TEST(Writers, VCardNeverSplitsACharacter) {
    const auto letters = [](std::string s, int n) {
        for (int i = 0; i < n; ++i) {
            s += "ж"; // two octets
        }
        return s;
    };
    // "NOTE:x" and 34 letters make 74 octets: the next letter would end at 76, so the line is folded before it.
    const std::vector<ClientRow> rows = {{1, {"n", "", "", "", "", letters("x", 40)}, "p"}};
    const std::string out = write_export(rows, ExportFormat::VCard);
    // Of the 40 letters 34 stay on the first line, 6 + 34 * 2 = 74 octets, and 6 follow the fold's
    // space. The line breaks at both ends of the expected text make sure that neither line holds
    // more than this.
    const std::string folded = letters(letters("\r\nNOTE:x", 34) + "\r\n ", 6) + "\r\n";
    EXPECT_NE(out.find(folded), std::string::npos) << out;
}

TEST(Writers, Json) {
    EXPECT_EQ(write_export(sample_rows(), ExportFormat::Json),
              "[\n"
              "{\"level\":2,\"name\":\"Иван Петров\",\"email1\":\"ivan@example.org\",\"email2\":\"\","
              "\"icq\":\"123456789\",\"wmid\":\"123456789012\","
              "\"other\":\"Звонить вечером, после 18; \\\"срочно\\\"\\u000d\\u000aвт, чт\","
              "\"package\":\"clients\\\\key2_1.lvk\"},\n"
              "{\"level\":1,\"name\":\"=SUM(A1)\",\"email1\":\"+7 999 000\",\"email2\":\"-minus@example.org\","
              "\"icq\":\"@icq\",\"wmid\":\"'=quoted\",\"other\":\"back\\\\slash, comma\","
              "\"package\":\"clients\\\\key1_1000.lv\"},\n"
              "{\"level\":7,\"name\":\"Bob\",\"email1\":\"\",\"email2\":\"\",\"icq\":\"\",\"wmid\":\"\",\"other\":\"\","
              "\"package\":\"clients\\\\key7_3.lvk\"}\n"
              "]\n");
}

TEST(Writers, EmptyListsHaveTheirFrame) {
    EXPECT_EQ(write_export({}, ExportFormat::Csv), "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n");
    EXPECT_EQ(write_export({}, ExportFormat::CsvExcel),
              "\xEF\xBB\xBFLevel;Name;Email1;Email2;ICQ;WMID;Other;Package\r\n");
    // A vCard file has no header or brackets around its cards, so no clients means no bytes.
    EXPECT_EQ(write_export({}, ExportFormat::VCard), "");
    EXPECT_EQ(write_export({}, ExportFormat::Json), "[]\n");
}

TEST(Writers, FormatsByName) {
    for (const ExportFormat format : kExportFormats) {
        // Name and format must map back to each other for each listed format, or a format could be
        // offered under a name that is not accepted.
        EXPECT_EQ(format_named(format_name(format)), format);
    }
    EXPECT_EQ(format_named("csv-excel"), ExportFormat::CsvExcel);
    EXPECT_EQ(format_label(ExportFormat::Csv), "CSV (UTF-8)");
    EXPECT_EQ(format_label(ExportFormat::CsvExcel), "CSV для Excel");
    EXPECT_EQ(format_extension(ExportFormat::VCard), ".vcf");
    // The lookup is exact: a name in other letter case gives no format, just as an unknown one
    // does.
    EXPECT_FALSE(format_named("CSV"));
    EXPECT_FALSE(format_named("xml"));
}

} // namespace

namespace {

// A spreadsheet skips the tabs, line breaks and apostrophes a field starts with before it looks for a formula: the
// Excel dialect guards such a field too, and leaves one that holds no formula sign after them as it is.
TEST(Writers, CsvForExcelGuardsAFormulaAfterTabsAndLineBreaks) {
    // The six texts fill Name to Other in order. Four hold a formula sign behind their leading
    // characters and get the apostrophe; "\tplain" has none and "a=b" does not start with one. The
    // two with a line break are quoted as well, with the apostrophe inside the quotes.
    const std::vector<ClientRow> rows = {{1, {"\t=1+1", "\r+7", "\t-x", "\tplain", "a=b", "\r\n@cmd"}, "p"}};
    EXPECT_EQ(write_export(rows, ExportFormat::CsvExcel),
              "\xEF\xBB\xBFLevel;Name;Email1;Email2;ICQ;WMID;Other;Package\r\n"
              "1;'\t=1+1;\"'\r+7\";'\t-x;\tplain;a=b;\"'\r\n@cmd\";p\r\n");
    EXPECT_TRUE(formula_like("\t\t=1"));
    EXPECT_TRUE(formula_like("'\r@x"));
    // Skipping the tab leaves nothing, and an empty rest is no formula.
    EXPECT_FALSE(formula_like("\t"));
    EXPECT_FALSE(formula_like(" =1")) << "a space before it makes it text to a spreadsheet";
}

} // namespace
