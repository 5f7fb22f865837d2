// The contact files other programs wrote (tests/exchange/corpus, each file's source in its SOURCES.md), each read
// and imported into a working folder, and every contact compared field by field with the readers other programs
// use, Python's vobject for vCards and csv for CSV: every e-mail the file gives is placed in a field or named as
// left out, the name is the one the file has (its display name, else its parts), the note is the file's, and what
// is registered is what was read.
#include "charsets/uchardet_detector.h"
#include "exchange/contact_file.h"
#include "records/client_base.h"
#include "records/cp1251.h"
#include "tests/support/temp_folder.h"
#include "workflow/import.h"
#include "workflow/startup.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using testing_support::TempFolder;

namespace {

// The build must define LADDERWISE_CORPUS as the corpus folder's path. Both the list of test files
// and the check against SOURCES.md start from this one constant.
const std::filesystem::path kCorpus = LADDERWISE_CORPUS;

// Walks the folder and its subfolders for the files to test. The extension is compared exactly, so
// only the lower-case .vcf and .csv are taken, and SOURCES.md itself stays out. A folder that does
// not exist makes the iterator throw.
std::vector<std::filesystem::path> corpus_files() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kCorpus)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".vcf" || extension == ".csv")) {
            files.push_back(entry.path());
        }
    }
    // The iterator gives entries in no specified order; sorting keeps the order of the tests the
    // same from one machine to the next.
    std::sort(files.begin(), files.end());
    return files;
}

std::string json(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a byte of a Cyrillic letter is negative: without the cast it would
        // pass for a control character and give a negative index into kDigits.
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20) {
            constexpr char kDigits[] = "0123456789abcdef";
            out += "\\u00";
            out += kDigits[b >> 4];
            out += kDigits[b & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Joins items that are already JSON, without quoting them: plain text has to go through json()
// first. No items give "[]".
std::string json_list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i ? ", " : "") + items[i];
    }
    return out + "]";
}

// The contacts as read, as planned and as registered, for the Python side.
std::string results(const exchange::ImportResult& read, const workflow::ImportPlan& plan,
                    const std::vector<std::array<std::string, 6>>& stored) {
    std::vector<std::string> contacts;
    // Counts the stored records used so far. Only a contact the plan registers takes one, so
    // stored has to hold the records in the plan's order, while read.contacts and plan.contacts
    // run side by side by the same index.
    std::size_t registered = 0;
    for (std::size_t i = 0; i < read.contacts.size(); ++i) {
        const auto& c = read.contacts[i];
        std::vector<std::string> texts, left_out, notes;
        for (const auto& t : c.texts) {
            texts.push_back(json(t));
        }
        for (const auto& l : c.left_out) {
            // A left-out value goes over as a pair of field number and text. The script picks the
            // e-mails out by the number 1, so it depends on the value of the enumerator they are
            // left out under.
            left_out.push_back("[" + std::to_string(static_cast<int>(l.field)) + ", " + json(l.value) + "]");
        }
        for (const auto& n : plan.contacts[i].notes) {
            notes.push_back("[" + std::to_string(static_cast<int>(n.id)) + ", " + json(n.entry) + "]");
        }
        std::string card = "null";
        // A contact that is not registered keeps "null", which the script reads as None and then
        // skips the comparison with the base.
        if (plan.contacts[i].registers) {
            std::vector<std::string> fields;
            // The range expression is evaluated once, so the count moves on by one for the contact
            // and not for each of its six fields. at() throws if the base gave fewer records than
            // the plan registers, instead of reading past the end.
            for (const auto& f : stored.at(registered++)) {
                fields.push_back(json(f));
            }
            card = json_list(fields);
        }
        contacts.push_back("{\"texts\": " + json_list(texts) + ", \"left_out\": " + json_list(left_out) +
                           ", \"line\": " + std::to_string(c.line) + ", \"notes\": " + json_list(notes) +
                           ", \"stored\": " + card + "}");
    }
    // A vCard file has no CSV details, so its separator is written as an empty string; only the
    // CSV check uses it.
    return "{\"charset\": " + json(read.charset) +
           ", \"separator\": " + json(read.csv ? std::string(1, read.csv->separator) : "") +
           ", \"contacts\": " + json_list(contacts) + "}";
}

// The script gets the contact file as its first argument and the JSON of results() as its second.
// It reads the file again with vobject or csv, chosen by the .vcf extension, pairs contacts by
// position after comparing their counts, and collects the differences. It prints them and exits
// with 1 if there are some. The names between percent signs are not Python: script() has to
// replace them before the text can run. Names and notes may go on beyond what vobject gives, as it
// cuts some values short.
const char* const kCheck = R"py(
import sys, json, codecs, csv, io, re, quopri
import vobject

