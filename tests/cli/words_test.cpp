// Every word the command line prints comes from the catalogue, in its language: the program's help and every
// command's, every table and text for people, the import's preview and summary, the check's and the repair's lines,
// the questions and the usage after a wrong argument. In English not a Cyrillic letter is left anywhere on standard
// output or standard error; in each language the catalogue's own words of that language are there.
#include "tests/cli/cli_runner.h"
#include "tests/health/damaged_folders.h"
#include "tests/health/folder_fixture.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>

using namespace cli_testing;
using catalogue::Language;
using catalogue::Phrase;
using messages::Message;
using messages::MessageId;
using testing_support::TempFolder;

namespace {

// Runs the command line in Russian and in English and looks in its output for the words the
// catalogue gives for that language. The expected texts are built with words() at the time of the
// test, so a change of wording in the catalogue needs no change here. The Help tests take the
// command names from the program's own help and then ask each command for its help. The Output
// tests go through the kShown table: a row lays a folder, gives arguments and input, and computes
// what must appear. In English both also require that neither output stream holds a Cyrillic
// letter.
const char* code(Language language) {
    return language == Language::English ? "en" : "ru";
}

// The language reaches the program through the environment, and input becomes what it reads from
// standard input, such as the "no" that answers a question.
Options in(Language language, std::string input = {}) {
    return {.input = std::move(input), .env = {{"LADDERWISE_LANG", code(language)}}};
}

// Where a Cyrillic letter starts, U+0400..U+04FF being 0xD0..0xD3 and a continuation byte in UTF-8; npos for none.
std::size_t cyrillic(const std::string& text) {
    // Comparing i + 1 with the size, and not i with size() - 1, keeps an empty text from wrapping
    // round to a huge bound.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        // Both bytes must fit: D0 94 is a letter, while a D0 followed by a plain ASCII byte is
        // passed over.
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) {
            return i;
        }
    }
    return std::string::npos;
}

// The text after << is evaluated on a failure alone. That matters, because substr with npos would
// throw for an output that has no Cyrillic letter. The excerpt is 80 bytes long and may end in the
// middle of a letter.
void expect_no_cyrillic(const CliRun& run) {
    EXPECT_EQ(cyrillic(run.out), std::string::npos) << run.out.substr(cyrillic(run.out), 80);
    EXPECT_EQ(cyrillic(run.err), std::string::npos) << run.err.substr(cyrillic(run.err), 80);
}

// The commands the program's help lists: the first word of each line under its heading, up to the blank line.
std::vector<std::string> listed_commands(const std::string& help, Language language) {
    std::vector<std::string> names;
    // The newline belongs to what is searched for, so the heading must end its line and the first
    // command starts right after the match.
    const std::string heading = words(Phrase::ProgramCommands, {}, language) + "\n";
    std::size_t at = help.find(heading);
    if (at == std::string::npos) {
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // recorded and the empty list goes back to the caller, whose check of the number of
        // commands fails too.
        ADD_FAILURE() << "no list of commands in:\n" << help;
        return names;
    }
    at += heading.size();
    while (at < help.size() && help[at] != '\n') {
        const std::size_t end = help.find('\n', at);
        const std::string line = help.substr(at, end - at);
        // A line starts with two spaces, so the name begins at 2 and ends at the next space: in "
        // list  ..." that space is at 6, and 6 - 2 = 4 letters give "list".
        names.push_back(line.substr(2, line.find(' ', 2) - 2));
        at = end + 1;
    }
    return names;
}

class Help : public testing::TestWithParam<Language> {};

