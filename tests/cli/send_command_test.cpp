// ladderwise-cli send: the key of a client handed to a stand-in mail program on PATH, or printed as a mailto:
// address and the key's full path; the refusals with status 1 and the path to send by hand; the template read
// from the user's settings as the windows keep them.
#include "cli/user_settings.h"
#include "tests/cli/cli_runner.h"
#include "tests/exchange/python_check.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace cli_testing;
using namespace testing_support;
using messages::MessageId;

namespace {

// Runs the command line's send against a member folder with three registered clients and checks
// the letter, the exit status and the messages. A shell script named xdg-email, placed first on
// PATH, stands in for the mail program and writes the arguments it gets to a file that recorded()
// reads back. with_mail() points a run at that script and at a settings folder of the test's own.
// SetUp must finish first, since the key names the tests expect follow from the order of
// registration. A last test feeds INI text straight to cli::ini_string, without a folder or a run.
class SendCommand : public ::testing::Test {
protected:
    // The order of registration decides the keys: anna gets key2_1, boris key2_2 and vera key2_3.
    // The three differ in their addresses: a first one, a second one alone, and none.
    void SetUp() override {
        lay_member_folder(t, 2);
        ASSERT_EQ(run_in(t, {"register", "--name", "anna", "--email1", "anna@mail.example"}).status, 0);
        ASSERT_EQ(run_in(t, {"register", "--name", "boris", "--email2", "boris@list.example"}).status, 0);
        ASSERT_EQ(run_in(t, {"register", "--name", "vera"}).status, 0);
        // Quoting "$@" keeps each argument whole, so a body of several lines stays one argument,
        // though it takes several lines in the record. The single > starts the record afresh on
        // each call, and STAND_IN_STATUS lets a test choose the exit status.
        tools.write("bin/xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                         tools.native("record").string() + "'\nexit ${STAND_IN_STATUS:-0}\n");
        // Without the execute bit the script would not be run from PATH.
        chmod(tools.native("bin/xdg-email").c_str(), 0755);
        tools.write("config/.keep", "");
    }
    // The script's folder comes before the system ones, so it hides an installed xdg-email. PATH
    // must stay the first entry of env: the test of refusals replaces env[0] to take the mail
    // program away.
    Options with_mail(std::vector<std::pair<std::string, std::string>> more = {}) const {
        Options options{.env = {{"PATH", tools.native("bin").string() + ":/usr/bin:/bin"},
                                {"XDG_CONFIG_HOME", tools.native("config").string()}}};
        options.env.insert(options.env.end(), more.begin(), more.end());
        return options;
    }
    // Empty while the script has not run in this test, which is how the tests show that no mail
    // program was called.
    std::string recorded() const {
        return std::filesystem::exists(tools.native("record")) ? tools.read("record") : std::string();
    }
    std::string package(const std::string& relative) const {
        return std::filesystem::absolute(t.native(relative)).lexically_normal().string();
    }
    TempFolder t;
    TempFolder tools;
};

TEST_F(SendCommand, HandsTheClientsLetterToTheMailProgram) {
    const CliRun run = run_in(t, {"send", "--client", "anna"}, with_mail());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.message(), words({.id = MessageId::MailOpened, .entry = "anna@mail.example"}));
    // One argument to a line, in the order the mail program gets them: the options first, the
    // absolute path of the key after --attach, and the address last.
    EXPECT_EQ(recorded(), "--utf8\n--subject\nВаш ключ 2 уровня\n--body\nЗдравствуйте, anna!\n\nВо вложении ваш "
                          "ключ 2 уровня, файл key2_1.lvk. Добавьте его в программу: «Сервис», затем «Добавить файл "
                          "уровня…».\n\nС уважением,\nmmember\n--attach\n" +
                              package("clients/key2_1.lvk") + "\nanna@mail.example\n");
}

// This client has no first address, so the second one must be used.
TEST_F(SendCommand, PrintsTheMailtoAddressAndTheKeysPathForAScript) {
    const CliRun run = run_in(t, {"send", "--client", "boris", "--print"}, with_mail({{"LADDERWISE_LANG", "en"}}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(recorded(), "");
    t.write("printed.txt", run.out);
    // Python's own URL parser undoes the escaping, so the check does not lean on the program's
    // code. Unpacking into address and key raises an error unless the output has exactly two
    // lines, and the status check below then fails.
    const auto python = exchange_testing::run_python(t, R"(import sys, urllib.parse
address, key = open(sys.argv[1], encoding='utf-8').read().splitlines()
parts = urllib.parse.urlsplit(address)
query = urllib.parse.parse_qs(parts.query)
print(parts.scheme, parts.path, query['subject'][0], key, sep='|')
)",
                                                     "printed.txt");
    ASSERT_EQ(python.status, 0) << python.output;
    EXPECT_EQ(python.output, "mailto|boris@list.example|Your level 2 key|" + package("clients/key2_2.lvk") + "\n");
}

TEST_F(SendCommand, RefusalsEndWithOneAndThePathToSendByHand) {
    const CliRun nobody = run_in(t, {"send", "--client", "olga"}, with_mail());
    EXPECT_EQ(nobody.status, 1);
    EXPECT_EQ(nobody.message(), words({.id = MessageId::ClientNotFound, .entry = "olga"}));
    EXPECT_EQ(nobody.out, "");

    // The client is known and has a key, so its path is still printed; with no address there is no
    // mailto line, even under --print.
    const CliRun no_address = run_in(t, {"send", "--client", "vera", "--print"}, with_mail());
    EXPECT_EQ(no_address.status, 1);
    EXPECT_EQ(no_address.message(),
              words({.id = MessageId::ClientNoEmail, .path = "clients\\key2_3.lvk", .entry = "vera"}));
    EXPECT_EQ(no_address.out, package("clients/key2_3.lvk") + "\n");

    // Replaces the whole PATH, system folders included, with a folder nobody creates, so an
    // installed xdg-email cannot be found either.
    Options no_mail = with_mail();
    no_mail.env[0].second = tools.native("empty").string();
    const CliRun not_taken = run_in(t, {"send", "--client", "anna"}, no_mail);
    EXPECT_EQ(not_taken.status, 1);
    EXPECT_TRUE(not_taken.message().find("xdg-email") != std::string::npos) << not_taken.message();
    EXPECT_EQ(not_taken.out, package("clients/key2_1.lvk") + "\n");

    // The runs above never reached the script, so a record found after this one proves that it was
    // called before it failed.
    const CliRun failed = run_in(t, {"send", "--client", "anna"}, with_mail({{"STAND_IN_STATUS", "3"}}));
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.message(), words({.id = MessageId::MailProgramFailed, .number = 3, .entry = "xdg-email"}));
    EXPECT_EQ(recorded().substr(0, 7), "--utf8\n"); // it was asked, and said no

    // Comes after the other runs for anna, which need her key file in place.
    std::filesystem::remove(t.native("clients/key2_1.lvk"));
    const CliRun missing = run_in(t, {"send", "--client", "anna"}, with_mail());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.message(), words({.id = MessageId::PackageMissing, .path = "clients\\key2_1.lvk"}));
    EXPECT_EQ(missing.out, "");