ours = json.load(open(sys.argv[2], encoding='utf-8'))
data = open(sys.argv[1], 'rb').read()
contacts = ours['contacts']
problems = []
EMAIL_LEFT_OUT = %EMAIL_LEFT_OUT%
OTHER_CUT = %OTHER_CUT%

def crlf(s):
    return s.replace('\r\n', '\n').replace('\r', '\n')

def text_of(data):
    if data.startswith(codecs.BOM_UTF8):
        return data[3:].decode('utf-8')
    if data[:2] in (codecs.BOM_UTF16_LE, codecs.BOM_UTF16_BE):
        return data.decode('utf-16')
    if len(data) > 1 and data[0] == 0 and data[1] != 0:
        return data.decode('utf-16-be')
    if len(data) > 1 and data[1] == 0 and data[0] != 0:
        return data.decode('utf-16-le')
    try:
        return data.decode('utf-8')
    except UnicodeDecodeError:
        # Undeclared 8-bit text: the one decision the file leaves to its reader, the set the program decided.
        return data.decode(ours['charset'] or 'latin-1', errors='replace')

def undeclared_quoted_printable(text):
    # vobject takes a quoted-printable value without CHARSET for UTF-8; such a value is decoded here in the set the
    # program decided for the file, and the line marked with that set.
    out = []
    for line in text.split('\n'):
        head, sep, value = line.partition(':')
        if sep and 'QUOTED-PRINTABLE' in head.upper() and 'CHARSET' not in head.upper():
            raw = quopri.decodestring(value.rstrip('\r').encode('ascii', 'replace'))
            try:
                raw.decode('utf-8')
            except UnicodeDecodeError:
                head = head.replace('ENCODING=QUOTED-PRINTABLE', '').replace(';;', ';').rstrip(';')
                line = head + ':' + raw.decode(ours['charset'] or 'latin-1', errors='replace') + '\r'
        out.append(line)
    return '\n'.join(out)

def without_blobs(text):
    # vobject stops at a base64 picture it finds malformed and at a PROFILE line, neither of which a card field
    # takes: they are left out of what it is given, with the lines that continue them.
    out, skipping = [], False
    for line in text.split('\n'):
        name = line.split(':', 1)[0].split(';', 1)[0].split('.')[-1].strip().upper()
        if skipping and (line[:1] in (' ', '\t') or ':' not in line):
            continue
        skipping = name in ('PHOTO', 'LOGO', 'SOUND', 'KEY')
        if skipping or name == 'PROFILE':
            continue
        out.append(line)
    return '\n'.join(out)

def unescaped(text):
    # vobject keeps some backslashes a writer put before punctuation (\: of Apple's) and drops others (\" of
    # Google's); the program drops both: the comparison looks past them.
    return re.sub(r'\\([^nN])', r'\1', text)

def same_text(ours, theirs):
    # vobject reads a 2.1 card's text as a list of 3.0 and keeps what comes before the first comma, and stops a
    # quoted-printable value at its first soft line break: there the program's text goes on from what it got.
    ours, theirs = unescaped(ours), unescaped(theirs)
    return ours == theirs or (theirs != '' and ours.startswith(theirs))

def same_addresses(mine, theirs):
    mine, theirs = sorted(mine), sorted(theirs)
    return len(mine) == len(theirs) and all(any(same_text(m, t) for m in mine) for t in theirs)

def placed_or_named(c):
    emails = [e for e in c['texts'][1:3] if e] + [v for f, v in c['left_out'] if f == 1]
    return emails

def check_stored(c, where):
    # What is registered is what was read, as the boxes hold it: trimmed, Other perhaps cut to its field.
    if c['stored'] is None:
        return
    for i, (stored, read) in enumerate(zip(c['stored'], c['texts'])):
        read = read.strip(' ')
        if i == 0 and any(n[0] in (%NAME_CHANGED%) for n in c['notes']):
            continue
        if i == 5 and any(n[0] == OTHER_CUT for n in c['notes']):
            # Cut to the field, a line break whole, and shown trimmed as every stored text.
            read = read[:50]
            read = (read[:-1] if read.endswith('\r') else read).rstrip(' ')
        if stored != read:
            problems.append('%s: field %d stored %r, read %r' % (where, i, stored, read))