// Works from the program's help downwards, so a command added to that list is tested without a
// change here.
TEST_P(Help, OfTheProgramAndOfEveryCommandIsInTheCommandLinesLanguage) {
    const Language language = GetParam();
    const CliRun program = run_cli({"--help"}, in(language));
    ASSERT_EQ(program.status, 0) << program.err;
    EXPECT_EQ(program.err, "");
    for (const Phrase phrase : {Phrase::ProgramUsage, Phrase::ProgramAbout, Phrase::ProgramOptions}) {
        EXPECT_NE(program.out.find(words(phrase, {}, language) + "\n"), std::string::npos)
            << static_cast<int>(phrase) << " in:\n"
            << program.out;
    }
    if (language == Language::English) {
        expect_no_cyrillic(program);
    }
    const std::vector<std::string> names = listed_commands(program.out, language);
    // Guards the loop below: were the list misread as empty, no command would be asked and the
    // loop would pass without checking anything.
    EXPECT_GE(names.size(), 10u) << program.out;
    // Gathers the help texts so that the phrases can be looked for in all of them together,
    // without a table of which phrase belongs to which command.
    std::string every_help = program.out;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const CliRun command = run_cli({name, "--help"}, in(language));
        EXPECT_EQ(command.status, 0);
        EXPECT_EQ(command.err, "");
        // The usage must open the help and the line on the help option must close it, so nothing
        // may be printed before or after them.
        EXPECT_TRUE(command.out.starts_with(words(Phrase::CommandUsage, {.entry = name}, language))) << command.out;
        EXPECT_TRUE(command.out.ends_with("\n" + words(Phrase::CommandHelpOption, {}, language) + "\n")) << command.out;
        if (language == Language::English) {
            expect_no_cyrillic(command);
        }
        every_help += command.out;
    }
    // Each command's synopsis, summary and details, in this language, in the help of one command or another.
    for (auto p = static_cast<int>(Phrase::ListSynopsis); p <= static_cast<int>(Phrase::SendDetails); ++p) {
        // The loop counts through the enum's values, so it relies on the commands' phrases
        // standing together from ListSynopsis to SendDetails. A phrase added between the two is
        // checked at once; one placed outside them is not.
        const std::string text = words(static_cast<Phrase>(p), {}, language);
        EXPECT_NE(every_help.find(text), std::string::npos) << p << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Help, testing::Values(Language::Russian, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                             // Names the instances by language, so that a failed test tells which
                             // one it ran in.
                             return std::string(info.param == Language::English ? "English" : "Russian");
                         });

// One output for people: the folder it runs in, the arguments ("@name" for a file of that folder), what standard
// input holds, and the catalogue's words it must show in a language.
struct Shown {
    // Serves both as the printed form of the row and, with other characters replaced, as the end
    // of the test's name, so it must stay unique after that replacement.
    const char* name;
    // Called once for each language, on a new folder each time.
    std::function<void(const TempFolder&)> lay;
    std::vector<std::string> args;
    std::string input;
    // A function and not a list, because the words depend on the language and some of them on the
    // path of the temporary folder.
    std::function<std::vector<std::string>(Language, const TempFolder&)> expected;
};

// GoogleTest finds this overload by the type of its argument; without it a failing row would be
// shown as raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.name;
}

// The healthy folder of the health tests: level files 1 and 2, three clients of level 1, an order file.
void healthy(const TempFolder& t) {
    health_testing::write_healthy_folder(t);
}

void with_contacts(const TempFolder& t) {
    healthy(t);
    t.write("contacts.csv", "Name,E-mail Address\r\nnew.one,new.one@example.org\r\n,nobody@example.org\r\n");
}

void damaged(const TempFolder& t) {
    healthy(t);
    // Borrows one kind of damage from the health tests' table, looked up by its name: a key
    // package that no record mentions.
    const auto& table = health_testing::damaged_folders();
    const auto row = std::find_if(table.begin(), table.end(), [](const health_testing::DamagedFolder& r) {
        return r.name == "package no record names";
    });
    // Stops before the end iterator would be dereferenced if the row has been renamed. It leaves
    // this function alone; the test that called it goes on.
    ASSERT_NE(row, table.end());
    row->damage(t);
}

std::vector<std::string> levels(Language language) {
    std::vector<std::string> captions;
    // The captions of levels 1 to 7, which the balance and the table of spreads must both show.
    for (int level = 1; level <= 7; ++level) {
        captions.push_back(words(Phrase::LevelCaption, {.number = level}, language));
    }
    return captions;
}

// The first list is taken by value, so it can be extended and returned while the caller's own
// stays as it was.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "1 "Name" — name": a column of the import's preview with its header and its use.
std::string column(std::int64_t number, const char* header, Phrase use, Language language, std::int64_t rank = 0) {
    // The rank tells apart columns of the same use: the first address column is given as UseEmail
    // with rank 1. For a use without a rank, such as the name, it stays 0.
    return words(Phrase::ColumnWithHeader, {.number = number, .entry = header}, language) + " — " +
           words(use, {.number = rank}, language);
}

std::string contact(std::int64_t place, std::int64_t line, const std::string& name, Language language) {
    return words(Phrase::ContactPlace, {.number = place, .entry = std::to_string(line)}, language) + " " + name;
}

