// The spreadsheet export read back by openpyxl, the reader Python programs use: every card field a text cell equal
// to the stored field (texts a spreadsheet would take for numbers, dates or formulas included), the level a
// number, the header row frozen, the columns sized.
#include "exchange/client_rows.h"
#include "spreadsheet/export_file.h"
#include "spreadsheet/xlsx_writer.h"
#include "tests/exchange/exchange_support.h"
#include "tests/exchange/python_check.h"

#include <gtest/gtest.h>

using namespace exchange_testing;

namespace {

// Adds to the shared samples texts that a spreadsheet would alter if it guessed their type: 007
// would lose its zeros, 1e5 become 100000, and the 30 digits be rounded. The last card also puts a
// CR LF behind a formula sign, to check both in one cell.
std::vector<SampleClient> clients() {
    auto all = sample_clients();
    all.push_back({2, {"007", "1e5", "3/4", "0123456789", "000123456789", "123456789012345678901234567890"}, "p1"});
    all.push_back({5, {"12.50", "1,5", "TRUE", "-7", "2024-01-02", "=1+1\r\nsecond line"}, "clients\\key5_12.lvk"});
    return all;
}

// The rows read from the base feed both sides: the export that openpyxl opens, and a Python
// literal put at the head of the script that compares the two.
TEST(Xlsx, ReadsBackInOpenpyxlCellForCell) {
    testing_support::TempFolder t;
    write_base(t, clients());
    const auto rows = exchange::read_client_rows(records::ClientBase::open(t.folder())).rows;
    // Since the expected list is built from these same rows, a client lost on reading would go
    // unnoticed without this count.
    ASSERT_EQ(rows.size(), clients().size());
    t.write("clients.xlsx", spreadsheet::export_bytes(rows, exchange::ExportFormat::Xlsx, "clients.xlsx").value);
    std::string expected = "[";
    for (const auto& row : rows) {
        // Each row becomes the level, the six card texts and the package, at indexes 0, 1 to 6 and
        // 7, which is how the script slices it. The comma after the last row is valid in a Python
        // list.
        expected += "[" + std::to_string(row.level);
        for (const auto& text : row.card) {
            expected += ", " + py(text);
        }
        expected += ", " + py(row.package) + "],\n";
    }
    expected += "]";
    // The raw string keeps the script's \r\n escapes for Python to read. Row counts are compared
    // before zip, which would stop silently at the shorter list. The final search covers columns B
    // to G, the card fields; its =SUM(A1) is not in the two cards added above, so sample_clients()
    // has to hold it.
    const auto run = run_python(t, "import sys\nexpected = " + expected + "\n" + R"py(
import openpyxl, zipfile
assert zipfile.ZipFile(sys.argv[1]).testzip() is None
book = openpyxl.load_workbook(sys.argv[1])
assert book.sheetnames == ['Clients'], book.sheetnames
sheet = book['Clients']
rows = list(sheet.iter_rows())
assert [c.value for c in rows[0]] == ['Level', 'Name', 'Email1', 'Email2', 'ICQ', 'WMID', 'Other', 'Package']
assert all(c.font.b for c in rows[0]), 'a bold header'
assert sheet.freeze_panes == 'A2', sheet.freeze_panes
assert len(rows) == len(expected) + 1
for cells, row in zip(rows[1:], expected):
    level, texts, package = row[0], row[1:7], row[7]
    assert cells[0].data_type == 'n' and cells[0].value == level, (cells[0].value, level)
    for cell, text in zip(cells[1:7], texts):
        # A line break is the spreadsheet's own, a line feed; an empty field a blank cell.
        if text == '':
            assert cell.value is None, cell.value
            continue
        assert cell.data_type == 's', (cell.coordinate, cell.data_type, cell.value)
        assert cell.value == text.replace('\r\n', '\n'), (cell.coordinate, cell.value, text)
        assert cell.number_format == '@', cell.number_format
    assert cells[7].data_type == 's' and cells[7].value == package
for column, least in zip('ABCDEFGH', (6, 20, 30, 30, 10, 12, 50, 20)):
    assert sheet.column_dimensions[column].width >= least, (column, sheet.column_dimensions[column].width)
assert sheet['G2'].alignment.wrap_text, 'Other wraps its lines'
seen = {sheet.cell(row=r, column=c).value for r in range(2, len(rows) + 1) for c in range(2, 8)}
for text in ('007', '0123456789', '3/4', '1e5', '000123456789', '=SUM(A1)', '123456789012345678901234567890'):
    assert text in seen, text
)py",
                                "clients.xlsx");
    // A failed assert ends Python with a non-zero status, and its output then names the cell or
    // value.
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(Xlsx, TheTextFormatsAreTheExchangeOnes) {
    const std::vector<exchange::ClientRow> rows = {{1, {"a", "", "", "", "", ""}, "p"}};
    for (const auto format : {exchange::ExportFormat::Csv, exchange::ExportFormat::CsvExcel,
                              exchange::ExportFormat::VCard, exchange::ExportFormat::Json}) {
        // Text formats must pass through byte for byte; a new one has to be added to the list
        // above to be covered.
        EXPECT_EQ(spreadsheet::export_bytes(rows, format, "clients").value, exchange::write_export(rows, format));
    }
    // An xlsx file is a zip archive, which starts with PK; the cells themselves are checked in the
    // test above.
    EXPECT_TRUE(spreadsheet::export_bytes(rows, exchange::ExportFormat::Xlsx, "clients.xlsx").value.starts_with("PK"));
}

} // namespace
