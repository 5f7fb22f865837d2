// list and export: the client base in stored order, chosen by level and text, read back by the readers other
// programs use; export's file written whole or not at all.
#include "records/client_base.h"
#include "records/folder_lock.h"
#include "samples/sample_files.h"
#include "tests/cli/cli_runner.h"
#include "tests/exchange/exchange_support.h"
#include "tests/exchange/python_check.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace cli_testing;
using namespace exchange_testing;
using messages::MessageId;

namespace {

// Fifty characters, the longest Other the field holds, with every character vCard escapes and a line break; in
// Cyrillic (a base may hold it, as received), so that its line is longer than 75 octets and is folded.
const std::string kLongOther = "Звонить: раз, два; три\\четыре\r\nпять, шесть; семь,8";

// The tests count on this order: three sample clients at 0 to 2 and Bob2, with the long Other, at
// 3. A client added here changes the choices by index and the line count of the table.
std::vector<SampleClient> clients() {
    auto all = sample_clients();
    all.push_back({2, {"Bob2", "bob2@example.org", "", "", "", kLongOther}, "clients\\key2_2.lvk"});
    return all;
}

// The clients as a Python list of rows, built from the texts laid down: trimmed as the windows show them, the
// package as stored (20 characters).
std::string expected_rows(const std::vector<SampleClient>& chosen) {
    // Takes spaces off both ends but leaves line breaks alone. For "  ab " the first other
    // character is at 2 and the last at 3, so 3 + 1 - 2 = 2 characters are kept; a text of nothing
    // but spaces gives an empty string.
    const auto trimmed = [](const std::string& s) {
        const std::size_t first = s.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') + 1 - first);
    };
    // Python allows the comma after the last row, and with no client chosen the result is the
    // valid empty list "[]".
    std::string list = "[";
    for (const auto& c : chosen) {
        // The level goes in as text because a CSV reader returns strings; the JSON check turns its
        // number into text before comparing.
        list += "[" + py(std::to_string(c.level));
        for (const auto& text : c.texts) {
            list += ", " + py(trimmed(text));
        }
        // A package name shorter than 20 characters is taken whole.
        list += ", " + py(c.package.substr(0, 20)) + "],\n";
    }
    return list + "]";
}

// Every test starts with a folder holding levels 1 and 2 and the base of clients(). Output is
// judged by a Python reader and not by this program's own code, so an error shared by writer and
// reader cannot hide.
class Listing : public ::testing::Test {
protected:
    void SetUp() override {
        lay_member_folder(t, 2);
        write_base(t, clients());
    }
    // Runs the Python script on the file with `expected` the rows of the clients chosen.
    void check_with_python(const std::string& file, const std::vector<SampleClient>& chosen,
                           const std::string& script) {
        // The rows come before the script, which can therefore use `expected` and `sys` at once
        // and finds the file in sys.argv[1]. A failed assert ends Python with a status other than
        // 0, and its output is shown.
        const auto run = run_python(t, "import sys\nexpected = " + expected_rows(chosen) + "\n" + script, file);
        EXPECT_EQ(run.status, 0) << run.output;
    }
    // Saves what list prints as a file for the Python check. Standard error must be empty: a note
    // there would mean, for example, that records were skipped.
    void list_to(const std::string& file, std::vector<std::string> args) {
        const CliRun run = run_in(t, args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        t.write(file, run.out);
    }

    testing_support::TempFolder t;
};

// Used for whole and for chosen lists. Opening with newline='' keeps the CR LF inside the quoted
// Other as it is; Python would otherwise turn it into a single LF and the row would no longer
// match. With nobody chosen, the header must still be there and `expected` is empty.
const char* kCsvCheck = R"py(
import csv
data = open(sys.argv[1], 'rb').read()
assert not data.startswith(b'\xef\xbb\xbf'), 'no byte-order mark'
assert data.endswith(b'\r\n'), 'CR LF after the last row'
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
assert rows[0] == ['Level', 'Name', 'Email1', 'Email2', 'ICQ', 'WMID', 'Other', 'Package'], rows[0]
assert rows[1:] == expected, rows[1:]
)py";

TEST_F(Listing, CsvReadsBackInPythonsCsvModule) {
    list_to("list.csv", {"list", "--format", "csv"});
    check_with_python("list.csv", clients(), kCsvCheck);
}

// The words of --match must all be found, in upper or lower case, and not necessarily side by
// side: "bob" alone picks two clients, "bob example.org" only Bob2. With --level as well, both
// conditions must hold. A choice nobody meets is a success with the header alone.
TEST_F(Listing, ChoosesByLevelAndByEveryWordOfTheText) {
    const auto all = clients();
    const struct {
        std::vector<std::string> choice;
        std::vector<SampleClient> chosen;
    } cases[] = {
        {{"--level", "2"}, {all[0], all[3]}},
        {{"--level", "3"}, {}},
        {{"--match", "BOB"}, {all[2], all[3]}},
        {{"--match", "bob example.org"}, {all[3]}},
        {{"--match", "Иван 18;"}, {all[0]}},
        {{"--match", "bob", "--level", "7"}, {all[2]}},
        {{"--match", "nobody"}, {}},
    };
    for (const auto& c : cases) {
        // Every case has at least one option with its value, so the first two elements exist.
        SCOPED_TRACE(c.choice[0] + " " + c.choice[1]);
        std::vector<std::string> args = {"list", "--format", "csv"};
        args.insert(args.end(), c.choice.begin(), c.choice.end());
        // The same file is written anew for each case, so the check reads the latest choice.
        list_to("chosen.csv", args);
        check_with_python("chosen.csv", c.chosen, kCsvCheck);
    }
}

// This form differs from plain CSV in three ways: a byte-order mark, semicolons, and an apostrophe
// before a text that a spreadsheet would take for a formula. Apostrophes already there are looked
// past: "=1" becomes "'=1", and "'=1" becomes "''=1", so the reader can take exactly one off
// again.
TEST_F(Listing, ExcelCsvReadsBackWithItsDialect) {
    const CliRun run = run_in(t, {"export", "--format", "csv-excel", "-o", t.native("excel.csv").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // With -o the rows go to the file and standard output stays empty.
    EXPECT_EQ(run.out, "");
    check_with_python("excel.csv", clients(), R"py(
import csv, io
data = open(sys.argv[1], 'rb').read()
assert data.startswith(b'\xef\xbb\xbf'), 'byte-order mark'
rows = list(csv.reader(io.StringIO(data[3:].decode('utf-8'), newline=''), delimiter=';'))
assert rows[0] == ['Level', 'Name', 'Email1', 'Email2', 'ICQ', 'WMID', 'Other', 'Package'], rows[0]
marked = [[("'" + v) if v.lstrip("'")[:1] in ('=', '+', '-', '@') else v for v in row] for row in expected]
assert rows[1:] == marked, rows[1:]
)py");
}

// The raw bytes are checked first, then the meaning through vobject, which would unfold and
// unescape silently. Each line is decoded alone, so a fold inside a two-byte Cyrillic letter
// fails. The long Other makes 96 octets with "NOTE:" and its escapes: 70 for 35 Cyrillic letters,
// 21 for the rest, 5 for the prefix. That exceeds 75 and needs a continuation line, whose leading
// space is dropped when joining. An empty field must leave no property at all, not an empty one.
TEST_F(Listing, VCardIsFoldedAndEscapedForVobject) {
    list_to("list.vcf", {"list", "--format", "vcard"});
    check_with_python("list.vcf", clients(), R"py(
import vobject
data = open(sys.argv[1], 'rb').read()
lines = data.split(b'\r\n')
assert lines[-1] == b'' and b'\n' not in data.replace(b'\r\n', b''), 'CR LF line ends only'
for line in lines:
    assert len(line) <= 75, line
    line.decode('utf-8')
note = [i for i, line in enumerate(lines) if line.startswith('NOTE:Звонить:'.encode())][0]
assert lines[note + 1].startswith(b' '), 'the long Other is folded: ' + repr(lines[note:note + 2])
unfolded = b''.join([lines[note]] + [l[1:] for l in lines[note + 1:note + 3] if l.startswith(b' ')])
assert unfolded == 'NOTE:Звонить: раз\\, два\\; три\\\\четыре\\nпять\\, шесть\\; семь\\,8'.encode(), unfolded
cards = list(vobject.readComponents(data.decode('utf-8')))
assert len(cards) == len(expected)
for card, row in zip(cards, expected):
    level, name, email1, email2, icq, wmid, other, package = row
    assert card.version.value == '3.0'
    assert card.fn.value == name and card.n.value.family == name, card.fn.value
    values = lambda key: [p.value for p in card.contents.get(key, [])]
    assert values('email') == [e for e in (email1, email2) if e], values('email')
    assert values('impp') == (['icq:' + icq] if icq else []), values('impp')
    assert values('x-wmid') == ([wmid] if wmid else []), values('x-wmid')
    assert values('note') == ([other.replace('\r\n', '\n')] if other else []), values('note')
    assert values('x-ladderwise-level') == [level]
    assert values('x-ladderwise-package') == [package]
)py");
}

// The spreadsheet, for those whose clients' ICQ numbers start with zeros: text cells the way openpyxl reads them
// (the spreadsheet tests check every cell; here the command's own choice of format and file).
TEST_F(Listing, XlsxIsASpreadsheetOfTextCells) {
    const CliRun run = run_in(t, {"export", "--format", "xlsx", "-o", t.native("clients.xlsx").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    check_with_python("clients.xlsx", clients(), R"py(
import openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])['Clients']
rows = [[c.value for c in row] for row in sheet.iter_rows()]
assert rows[0] == ['Level', 'Name', 'Email1', 'Email2', 'ICQ', 'WMID', 'Other', 'Package'], rows[0]
got = [[str(r[0])] + [(v or '') for v in r[1:]] for r in rows[1:]]
assert got == [[v.replace('\r\n', '\n') for v in row] for row in expected], got
)py");
}

// Python keeps the keys in the order read, so the order of the fields is checked along with their
// names. The level must be a JSON number, the other fields strings.
TEST_F(Listing, JsonReadsBackInPythonsJsonModule) {
    list_to("list.json", {"list", "--format", "json"});
    check_with_python("list.json", clients(), R"py(
import json
objects = json.loads(open(sys.argv[1], 'rb').read().decode('utf-8'))
keys = ['level', 'name', 'email1', 'email2', 'icq', 'wmid', 'other', 'package']
assert [list(o.keys()) for o in objects] == [keys] * len(expected)
assert all(type(o['level']) is int for o in objects)
assert [[str(o['level'])] + [o[k] for k in keys[1:]] for o in objects] == expected, objects
)py");
}

TEST_F(Listing, TextIsATableForPeople) {
    const CliRun run = run_in(t, {"list"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string first = run.out.substr(0, run.out.find('\n'));
    // The widest of the first column is its heading, so two spaces follow it.
    EXPECT_TRUE(first.starts_with(words(catalogue::Phrase::ColumnLevel) + "  " + words(catalogue::Phrase::ColumnName)))
        << first;
    // One line per client, Other's line break shown in its line.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5);
    EXPECT_NE(run.out.find("три\\четыре / пять"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Иван Петров"), std::string::npos);
}

// The output of list is the yardstick: export must give the same bytes, on standard output or in a
// file.
TEST_F(Listing, ExportGoesToStandardOutputOrWholeToItsFile) {
    const CliRun listed = run_in(t, {"list", "--format", "vcard"});
    const CliRun printed = run_in(t, {"export", "--format", "vcard"});
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.out, listed.out);
    // An older file under the target's name must be replaced completely, with none of its text
    // left.
    t.write("out/clients.vcf", "an older file");
    const CliRun written = run_in(t, {"export", "--format", "vcard", "-o", t.native("out/clients.vcf").string()});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(t.read("out/clients.vcf"), listed.out);
    // The new content is first written under this name beside the target, and it must be gone
    // after a success.
    EXPECT_FALSE(t.exists("out/clients.vcf.tmp~"));
}

TEST_F(Listing, AnExportThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    const std::string missing = t.native("missing/clients.csv").string();
    const CliRun run = run_in(t, {"export", "--format", "csv", "-o", missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Named as the member named it, never by the temporary file beside it.
    EXPECT_EQ(
        run.err,
        words({.id = MessageId::CannotCreateFile, .path = missing, .reason = std::system_category().message(ENOENT)}) +
            "\n");

    // A name the file layer would take for a path below a folder "a" is refused, not written there.
    t.make_dirs("a");
    const std::string odd = t.folder().root().string() + "/a\\b.csv";
    const CliRun refused = run_in(t, {"export", "--format", "csv", "-o", odd});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(
        refused.err,
        words({.id = MessageId::CannotCreateFile, .path = odd, .reason = std::generic_category().message(EINVAL)}) +
            "\n");
    EXPECT_EQ(t.snapshot().count("a/b.csv"), 0u);

    // A folder in the target's place is refused before anything is written, and nothing is left beside it.
    t.make_dirs("taken.csv");
    const auto beside = t.snapshot();
    const CliRun onto_folder = run_in(t, {"export", "--format", "csv", "-o", t.native("taken.csv").string()});
    EXPECT_EQ(onto_folder.status, 1);
    EXPECT_EQ(onto_folder.err, words({.id = MessageId::NotAPlainFile, .path = t.native("taken.csv").string()}) + "\n");
    EXPECT_TRUE(std::filesystem::is_directory(t.native("taken.csv")));
    EXPECT_EQ(t.snapshot(), beside);
}

// An export that opened its temporary name through the link would empty the linked file and write
// the list there. The text must survive and the list must still arrive under its own name.
TEST_F(Listing, ALinkUnderTheTemporaryNameIsNeverFollowed) {
    t.write("precious", "keep me");
    std::filesystem::create_symlink(t.native("precious"), t.native("out.csv.tmp~"));
    const CliRun run = run_in(t, {"export", "--format", "csv", "-o", t.native("out.csv").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(t.read("precious"), "keep me");
    EXPECT_TRUE(t.read("out.csv").starts_with("Level,Name,"));
}

// A folder without a base counts as one with no clients: status 0 and a header. The equal
// snapshots show that reading creates no base, and no lock file either.
TEST(ListingAFolder, WithoutABaseListsNoneAndMakesNone) {
    testing_support::TempFolder t;
    lay_member_folder(t, 1);
    const auto before = t.snapshot();
    const CliRun run = run_in(t, {"list", "--format", "csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n");
    EXPECT_EQ(t.snapshot(), before);
}

// Levels 0 and 9 are left out and the client of level 1 stays. The count of 2 goes to standard
// error, so the CSV on standard output stays readable by programs, and the status is still 0.
TEST(ListingAFolder, LeavesOutRecordsOfNoLevelAndSaysHowMany) {
    testing_support::TempFolder t;
    write_base(t, {{1, {"one"}, "clients\\key1_1.lvk"}, {0, {"damaged"}, "x"}, {9, {"too high"}, "y"}});
    const CliRun run = run_in(t, {"list", "--format", "csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n1,one,,,,,,clients\\key1_1.lvk\r\n");
    EXPECT_EQ(run.err, words({.id = MessageId::SkippedRecords, .number = 2}) + "\n");
}

TEST(ListingAFolder, ABaseThatCannotBeReadSaysWhich) {
    testing_support::TempFolder t;
    // A folder in the base's place exists but cannot be read as a file. Unlike a missing base,
    // this must not pass for an empty list.
    t.make_dirs("base.lvk");
    const CliRun run = run_in(t, {"list"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.message().find("base.lvk"), std::string::npos) << run.err;
}

} // namespace

// A base longer than a base may be (damaged, or written by another program): every command reads its first
// kMaxClients records, as the windows do, and says it is damaged; none lists, writes or counts the one past them.
TEST(LongBase, EveryCommandReadsItToItsLimitAndSaysSo) {
    testing_support::TempFolder t;
    lay_member_folder(t, 1);
    samples::write_client_base(t.folder(), records::kMaxClients + 1); // the last one is "client32767"
    const std::string told = words({.id = MessageId::BaseTooLong, .number = records::kMaxClients}) + "\n";
    const std::string last = "client" + std::to_string(records::kMaxClients);

    const CliRun listed = run_in(t, {"list", "--match", last});
    EXPECT_EQ(listed.err, told);
    EXPECT_EQ(listed.out.find(last), std::string::npos) << "the record past the limit is never listed";
    const CliRun below = run_in(t, {"list", "--match", "client32766", "--format", "csv"});
    EXPECT_NE(below.out.find("client32766"), std::string::npos) << "the last record within it is";

    const CliRun exported = run_in(t, {"export", "--format", "csv"});
    EXPECT_EQ(exported.err, told);
    EXPECT_EQ(std::count(exported.out.begin(), exported.out.end(), '\n'), records::kMaxClients + 1) << "a header";
    EXPECT_EQ(exported.out.find(last + ","), std::string::npos);

    const CliRun checked = run_in(t, {"check"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_NE(checked.out.find("base.lvk: "), std::string::npos) << checked.out;

    auto before = t.snapshot();
    before.erase(records::kLockFileName);
    const CliRun registered = run_in(t, {"register", "--name", "one more"});
    EXPECT_EQ(registered.status, 1);
    EXPECT_EQ(registered.message(), words({.id = MessageId::BaseFull, .number = records::kMaxClients}));
    t.write("more.csv", "Name\r\nanother\r\n");
    const CliRun planned = run_in(t, {"import", t.native("more.csv").string(), "--dry-run"});
    EXPECT_EQ(planned.status, 1);
    EXPECT_NE(planned.out.find(words({.id = MessageId::BaseFull, .number = records::kMaxClients})), std::string::npos)
        << planned.out;
    auto after = t.snapshot();
    after.erase(records::kLockFileName);
    after.erase("more.csv");
    EXPECT_EQ(after, before) << "nothing written";
}