// The expected texts may appear in any order and on either stream. Where a row's text includes
// line breaks, it also fixes what stands next to what.
const Shown kShown[] = {
    {"the client table",
     healthy,
     {"list"},
     "",
     [](Language l, const TempFolder&) {
         std::vector<std::string> headings;
         for (const Phrase p : {Phrase::ColumnLevel, Phrase::ColumnName, Phrase::ColumnEmail1, Phrase::ColumnEmail2,
                                Phrase::ColumnIcq, Phrase::ColumnWmid, Phrase::ColumnOther, Phrase::ColumnKeyFile}) {
             headings.push_back(words(p, {}, l));
         }
         return headings;
     }},
    {"the balance",
     healthy,
     {"balance"},
     "",
     [](Language l, const TempFolder&) {
         return joined({words(Phrase::Bought, {}, l), words(Phrase::Sold, {}, l), words(Phrase::AllLevels, {}, l),
                        words(Phrase::Total, {}, l)},
                       levels(l));
     }},
    {"the calculator's run",
     healthy,
     {"simulate", "--clients", "4", "--seed", "7"},
     "",
     [](Language l, const TempFolder&) {
         // The newlines on both sides require the seed to have a line to itself.
         return std::vector{"\n" + words(Phrase::SimulationSeed, {.entry = "7"}, l) + "\n"};
     }},
    {"the spreads of many runs",
     healthy,
     {"simulate", "--clients", "4", "--runs", "20", "--seed", "18446744073709551615"},
     "",
     [](Language l, const TempFolder&) {
         // The seed is 2^64 - 1, the largest unsigned 64-bit number, so reading or printing it as
         // a signed number or a double would change its digits. The heading carries three values:
         // 4 clients as the number, 20 runs as the entry and the seed as the reason.
         return joined(
             {words(Phrase::SimulationHeading, {.number = 4, .reason = "18446744073709551615", .entry = "20"}, l),
              words(Phrase::Mean, {}, l), words(Phrase::Clients, {}, l), words(Phrase::Dollars, {}, l),
              words(Phrase::Total, {}, l)},
             levels(l));
     }},
    {"the import's preview",
     with_contacts,
     {"import", "@contacts.csv", "--dry-run"},
     "",
     [](Language l, const TempFolder&) {
         // Two contacts are read. The first would get clients\key2_1.lvk; the second is refused
         // for want of a name, and the reason stands on its own line of the preview. The totals
         // are therefore 1 and 1, and the offer to take names from addresses follows from the
         // nameless row.
         return std::vector{
             words(Phrase::ColumnsUsed,
                   {.entry = column(1, "Name", Phrase::UseName, l) + "; " +
                             column(2, "E-mail Address", Phrase::UseEmail, l, 1)},
                   l),
             words(Phrase::ImportHeading, {.number = 2, .entry = "2"}, l),
             "  " + contact(1, 2, "new.one", l) + ": " +
                 words(Phrase::WillRegister, {.path = "clients\\key2_1.lvk"}, l),
             "  " + contact(2, 3, words(Phrase::NoName, {}, l), l) + ": " +
                 words(Phrase::ContactRefused, {.reason = words({.id = MessageId::EnterName}, l)}, l),
             words(Phrase::PreviewTotals, {.number = 1, .entry = "1"}, l),
             words(Phrase::OfferNameFromEmail, {}, l),
         };
     }},
    {"the import's summary",
     with_contacts,
     {"import", "@contacts.csv"},
     "",
     [](Language l, const TempFolder&) {
         // Joining the count and the contact with a line break makes sure the contact is listed
         // directly under its own count, so a contact under the wrong heading would not match.
         return std::vector{
             words(Phrase::RegisteredCount, {.number = 1}, l) + "\n  " + contact(1, 2, "new.one", l) +
                 ": clients\\key2_1.lvk\n",
             words(Phrase::RefusedCount, {.number = 1}, l) + "\n  " + contact(2, 3, words(Phrase::NoName, {}, l), l),
         };
     }},
    {"the import of columns it does not know",
     [](const TempFolder& t) {
         healthy(t);
         t.write("plain.csv", "Colour,Thing\r\nred,pear\r\n");
     },
     {"import", "@plain.csv"},
     "",
     [](Language l, const TempFolder&) {
         // Neither header is recognised, so both columns are listed as left out, and a sample
         // value, "red" for column 1, helps the user to tell what the column holds.
         return std::vector{
             words(Phrase::ColumnsUsed, {.entry = words(Phrase::NoColumnUsed, {}, l)}, l),
             words(Phrase::ColumnsLeftOut,
                   {.entry = words(Phrase::ColumnWithHeader, {.number = 1, .entry = "Colour"}, l) + "; " +
                             words(Phrase::ColumnWithHeader, {.number = 2, .entry = "Thing"}, l)},
                   l),
             words(Phrase::ColumnSamples, {}, l) + "\n  " +
                 words(Phrase::ColumnWithHeader, {.number = 1, .entry = "Colour"}, l) + ": red\n",
             words({.id = MessageId::ImportColumnsUnknown}, l),
         };
     }},
    {"the import of cards with more than a card holds",
     [](const TempFolder& t) {
         healthy(t);
         t.write("cards.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:dora\r\nTEL:123\r\nEND:VCARD\r\n");
     },
     {"import", "@cards.vcf", "--dry-run"},
     "",
     [](Language l, const TempFolder&) {
         // The card has one TEL line, a property the import does not keep, hence "TEL (1)".
         return std::vector{words(Phrase::PropertiesLeftOut, {.entry = "TEL (1)"}, l)};
     }},
    {"the check",
     damaged,
     {"check"},
     "",
     [](Language l, const TempFolder&) {
         // Two texts for one fault: what was found and how it can be mended.
         return std::vector{words({.id = MessageId::PackageWithoutRecord}, l),
                            words({.id = MessageId::FixAddRecord}, l)};
     }},
    {"the repair and its question",
     damaged,
     {"repair"},
     "no\n",
     [](Language l, const TempFolder&) {
         // The question names the package and the client found in it. The answer is "no", so the
         // one problem remains and the closing count is still 1.
         return std::vector{
             words({.id = MessageId::AddRecordPrompt, .path = "clients\\key1_4.lvk", .entry = "orphan"}, l),
             words({.id = MessageId::CheckFound, .number = 1}, l)};
     }},
    {"the restore's question",
     [](const TempFolder& t) {
         healthy(t);
         // Makes a real backup first, as the restore needs an archive to ask about. A fatal
         // assertion is possible here because the lambda returns nothing.
         ASSERT_EQ(run_in(t, {"backup", "-o", t.native("copy.zip").string()}).status, 0);
     },
     {"restore", "@copy.zip"},
     "no\n",
     [](Language l, const TempFolder& t) {
         // The question shows the full path of the archive, the same string that "@copy.zip" is
         // turned into, which is why this row needs the folder.
         return std::vector{words({.id = MessageId::RestorePrompt, .path = t.native("copy.zip").string()}, l),
                            words({.id = MessageId::RestoreCancelled}, l)};
     }},
    {"the usage after a wrong argument",
     healthy,
     {"list", "--levle", "2"},
     "",
     [](Language l, const TempFolder&) {
         // The complaint and the usage must follow each other on neighbouring lines, with the
         // command's name put before its synopsis.
         return std::vector{words({.id = MessageId::UnknownOption, .reason = "--levle"}, l) + "\n" +
                            words(Phrase::CommandUsage, {.entry = "list " + words(Phrase::ListSynopsis, {}, l)}, l) +
                            "\n"};
     }},
};