def check_vcards():
    text = without_blobs(undeclared_quoted_printable(text_of(data)))
    cards = [c for c in vobject.readComponents(text, ignoreUnreadable=True) if c.name == 'VCARD']
    if len(cards) != len(contacts):
        problems.append('%d cards, %d contacts' % (len(cards), len(contacts)))
        return
    for card, c in zip(cards, contacts):
        where = 'line %d' % c['line']
        fn = card.fn.value.strip() if 'fn' in card.contents and card.fn.value.strip() else ''
        if not fn and 'n' in card.contents:
            n = card.n.value
            if isinstance(n, vobject.vcard.Name):
                parts = [n.prefix, n.given, n.additional, n.family, n.suffix]
            else:
                parts = [str(n)]
            parts = [' '.join(p) if isinstance(p, list) else p for p in parts]
            fn = ' '.join(p.strip() for p in parts if p and p.strip())
        if not same_text(crlf(c['texts'][0]), crlf(fn)):
            problems.append('%s: name %r, the file %r' % (where, c['texts'][0], fn))
        theirs = {e.value.strip().lower() for e in card.contents.get('email', []) if e.value.strip()}
        mine = {e.lower() for e in placed_or_named(c)}
        if not same_addresses(mine, theirs):
            problems.append('%s: e-mails %r, the file %r' % (where, sorted(mine), sorted(theirs)))
        named = {n[1].lower() for n in c['notes'] if n[0] == EMAIL_LEFT_OUT}
        if named != {v.lower() for f, v in c['left_out'] if f == 1}:
            problems.append('%s: e-mails left out but not named: %r' % (where, named))
        notes = [crlf(n.value).strip(' ') for n in card.contents.get('note', []) if n.value.strip()]
        other = crlf(c['texts'][5])
        if notes and not same_text(other, notes[0]):
            problems.append('%s: note %r, the file %r' % (where, other, notes[0]))
        check_stored(c, where)

def check_csv():
    text = text_of(data)
    rows = [r for r in csv.reader(io.StringIO(text, newline=''), delimiter=ours['separator']) if any(f.strip() for f in r)]
    header, rows = rows[0], rows[1:]
    if len(rows) != len(contacts):
        problems.append('%d rows, %d contacts' % (len(rows), len(contacts)))
        return
    address = re.compile(r'[^@\s,;<>]+@[^@\s,;<>]+\.[^@\s,;<>]+')
    for row, c in zip(rows, contacts):
        where = 'line %d' % c['line']
        theirs = set()
        for field in row:
            for value in field.split(' ::: '):
                if address.fullmatch(value.strip()):
                    theirs.add(value.strip().lower())
        mine = {e.lower() for e in placed_or_named(c)}
        if theirs != mine:
            problems.append('%s: e-mails %r, the row %r' % (where, sorted(mine), sorted(theirs)))
        cells = [f.strip() for f in row if f.strip()]
        name = c['texts'][0]
        if name and name not in cells and not all(word in ' '.join(cells).split() for word in name.split()):
            problems.append('%s: name %r is not of the row %r' % (where, name, cells))
        if not name and any(h in ('Display Name', 'Name', 'First Name', 'Last Name') and v.strip()
                            for h, v in zip(header, row)):
            problems.append('%s: no name, though the row has one' % where)
        check_stored(c, where)

if sys.argv[1].endswith('.vcf'):
    check_vcards()
else:
    check_csv()
for text in (t for c in contacts for t in c['texts']):
    # Mojibake: a Latin-1 reading of UTF-8, or Cyrillic in a file that holds none.
    if 'Ã' in text or 'Ð' in text:
        problems.append('mojibake: %r' % text)
if problems:
    print('\n'.join(problems))
    sys.exit(1)
)py";

// Fills the message numbers into the script from the enum itself, so that renumbering MessageId
// does not leave the Python side comparing with old numbers.
std::string script() {
    std::string s = kCheck;
    const auto put = [&](const std::string& key, const std::string& value) {
        // Each search starts again from the beginning of the text, so a value must not contain its
        // own key, or the loop would not end. The values put here are digits, commas and spaces.
        for (auto at = s.find(key); at != std::string::npos; at = s.find(key)) {
            s.replace(at, key.size(), value);
        }
    };
    using messages::MessageId;
    put("%EMAIL_LEFT_OUT%", std::to_string(static_cast<int>(MessageId::EmailLeftOut)));
    put("%OTHER_CUT%", std::to_string(static_cast<int>(MessageId::OtherCut)));
    // The two numbers land inside parentheses in the script and make a tuple there. With one
    // number and no comma it would be a plain integer, and Python's "in" would raise an error.
    put("%NAME_CHANGED%", std::to_string(static_cast<int>(MessageId::NameFromEmail)) + ", " +
                              std::to_string(static_cast<int>(MessageId::NameCut)));
    return s;
}

// The suite is instantiated with the prefix Files and so registered as Files/Corpus. That is why
// the plain TEST(Corpus, ...) at the end can share the name without sharing this fixture.
class Corpus : public ::testing::TestWithParam<std::filesystem::path> {};