    // Leaving out --client is a wrong call and not a refusal, hence 2 and not 1.
    EXPECT_EQ(run_in(t, {"send"}, with_mail()).status, 2);
}

// The template the windows keep (Qt's INI format, as QSettings writes it) is the command line's too.
TEST_F(SendCommand, TakesTheTemplateKeptInTheUsersSettings) {
    // The same client_subject stands under [General] with another value, so a reader that ignores
    // groups would fail. The body tries the quoted form: \n and \" are escapes, while the comma,
    // the semicolon and the equals sign inside the quotes are plain text. The subject is raw UTF-8
    // without quotes.
    tools.write("config/Ladderwise/Ladderwise.conf",
                "[General]\nclient_subject=not this group\n\n[language]\nchosen=en\n\n[mail]\n"
                "client_body=\"Dear {name},\\n\\nyour key {key}; \\\"quoted\\\", = and ;\\n{my_name}\"\n"
                "client_subject=\xd0\x9a\xd0\xbb\xd1\x8e\xd1\x87 {level}\n");
    ASSERT_EQ(run_in(t, {"send", "--client", "anna"}, with_mail()).status, 0);
    EXPECT_EQ(recorded().substr(0, recorded().find("--attach")),
              "--utf8\n--subject\nКлюч 2\n--body\nDear anna,\n\nyour key key2_1.lvk; \"quoted\", = and ;\nmmember\n");
}

TEST(IniString, ReadsQtsFormOfAString) {
    // Spaces around a bare value are dropped and those inside quotes kept; of two equal keys the
    // last one wins. A hex escape runs on over its digits, so \x20ac is the one character U+20AC,
    // three bytes in UTF-8. A list, an @Variant, and a key missing from the group give no value,
    // which differs from an empty string.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"[mail]\nkey=plain text\n", "plain text"},
        {"[mail]\nkey = spaced  \n", "spaced"},
        {"[mail]\nkey=\" leading and trailing \"\n", " leading and trailing "},
        {"[mail]\nkey=\"a, b; c = d\"\n", "a, b; c = d"},
        {"[mail]\nkey=\"line\\nnext\\ttab\\\\slash\\\"quote\"\n", "line\nnext\ttab\\slash\"quote"},
        {"[mail]\nkey=\\x1\\x20ac\n", std::string("\x01") + "\xe2\x82\xac"},
        {"[mail]\nkey=@@at\n", "@at"},
        {"[mail]\nkey=@Variant(\\0\\0)\n", std::nullopt},
        {"[mail]\nkey=a, b\n", std::nullopt}, // a list
        {"[mail]\nother=x\n", std::nullopt},
        {"[other]\nkey=x\n", std::nullopt},
        {"key=x\n", std::nullopt},
        {"[mail]\r\nkey=crlf\r\n", "crlf"},
        {"; a comment\n[mail]\nkey=first\nkey=last\n", "last"},
        {"", std::nullopt},
    };
    for (const auto& [ini, value] : cases) {
        EXPECT_EQ(cli::ini_string(ini, "mail", "key"), value) << ini;
    }
}

} // namespace
