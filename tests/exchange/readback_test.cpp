// Each export read back by the readers other programs use: Python's csv and json modules and python3-vobject.
#include "exchange/export_format.h"
#include "tests/exchange/exchange_support.h"
#include "tests/exchange/python_check.h"

#include <gtest/gtest.h>

using namespace exchange;
using namespace exchange_testing;

namespace {

// Each test gets a fresh folder and base. The same rows serve as input to the export and, through
// expected_rows, as the list the Python script compares with, so a script only has to undo what
// its format changes.
class ReadBack : public ::testing::Test {
protected:
    void SetUp() override {
        write_base(t, sample_clients());
        // Read back from the base instead of taken from the samples, because storing cuts the long
        // package path and the rows come out trimmed.
        rows = read_client_rows(records::ClientBase::open(t.folder())).rows;
        // A fatal failure in SetUp keeps the test body from running on a wrong number of rows.
        ASSERT_EQ(rows.size(), 3u);
    }

    // The rows as a Python list of lists of strings: the level, the six texts and the package.
    std::string expected_rows() const {
        std::string list = "[";
        for (const auto& row : rows) {
            // The level goes in as a string because Python's csv module returns each field as a
            // string.
            list += "[" + py(std::to_string(row.level));
            for (const auto& text : row.card) {
                list += ", " + py(text);
            }
            // Python accepts the comma after the last row, so no case is needed for the end of the
            // list.
            list += ", " + py(row.package) + "],\n";
        }
        return list + "]";
    }

    void check(ExportFormat format, const std::string& file, const std::string& script) {
        t.write(file, write_export(rows, format));
        // The import of sys and the expected list come first, so each script can use both. A
        // failed assert ends Python with a non-zero status, and its traceback lands in the output
        // shown below.
        const auto run = run_python(t, "import sys\nexpected = " + expected_rows() + "\n" + script, file);
        EXPECT_EQ(run.status, 0) << run.output;
    }

    testing_support::TempFolder t;
    std::vector<ClientRow> rows;
};

TEST_F(ReadBack, CsvByPythonsCsvModule) {
    // Four line ends are the least possible, a header and three rows; the break inside Ivan's note
    // adds another. Opening with newline='' matters: without it Python would turn that CR LF into
    // LF and the comparison would fail.
    check(ExportFormat::Csv, "clients.csv", R"py(
import csv
data = open(sys.argv[1], 'rb').read()
assert not data.startswith(b'\xef\xbb\xbf'), 'no byte-order mark'
assert data.endswith(b'\r\n') and data.count(b'\r\n') >= 4
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
assert rows[0] == ['Level', 'Name', 'Email1', 'Email2', 'ICQ', 'WMID', 'Other', 'Package'], rows[0]
assert rows[1:] == expected, rows[1:]
)py");
}

TEST_F(ReadBack, ExcelCsvByPythonsCsvModuleWithItsDialect) {
    // The mark is three bytes, cut off before decoding. The expected rows get one more apostrophe
    // wherever the first character after leading apostrophes is =, +, - or @, so '=quoted must
    // read as ''=quoted; that is what lets a reader remove exactly one again.
    check(ExportFormat::CsvExcel, "clients.csv", R"py(
import csv, io
data = open(sys.argv[1], 'rb').read()
assert data.startswith(b'\xef\xbb\xbf'), 'byte-order mark'
rows = list(csv.reader(io.StringIO(data[3:].decode('utf-8'), newline=''), delimiter=';'))
assert rows[0] == ['Level', 'Name', 'Email1', 'Email2', 'ICQ', 'WMID', 'Other', 'Package'], rows[0]
marked = [[("'" + v) if v.lstrip("'")[:1] in ('=', '+', '-', '@') else v for v in row] for row in expected]
assert rows[1:] == marked, rows[1:]
assert rows[2][1] == "'=SUM(A1)" and rows[2][5] == "''=quoted", rows[2]
)py");
}

TEST_F(ReadBack, VCardByVobject) {
    // The 75 limit is counted in bytes, and each folded line must decode alone. The whole name is
    // expected as the family name, unsplit. Empty texts must leave no property at all: Bob has no
    // email, impp, x-wmid or note, only his level and package. The note is compared with LF
    // because vobject returns its line breaks that way.
    check(ExportFormat::VCard, "clients.vcf", R"py(
import vobject
data = open(sys.argv[1], 'rb').read()
lines = data.split(b'\r\n')
assert lines[-1] == b'' and b'\n' not in data.replace(b'\r\n', b''), 'CR LF line ends only'
for line in lines:
    assert len(line) <= 75, line
    line.decode('utf-8')  # a fold never falls inside a character
assert any(line.startswith(b' ') for line in lines), 'the long NOTE is folded'
cards = list(vobject.readComponents(data.decode('utf-8')))
assert len(cards) == len(expected)
for card, row in zip(cards, expected):
    level, name, email1, email2, icq, wmid, other, package = row
    assert card.version.value == '3.0'
    assert card.fn.value == name, card.fn.value
    assert card.n.value.family == name and card.n.value.given == '', card.n.value
    emails = card.contents.get('email', [])
    assert [e.value for e in emails] == [e for e in (email1, email2) if e], emails
    assert all(e.params.get('TYPE') == ['INTERNET'] for e in emails)
    values = lambda key: [p.value for p in card.contents.get(key, [])]
    assert values('impp') == (['icq:' + icq] if icq else []), values('impp')
    assert values('x-wmid') == ([wmid] if wmid else []), values('x-wmid')
    assert values('note') == ([other.replace('\r\n', '\n')] if other else []), values('note')
    assert values('x-ladderwise-level') == [level], values('x-ladderwise-level')
    assert values('x-ladderwise-package') == [package], values('x-ladderwise-package')
)py");
}

TEST_F(ReadBack, JsonByPythonsJsonModule) {
    check(ExportFormat::Json, "clients.json", R"py(
import json
data = open(sys.argv[1], 'rb').read()
objects = json.loads(data.decode('utf-8'))
keys = ['level', 'name', 'email1', 'email2', 'icq', 'wmid', 'other', 'package']
assert [list(o.keys()) for o in objects] == [keys] * len(expected)
assert all(type(o['level']) is int for o in objects)
assert [[str(o['level'])] + [o[k] for k in keys[1:]] for o in objects] == expected, objects
assert 'Иван'.encode('utf-8') in data, 'UTF-8 kept'
)py");
}

} // namespace