// Takes one file the whole way: read, planned, imported, the base read back from disk, and all
// three stages handed to the Python script as JSON. The ASSERT lines stop the test where a later
// step would have nothing sound to work on.
TEST_P(Corpus, EveryContactAsTheFileHasItPlacedOrNamed) {
    const auto& file = GetParam();
    // The detector is passed because some text declares no character set; the set it decides goes
    // to the script too, which decodes such text with it.
    const auto read = exchange::read_contact_file(records::Folder(file.parent_path()), file.filename().string(),
                                                  file.string(), {.detect = charsets::uchardet_detector()});
    // The message after << is built only when the assertion fails, which is when there is a
    // refusal to dereference.
    ASSERT_TRUE(read.ok()) << testing::PrintToString(read.refusal->id);
    ASSERT_FALSE(read.read.contacts.empty());

    // Imported into a working folder, with the offers taken, as a member would import it.
    TempFolder t;
    // The key file and the session's own card come from the same sample chain, and level 1 is
    // given to the session and to the plan alike.
    t.write("keys/key1.lvk", testing_support::level_file_bytes(testing_support::sample_chain("m")));
    workflow::create_folders(t.folder());
    workflow::Session session{.working_level = 1, .own_card = testing_support::sample_chain("m")[0]};
    // With both offers taken, a registered name may differ from the one read. The notes of the
    // plan tell which contacts those are, and the script skips the name comparison for them.
    const auto plan = workflow::plan_import(t.folder(), 1, exchange::import_contacts(read.read.contacts),
                                            {.name_from_email = true, .cut_long_names = true});
    const auto report = workflow::run_import(t.folder(), session, plan);
    ASSERT_EQ(report.failure.kind, messages::Outcome::Kind::Nothing);
    // results() hands out the stored records by counting the contacts the plan registers, so the
    // two numbers have to agree before the records are paired.
    ASSERT_EQ(report.registered, plan.registering());
    std::vector<std::array<std::string, 6>> stored;
    // If there is no base file, the empty string gives no records, and results() then needs none.
    const std::string base = t.exists("base.lvk") ? t.read("base.lvk") : "";
    // Records have a fixed size and are read from offset 0. The condition admits only whole ones:
    // with two records' worth of bytes, the offsets 0 and kClientRecord pass and the next one ends
    // the loop.
    for (std::size_t at = 0; at + records::kClientRecord <= base.size(); at += records::kClientRecord) {
        const auto texts = records::shown_texts(records::ClientRecord::from_bytes(base.data() + at).card);
        auto& fields = stored.emplace_back();
        for (std::size_t f = 0; f < 6; ++f) {
            // The card's texts are cp1251, while json() and the script need UTF-8.
            fields[f] = records::cp1251::utf8_text(texts[f]);
        }
    }
    t.write("ours.json", results(read.read, plan, stored));
    // The bytes are written as they were read, so Python decodes the same file, and the extension
    // is kept because the script chooses its check by it.
    t.write("contacts" + file.extension().string(), read.bytes);
    t.write("check.py", script());
    // The quotes keep a path with spaces in one piece for the shell. 2>&1 brings a Python
    // traceback into the output shown on failure.
    const std::string command = "/usr/bin/python3 '" + t.native("check.py").string() + "' '" +
                                t.native("contacts" + file.extension().string()).string() + "' '" +
                                t.native("ours.json").string() + "' 2>&1";
    std::string output;
    // A null pipe means that no process could be started. A missing interpreter does not show here
    // but as a nonzero status from the shell.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    // Reads until the script closes its output. Closing the pipe earlier could stop a script that
    // is still writing and hide its list of problems.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, n);
    }
    // pclose gives the wait status, which is 0 only for a normal exit with code 0, so both found
    // problems and an uncaught Python exception fail the test.
    EXPECT_EQ(pclose(pipe), 0) << file << "\n" << output;
}

// Test names may hold only letters, digits and underscores and must be unique. A file
// some-app/two-cards.vcf becomes some_app_two_cards; files of one folder therefore have to differ
// in more than extension or punctuation.
INSTANTIATE_TEST_SUITE_P(Files, Corpus, ::testing::ValuesIn(corpus_files()), [](const auto& info) {
    std::string name = info.param.parent_path().filename().string() + "_" + info.param.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// Checks one direction only: a file without an entry fails, while an entry whose file is gone goes
// unnoticed.
TEST(Corpus, HoldsTheFilesItsSourcesName) {
    const std::string sources = [] {
        // If SOURCES.md cannot be opened, the text is empty and each corpus file is then reported
        // as having no source.
        std::ifstream in(kCorpus / "SOURCES.md");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    for (const auto& file : corpus_files()) {
        // Forward slashes on every platform, as the entries are searched for in that form.
        const std::string relative = std::filesystem::relative(file, kCorpus).generic_string();
        // The backticks make the whole path match: without them, a.csv would be found inside an
        // entry for extra.csv.
        EXPECT_NE(sources.find("`" + relative + "`"), std::string::npos) << relative << " has no source";
    }
}

} // namespace