class Output : public testing::TestWithParam<Shown> {};

TEST_P(Output, ForPeopleIsInTheCommandLinesLanguage) {
    // Both languages run within one test, each with folders of its own: an import changes the
    // folder, and a second run in it would give other keys and other counts.
    for (const Language language : catalogue::kLanguages) {
        SCOPED_TRACE(code(language));
        TempFolder t;
        TempFolder data_home;
        GetParam().lay(t);
        // A copy, since the row is shared by the two languages and the paths put in below belong
        // to one temporary folder.
        std::vector<std::string> args = GetParam().args;
        for (std::string& arg : args) {
            // Turns "@contacts.csv" into the path of that file in this run's folder, which the
            // table cannot know beforehand.
            if (arg.starts_with('@')) {
                arg = t.native(arg.substr(1)).string();
            }
        }
        Options options = in(language, GetParam().input);
        // The restore's safety backup goes into a folder of the test's own.
        options.env.emplace_back("XDG_DATA_HOME", data_home.folder().root().string());
        const CliRun run = run_in(t, args, options);
        // The rows end differently, a wrong argument among them, so the status is only held to at
        // most 2 and not compared with one value.
        EXPECT_LE(run.status, 2);
        // The streams are joined, so a row need not say whether its words go to standard output or
        // to standard error.
        const std::string shown = run.out + run.err;
        for (const std::string& expected : GetParam().expected(language, t)) {
            EXPECT_NE(shown.find(expected), std::string::npos) << expected << "\nin:\n" << shown;
        }
        if (language == Language::English) {
            expect_no_cyrillic(run);
        }
    }
}

// GoogleTest accepts letters, digits and underscores in such a name: "the calculator's run"
// becomes "the_calculator_s_run".
INSTANTIATE_TEST_SUITE_P(Outputs, Output, testing::ValuesIn(kShown), [](const testing::TestParamInfo<Shown>& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) {
        // The cast is needed because isalnum is undefined for a negative char.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

} // namespace
