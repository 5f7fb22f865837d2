// import: a preview of every contact before anything is written (alone with --dry-run), the window's refusals,
// a summary after; a file that cannot be read changes nothing; an export imports back whole.
#include "records/client_base.h"
#include "tests/cli/cli_runner.h"
#include "tests/exchange/exchange_support.h"

#include <gtest/gtest.h>

using namespace cli_testing;
using messages::Message;
using messages::MessageId;
using testing_support::TempFolder;

namespace {

// Name, E-mail, Notes: a header as other programs write it.
const std::string kContacts = "Name,E-mail Address,Notes\r\n"
                              "alice,alice@example.org,\"first line\r\nsecond, line\"\r\n"
                              "Иван,ivan@example.org,\r\n"
                              "alice,again@example.org,\r\n"
                              "bob," +
                              std::string(31, 'b') +
                              ",\r\n"
                              "carol,,\"" +
                              std::string(60, 'c') +
                              "\"\r\n"
                              ",nobody@example.org,\r\n";

using catalogue::Phrase;

// "2 (line 4) Ivan": a contact's place in the file, its line and its name, as the preview and the summary start.
std::string contact(std::int64_t place, std::int64_t line, const std::string& name) {
    // The message has one number field, which the place takes, so the line number goes in as text.
    // The name is joined on outside the phrase.
    return words(Phrase::ContactPlace, {.number = place, .entry = std::to_string(line)}) + " " + name;
}
// Stands where the name would be for a contact that has none, so its line keeps the same shape as
// the others.
std::string no_name() {
    return words(Phrase::NoName);
}
std::string will_register(const std::string& package) {
    return words(Phrase::WillRegister, {.path = package});
}
// The reason is worded first and then set into the preview's phrase. The summary after an import
// prints the same reason without this wrapping.
std::string refused(const Message& why) {
    return words(Phrase::ContactRefused, {.reason = words(why)});
}

// Returns the text from the first place where start occurs up to the line's end, or to the end of
// the text if no line break follows. If start is not found the result is empty, so a comparison
// with a real line fails and does not throw. Starts such as "  1 " carry the indent and a space,
// so that 1 is not found inside a longer number.
std::string line_of(const std::string& text, const std::string& start) {
    const std::size_t at = text.find(start);
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

class Import : public ::testing::Test {
protected:
    // The folder is laid for level 2, which is why packages come out as key2_1.lvk and clients are
    // listed with level 2 unless --level says otherwise. The contacts file lies in the same folder
    // and so belongs to the snapshots.
    void SetUp() override {
        lay_member_folder(t, 2);
        t.write("contacts.csv", kContacts);
    }
    TempFolder t;
};

TEST_F(Import, ADryRunShowsWhatWouldHappenAndWritesNothing) {
    const auto before = t.snapshot();
    const CliRun run = run_in(t, {"import", t.native("contacts.csv").string(), "--dry-run"});
    // Refused contacts give status 1 even in a dry run, so a script can learn of them before it
    // imports for real.
    EXPECT_EQ(run.status, 1) << "some contacts would be refused";
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(t.snapshot(), before) << "no base, no package, no lock file";
    const std::string heading = words(Phrase::ImportHeading, {.number = 2, .entry = "6"});
    EXPECT_EQ(line_of(run.out, heading), heading);
    EXPECT_EQ(line_of(run.out, "  1 "), "  " + contact(1, 2, "alice") + ": " + will_register("clients\\key2_1.lvk"));
    EXPECT_EQ(line_of(run.out, "  2 "),
              "  " + contact(2, 4, "Иван") + ": " + refused({.id = MessageId::NameBadCharacter, .entry = "И"}));
    // The second alice is refused with a pointer to the first. The 2 is the line where the first
    // one stands, not her place in the file, which is 1.
    EXPECT_EQ(line_of(run.out, "  3 "),
              "  " + contact(3, 5, "alice") + ": " +
                  refused({.id = MessageId::NameEarlierInFile, .number = 2, .entry = "alice"}));
    // Bob's address is 31 characters long, one over the limit of 30 that the message names. It is
    // refused, while a note that is too long is only cut.
    EXPECT_EQ(line_of(run.out, "  4 "),
              "  " + contact(4, 6, "bob") + ": " + refused({.id = MessageId::Email1TooLong, .number = 30}));
    // Carol's note of 60 characters is cut to 50 and she is still registered. She gets the second
    // package although she is the fifth contact, because refused contacts use up no package
    // number.
    EXPECT_EQ(line_of(run.out, "  5 "), "  " + contact(5, 7, "carol") + ": " + will_register("clients\\key2_2.lvk") +
                                            "; " + words({.id = MessageId::OtherCut, .number = 50}));
    EXPECT_EQ(line_of(run.out, "  6 "), "  " + contact(6, 8, no_name()) + ": " + refused({.id = MessageId::EnterName}) +
                                            "; " + words({.id = MessageId::NameFromEmailOffer, .entry = "nobody"}));
    const std::string totals = words(Phrase::PreviewTotals, {.number = 2, .entry = "4"});
    EXPECT_EQ(line_of(run.out, totals), totals);
    // Builds the words for one column with its number, header and use. The rank matters for
    // e-mails, where it tells the first from the second; for other uses it stays 0.
    const auto column = [](std::int64_t number, const char* header, Phrase use, std::int64_t rank = 0) {
        return words(Phrase::ColumnWithHeader, {.number = number, .entry = header}) + " — " +
               words(use, {.number = rank});
    };
    const std::string columns = words(Phrase::ColumnsUsed, {.entry = column(1, "Name", Phrase::UseName) + "; " +
                                                                     column(2, "E-mail Address", Phrase::UseEmail, 1) +
                                                                     "; " + column(3, "Notes", Phrase::UseOther)});
    EXPECT_EQ(line_of(run.out, columns), columns);
    EXPECT_EQ(line_of(run.out, words(Phrase::OfferNameFromEmail)), words(Phrase::OfferNameFromEmail));
}

TEST_F(Import, RegistersAfterThePreviewAndSumsUp) {
    const CliRun run = run_in(t, {"import", t.native("contacts.csv").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    const std::string registered = words(Phrase::RegisteredCount, {.number = 2});
    // An ASSERT, because the next statement cuts the output at this place: substr with npos would
    // throw and hide the output printed here.
    ASSERT_NE(run.out.find(registered), std::string::npos) << run.out;
    // Everything from the count of registered clients to the end is compared whole. The preview
    // before it is left to the dry run's test.
    const std::string summary = run.out.substr(run.out.find(registered));
    EXPECT_EQ(summary, registered + "\n  " + contact(1, 2, "alice") + ": clients\\key2_1.lvk\n  " +
                           contact(5, 7, "carol") + ": clients\\key2_2.lvk\n" +
                           words(Phrase::RefusedCount, {.number = 4}) + "\n  " + contact(2, 4, "Иван") + ": " +
                           words({.id = MessageId::NameBadCharacter, .entry = "И"}) + "\n  " + contact(3, 5, "alice") +
                           ": " + words({.id = MessageId::NameEarlierInFile, .number = 2, .entry = "alice"}) + "\n  " +
                           contact(4, 6, "bob") + ": " + words({.id = MessageId::Email1TooLong, .number = 30}) +
                           "\n  " + contact(6, 8, no_name()) + ": " + words({.id = MessageId::EnterName}) + "\n");
    EXPECT_TRUE(t.exists("clients/key2_1.lvk"));
    EXPECT_TRUE(t.exists("clients/key2_2.lvk"));
    // Two of the six contacts were registered, so a third package would mean that a refused one
    // was written after all.
    EXPECT_FALSE(t.exists("clients/key2_3.lvk"));
    // Reads the result back with another command. The note keeps its inner line break and comma
    // inside quotes, and carol's note has 50 characters left of 60.
    const CliRun listed = run_in(t, {"list", "--format", "csv"});
    EXPECT_EQ(listed.out, "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n"
                          "2,alice,alice@example.org,,,,\"first line\r\nsecond, line\",clients\\key2_1.lvk\r\n"
                          "2,carol,,,,," +
                              std::string(50, 'c') + ",clients\\key2_2.lvk\r\n");

    // Again: every name is now in the base.
    const CliRun again = run_in(t, {"import", t.native("contacts.csv").string()});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.out.find(words(Phrase::RegisteredCount, {.number = 0}) + "\n"), std::string::npos) << again.out;
}

TEST_F(Import, VCardsAtTheLevelAskedFor) {
    t.write("cards.vcf",
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:dave\r\nEMAIL:dave@example.org\r\n"
            "IMPP:icq:123456\r\nNOTE:likes\\, commas\\; and more\r\nEND:VCARD\r\n"
            "begin:vcard\r\nVERSION:2.1\r\nN:Smith;Erin\r\nX-ICQ:777\r\nX-WMID:Z42\r\nend:vcard\r\n"
            "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=98=D0=B2=D0=B0=D0=BD\r\n"
            "END:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:dave\r\nEND:VCARD\r\n");
    // The level given here wins over the folder's own level 2: the clients are listed with level 1
    // and the packages are named key1_1.lvk and key1_2.lvk.
    const CliRun run = run_in(t, {"import", t.native("cards.vcf").string(), "--level", "1"});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find(words(Phrase::RegisteredCount, {.number = 2}) + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  " + contact(3, 14, "Иван") + ": " +
                           words({.id = MessageId::NameBadCharacter, .entry = "И"}) + "\n"),
              std::string::npos)
        << run.out;
    // As in a CSV file, the number is the line where the earlier contact starts, here the BEGIN of
    // the first card.
    EXPECT_NE(run.out.find("  " + contact(4, 18, "dave") + ": " +
                           words({.id = MessageId::NameEarlierInFile, .number = 1, .entry = "dave"}) + "\n"),
              std::string::npos)
        << run.out;
    const CliRun listed = run_in(t, {"list", "--format", "csv"});
    // The second card's N holds "Smith;Erin", family name first, and the client is registered as
    // "Erin Smith". The note has lost its backslashes.
    EXPECT_EQ(listed.out, "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n"
                          "1,dave,dave@example.org,,123456,,\"likes, commas; and more\",clients\\key1_1.lvk\r\n"
                          "1,Erin Smith,,,777,Z42,,clients\\key1_2.lvk\r\n");
}

TEST_F(Import, AFileThatCannotBeReadChangesNothing) {
    t.write("open.csv", "Name,Other\r\nok,\r\nbad,\"never closed\r\n");
    // Only a UTF-8 byte order mark: the file has three bytes but no text, and it is reported as
    // empty.
    t.write("empty.vcf", "\xEF\xBB\xBF");
    // Taken after the two broken files are written, so that only what the runs do can make a
    // difference.
    const auto before = t.snapshot();
    const std::string open = t.native("open.csv").string();
    const std::string empty = t.native("empty.vcf").string();
    const std::string missing = t.native("missing.csv").string();
    const struct {
        std::string file;
        Message message;
    } cases[] = {
        {open, {.id = MessageId::ImportUnclosedQuote, .path = open, .number = 3}},
        {empty, {.id = MessageId::ImportEmpty, .path = empty}},
        {missing, {.id = MessageId::CannotOpenFile, .path = missing, .reason = std::system_category().message(ENOENT)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CliRun run = run_in(t, {"import", c.file});
        // Status 2 tells a file that could not be read from status 1, where it was read but some
        // contacts were refused.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, words(c.message) + "\n");
    }
    EXPECT_EQ(t.snapshot(), before);
}

// What export writes, import reads back: every client registered at the other level with the six fields the
// windows show.
TEST(ImportRoundTrip, AnExportRegistersEveryClientAgain) {
    // The fields are picked to be hard to carry over: spaces around a name, quotes, a line break,
    // a semicolon, a backslash, and first characters such as "=", "-", "@" and an apostrophe,
    // which a spreadsheet may take as special.
    const std::vector<exchange_testing::SampleClient> clients = {
        {1,
         {"  Bob  ", "bob@example.org", "bob2@example.org", "123", "Z1", "note, with; signs\r\nand \"quotes\""},
         "clients\\key1_1.lvk"},
        {3, {"=SUM(A1)", "-minus@example.org", "", "@icq", "'=q", "back\\slash"}, "clients\\key3_1.lvk"},
        {1, {"carol"}, "clients\\key1_2.lvk"},
    };
    TempFolder from;
    exchange_testing::write_base(from, clients);
    for (const char* format : {"csv", "csv-excel", "vcard"}) {
        SCOPED_TRACE(format);
        // A new folder for each format. In a shared one the second import would refuse all three
        // clients, whose names would already be in the base.
        TempFolder to;
        lay_member_folder(to, 2);
        const std::string file = from.native(std::string("export.") + format).string();
        // An ASSERT, since without the exported file the import below would have nothing to read.
        ASSERT_EQ(run_in(from, {"export", "--format", format, "-o", file}).status, 0);
        const CliRun imported = run_in(to, {"import", file});
        EXPECT_EQ(imported.status, 0) << imported.out;
        const CliRun listed = run_in(to, {"list", "--format", "csv"});
        // The same text is expected for all three formats, so whatever csv-excel does to a field
        // such as "=SUM(A1)" has to be undone on the way in. Differences from the samples are the
        // spaces around Bob, which are gone, the level, and the packages, numbered anew from
        // key2_1 to key2_3 in the order of the base.
        EXPECT_EQ(listed.out,
                  "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n"
                  "2,Bob,bob@example.org,bob2@example.org,123,Z1,\"note, with; signs\r\nand \"\"quotes\"\"\","
                  "clients\\key2_1.lvk\r\n"
                  "2,=SUM(A1),-minus@example.org,,@icq,'=q,back\\slash,clients\\key2_2.lvk\r\n"
                  "2,carol,,,,,,clients\\key2_3.lvk\r\n");
    }
}

} // namespace

namespace {

// Passes on the output alone; a list command that failed would show as text that does not match.
std::string listed_csv(const TempFolder& t) {
    return run_in(t, {"list", "--format", "csv"}).out;
}

} // namespace

// A file without a header is not imported until the member says what its columns are; --columns says it, in any
// order, and also over a header the program knows.
TEST_F(Import, ColumnsTheProgramDoesNotKnowWaitForTheMembersWord) {
    t.write("plain.csv", "Ravi Menon,ravi@example.org,ravi2@example.org\r\nAnn Lee,ann@example.org,\r\n");
    const std::string file = t.native("plain.csv").string();
    const auto before = t.snapshot();
    const CliRun refused = run_in(t, {"import", file});
    // The file could be read, so the status is 1 and not 2: the import waits for an answer about
    // the columns.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, words({.id = MessageId::ImportNeedsColumns, .path = file}) + "\n");
    EXPECT_NE(refused.out.find(words({.id = MessageId::ImportColumnsUnknown}) + "\n"), std::string::npos);
    // Each unknown column is shown with values from its own cells, so the member can tell from
    // "Ravi Menon, Ann Lee" that column 1 holds the names.
    EXPECT_NE(refused.out.find("  1: Ravi Menon, Ann Lee\n"), std::string::npos) << refused.out;
    EXPECT_EQ(t.snapshot(), before) << "nothing written, not even the lock";

    // A word that is not a column use is an error in the command itself, hence status 2, and the
    // message names the word "mail".
    const CliRun wrong = run_in(t, {"import", file, "--columns", "name,mail"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.message(), words({.id = MessageId::UnknownColumnUse, .reason = "mail"}));

    // The second e-mail is named before the first, and one word is in capitals: neither the order
    // nor the case of the words may matter.
    const CliRun chosen = run_in(t, {"import", file, "--columns", "name,email2,EMAIL1"});
    EXPECT_EQ(chosen.status, 0) << chosen.out << chosen.err;
    // A file without a header: its columns by their places alone.
    const std::string columns = words(Phrase::ColumnsUsed, {.entry = "1 — " + words(Phrase::UseName) + "; 2 — " +
                                                                     words(Phrase::UseEmail, {.number = 2}) + "; 3 — " +
                                                                     words(Phrase::UseEmail, {.number = 1})});
    EXPECT_NE(chosen.out.find(columns + "\n"), std::string::npos) << chosen.out;
    // Ravi's two addresses come out swapped, as the columns were named. Ann has an address only in
    // the column called email2, and it is listed as Email1: a lone e-mail moves up into the first
    // place.
    EXPECT_EQ(listed_csv(t), "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n"
                             "2,Ravi Menon,ravi2@example.org,ravi@example.org,,,,clients\\key2_1.lvk\r\n"
                             "2,Ann Lee,ann@example.org,,,,,clients\\key2_2.lvk\r\n");
}

// Every choice of the window's column lists has its word: the parts of a name, joined in their order, and an e-mail
// past the two, which is named as left out.
TEST_F(Import, ColumnWordsForThePartsOfANameAndAThirdEmail) {
    t.write("parts.csv", "Menon,Ravi,K,ravi@example.org,r2@example.org,r3@example.org\r\n");
    // The parts of the name are given in the file's order, last, first, middle, but are joined as
    // "Ravi K Menon". The plain word "email" marks an address beyond email1 and email2.
    const CliRun run = run_in(t, {"import", t.native("parts.csv").string(), "--columns",
                                  "last,first,Middle,email1,email2,email", "--no-header"});
    // An e-mail left out is told in the output but does not count as a refusal, so the status
    // stays 0.
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("r3@example.org"), std::string::npos) << "the third e-mail is named: " << run.out;
    EXPECT_EQ(listed_csv(t), "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n"
                             "2,Ravi K Menon,ravi@example.org,r2@example.org,,,,clients\\key2_1.lvk\r\n");
}

TEST_F(Import, TheFirstLineIsAContactWhenTheMemberSaysSo) {
    // A file with tabs between its fields. Its first line has to come out as the client carl and
    // not be used up as a header.
    t.write("names.tsv", "carl\tnote one\r\ndora\tnote two\r\n");
    const CliRun run = run_in(t, {"import", t.native("names.tsv").string(), "--columns", "name,other", "--no-header"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(listed_csv(t), "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n"
                             "2,carl,,,,,note one,clients\\key2_1.lvk\r\n"
                             "2,dora,,,,,note two,clients\\key2_2.lvk\r\n");
}

// The names an e-mail gives and the cut of long names, each applied only when asked for; every e-mail the card has
// no room for named on its contact's line.
TEST_F(Import, OffersAreAppliedOnlyWhenAskedFor) {
    t.write("book.csv", "Display Name,E-mail 1 - Value,E-mail 2 - Value,E-mail 3 - Value\r\n"
                        ",solo@example.org,,\r\n"
                        "A name far longer than twenty,long@example.org,,\r\n"
                        "three,t1@example.org,t2@example.org,t3@example.org\r\n");
    const std::string file = t.native("book.csv").string();
    // A dry run, so the base is still empty for the second run and its packages start at key2_1
    // again.
    const CliRun plain = run_in(t, {"import", file, "--dry-run"});
    // The first two contacts are refused, one for having no name and one for a name that is too
    // long.
    EXPECT_EQ(plain.status, 1);
    // The third contact is the only one accepted here, so it gets the first package; with both
    // offers applied below, it gets the third.
    EXPECT_EQ(line_of(plain.out, "  3 "), "  " + contact(3, 4, "three") + ": " + will_register("clients\\key2_1.lvk") +
                                              "; " + words({.id = MessageId::EmailLeftOut, .entry = "t3@example.org"}));
    EXPECT_NE(plain.out.find("--cut-long-names"), std::string::npos);

    const CliRun both = run_in(t, {"import", file, "--name-from-email", "--cut-long-names"});
    EXPECT_EQ(both.status, 0) << both.out;
    EXPECT_EQ(both.out.find(words(Phrase::OfferNameFromEmail)), std::string::npos) << "no offer is left";
    EXPECT_EQ(both.out.find(words(Phrase::OfferCutNames, {.number = 20})), std::string::npos) << "no offer is left";
    EXPECT_EQ(listed_csv(t), "Level,Name,Email1,Email2,ICQ,WMID,Other,Package\r\n"
                             "2,solo,solo@example.org,,,,,clients\\key2_1.lvk\r\n"
                             "2,A name far longer th,long@example.org,,,,,clients\\key2_2.lvk\r\n"
                             "2,three,t1@example.org,t2@example.org,,,,clients\\key2_3.lvk\r\n");
}

// The progress line goes to standard error only when that is a terminal: never into a script's pipe or file.
TEST_F(Import, ShowsItsProgressOnATerminalOnly) {
    const std::string file = t.native("contacts.csv").string();
    // run_in catches standard error, so here it is not a terminal and the progress line must stay
    // away.
    const CliRun piped = run_in(t, {"import", file});
    // Every update of the line starts with a carriage return.
    EXPECT_EQ(piped.err.find('\r'), std::string::npos) << piped.err;

    // script(1) gives the program a terminal; its output is what that terminal showed.
    TempFolder other;
    // A fresh folder, since the piped run above has already registered contacts in the fixture's.
    lay_member_folder(other, 2);
    // The program's standard output is thrown away, so the terminal shows only its standard error.
    // The paths stand in single quotes because the whole command goes into double quotes in the
    // next step.
    const std::string command =
        std::string(LADDERWISE_CLI) + " -C '" + other.folder().root().string() + "' import '" + file + "' >/dev/null";
    // The -c option runs the command in the new terminal, -q leaves out script's own start and end
    // lines, and /dev/null takes the recording. What the terminal shows comes back through the
    // pipe.
    const std::string script = "script -qec \"" + command + "\" /dev/null";
    FILE* pipe = popen(script.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string terminal;
    char buffer[4096];
    // fread returns 0 at the end of the output, which ends the loop; a shorter last piece is added
    // with the length actually read.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        terminal.append(buffer, n);
    }
    pclose(pipe);
    // Looks for the final update, 6 of 6, with its carriage return in front. Earlier updates may
    // or may not be shown, so they are not checked.
    EXPECT_NE(terminal.find("\r" + words(Phrase::ImportProgress, {.number = 6, .entry = "6"})), std::string::npos)
        << terminal;
}
