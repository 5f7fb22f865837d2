// The letters both faces hand to the mail program: the templates filled, the addresses and the attachment of a
// client's letter and of an order's, the refusals that lead to the offer of the file, and the mailto: address as
// another program reads it.
#include "catalogue/catalogue.h"
#include "mail/client_letter.h"
#include "mail/letter.h"
#include "mail/order_letter.h"

#include "records/client_base.h"
#include "records/cp1251.h"
#include "records/level_file.h"
#include "tests/exchange/python_check.h"
#include "tests/support/temp_folder.h"
#include "workflow/import.h"
#include "workflow/ordering.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <gtest/gtest.h>

using namespace testing_support;
using catalogue::Language;
using messages::MessageId;
using messages::Outcome;

namespace {

const std::map<std::string, std::string> kValues = {
    {"{name}", "anna"}, {"{level}", "2"}, {"{key}", "key2_5.lvk"}, {"{my_name}", "{name}"}};

// Only a whole known placeholder is replaced. In "{{name}}" the inner "{name}" becomes "anna" and
// the outer braces stay, which gives "{anna}"; a brace that is never closed and an unknown word in
// braces come out unchanged.
TEST(LetterTemplate, FillsEveryKnownPlaceholderOnceAndLeavesOtherBraces) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"no braces", "no braces"},
        {"{name}", "anna"},
        {"Dear {name}, level {level}: {key}", "Dear anna, level 2: key2_5.lvk"},
        {"{name}{name}", "annaanna"},
        // A value's own text is never searched again: the member's name "{name}" stays as it is.
        {"from {my_name}", "from {name}"},
        {"{unknown} and {name}", "{unknown} and anna"},
        {"{{name}}", "{anna}"},
        {"an open { brace", "an open { brace"},
        {"{name", "{name"},
        {"Здравствуйте, {name}!", "Здравствуйте, anna!"},
    };
    for (const auto& [text, filled] : cases) {
        EXPECT_EQ(catalogue::fill(text, kValues), filled) << text;
    }
}

TEST(LetterTemplate, DefaultsComeFromTheCatalogueOfEachLanguage) {
    for (const auto language : {Language::Russian, Language::English}) {
        const auto words = mail::default_template(mail::LetterKind::Client, language);
        EXPECT_EQ(words.subject, catalogue::text({.id = MessageId::MailClientSubject}, language));
        EXPECT_NE(words.body.find("{key}"), std::string::npos);
        EXPECT_NE(mail::default_template(mail::LetterKind::Order, language).body.find("{level}"), std::string::npos);
    }
    // The loop compares each template with the catalogue in the same language, so it would not
    // notice if both languages gave the same words.
    EXPECT_NE(mail::default_template(mail::LetterKind::Client, Language::Russian),
              mail::default_template(mail::LetterKind::Client, Language::English));
}

// Python's own URL parser reads the address back: the recipients, the subject and the body with CR LF line ends.
TEST(Mailto, ReadsBackInPythonsUrlParser) {
    TempFolder t;
    // Each text holds characters that mean something in an address: a raw & or # would end the
    // subject or the body early, and a raw % would start an escape. The body mixes LF and CR LF,
    // and both must arrive as one CR LF, with no CR doubled.
    const mail::Letter letter{{"anna+keys@mail.example", "a.k@list.example"},
                              "Ваш ключ 2 уровня & more?",
                              "Здравствуйте, anna!\n\nLine two = 100% #1\r\nend",
                              {}};
    const std::string address = mail::mailto_address(letter);
    EXPECT_TRUE(address.starts_with("mailto:anna+keys@mail.example,a.k@list.example?subject="));
    EXPECT_EQ(address.find(' '), std::string::npos);
    t.write("address.txt", address);
    // The script opens the file as ASCII, so a Cyrillic letter left unescaped stops it, and
    // strict_parsing turns a malformed query into an error. Either way the status is not 0 and the
    // output tells why.
    const auto run = exchange_testing::run_python(t, R"(import sys, urllib.parse
text = open(sys.argv[1], encoding='ascii').read()
parts = urllib.parse.urlsplit(text)
assert parts.scheme == 'mailto', parts.scheme
query = urllib.parse.parse_qs(parts.query, strict_parsing=True)
print(urllib.parse.unquote(parts.path))
print(repr(query['subject'][0]))
print(repr(query['body'][0]))
)",
                                                  "address.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    // The script prints the repr of each value, which writes CR and LF as backslash escapes. The
    // backslashes are therefore doubled here.
    EXPECT_EQ(run.output, "anna+keys@mail.example,a.k@list.example\n'Ваш ключ 2 уровня & more?'\n"
                          "'Здравствуйте, anna!\\r\\n\\r\\nLine two = 100% #1\\r\\nend'\n");
}

// An empty subject or body leaves no empty field behind. Whichever field comes first follows the
// "?", and with neither there is no "?" at all.
TEST(Mailto, LeavesOutWhatTheLetterHasNot) {
    EXPECT_EQ(mail::mailto_address({{"a@b.example"}, "", "", {}}), "mailto:a@b.example");
    EXPECT_EQ(mail::mailto_address({{"a@b.example"}, "", "x", {}}), "mailto:a@b.example?body=x");
}

class ClientLetter : public ::testing::Test {
protected:
    // The level file has to be in place before the startup scan, which sets up the session for
    // level 2. The later calls of register_client work from that session, which is why the
    // packages are named key2_1.lvk and so on.
    void SetUp() override {
        t.write("keys/key2.lvk", level_file_bytes(sample_chain("m")));
        workflow::create_folders(t.folder());
        workflow::startup_scan(t.folder(), session);
    }
    // Registers the client as "Создать ключ" does; the package's path.
    std::string add(const records::CardTexts& typed) {
        const Outcome done = workflow::register_client(t.folder(), session, typed);
        EXPECT_TRUE(done.succeeded());
        return done.message->path;
    }
    // Reads the base from disk on each call, so a record written just before is found. An unknown
    // name fails the test but gives empty details, so the caller can go on without touching an
    // empty optional.
    tools::ClientDetails client(const std::string& name) {
        const auto found = mail::find_client(tools::read_client_index(t.folder()).value.index, name);
        EXPECT_TRUE(found.has_value()) << name;
        return found.value_or(tools::ClientDetails{});
    }
    // The short templates use each placeholder once, so the expected subject and body can be read
    // off directly. "member" is the value for {my_name}.
    messages::Result<mail::ClientLetter> letter(const std::string& name) {
        return mail::client_letter(t.folder(), client(name), {"Key {key} for {name}", "Level {level}, {my_name}"},
                                   "member");
    }
    TempFolder t;
    workflow::Session session;
};

TEST_F(ClientLetter, GoesToTheFirstAddressWithThePackageAttachedByItsFullPath) {
    const std::string package = add(texts({"anna", "anna@mail.example", "anna2@mail.example"}));
    const auto made = letter("anna");
    ASSERT_EQ(made.failure, Outcome::nothing());
    EXPECT_EQ(made.value.package, package);
    EXPECT_EQ(made.value.letter.to, std::vector<std::string>{"anna@mail.example"});
    // {key} is filled with the file name alone, while the package field keeps the path inside the
    // folder.
    EXPECT_EQ(made.value.letter.subject, "Key key2_1.lvk for anna");
    EXPECT_EQ(made.value.letter.body, "Level 2, member");
    const auto attached = made.value.letter.attachment;
    EXPECT_TRUE(attached.is_absolute());
    // equivalent asks whether both paths lead to the same file, so a different spelling of the
    // same path does not matter.
    EXPECT_TRUE(std::filesystem::equivalent(attached, t.native(package)));
}

TEST_F(ClientLetter, TakesTheSecondAddressWhenTheFirstIsEmpty) {
    add(texts({"boris", "", "boris@list.example"}));
    EXPECT_EQ(letter("boris").value.letter.to, std::vector<std::string>{"boris@list.example"});
}

TEST_F(ClientLetter, AClientWithoutAddressGetsNoLetterButThePackagesPath) {
    const std::string package = add(texts({"vera"}));
    const auto made = letter("vera");
    // The refusal still carries the attachment's path, so the file can be offered without a
    // letter. The templates are not filled: recipients and subject stay empty.
    EXPECT_EQ(made.failure, Outcome::refused({.id = MessageId::ClientNoEmail, .path = package, .entry = "vera"}));
    EXPECT_TRUE(made.value.letter.to.empty());
    EXPECT_TRUE(made.value.letter.subject.empty());
    EXPECT_TRUE(std::filesystem::equivalent(made.value.letter.attachment, t.native(package)));
}

TEST_F(ClientLetter, AMissingPackageIsRefusedByName) {
    const std::string package = add(texts({"gleb", "gleb@mail.example"}));
    // Only the package goes; the base record stays, so the client is still found and the refusal
    // comes from the file check. Unlike the client without an address, this one gets no attachment
    // path, as there is no file to offer.
    std::filesystem::remove(t.native(package));
    const auto made = letter("gleb");
    EXPECT_EQ(made.failure, Outcome::refused({.id = MessageId::PackageMissing, .path = package}));
    EXPECT_TRUE(made.value.letter.attachment.empty());
}

// From package 1000 on the base keeps the path cut to 20 characters; the letter attaches the whole one.
TEST_F(ClientLetter, ThePackageOfACutStoredPathIsTheWholeOne) {
    records::ClientRecord record;
    record.level = 2;
    // "clients\key2_999.lvk" has exactly 20 characters and fits. "clients\key2_1000.lvk" has 21,
    // so the stored path loses its last letter and ends in ".lv".
    record.store_package_path(records::package_path(2, 1000));
    // The record's number differs from the package's 1000 on purpose: the whole name cannot be had
    // from the number.
    record.number = 1;
    record.card = card("far", "far@mail.example");
    std::string bytes(records::kClientRecord, '\0');
    record.to_bytes(bytes.data());
    t.write("base.lvk", bytes);
    // The file must exist under its whole name, or the letter would be refused as in the test
    // above.
    t.write("clients/key2_1000.lvk", std::string(1064, '\0'));
    const auto found = client("far");
    EXPECT_EQ(std::string(found.package_path.view()), "clients\\key2_1000.lv");
    EXPECT_EQ(mail::package_of_record(found), "clients\\key2_1000.lvk");
    EXPECT_EQ(letter("far").value.package, "clients\\key2_1000.lvk");
}

// Names are compared whole and with their case: neither the beginning "olg" nor "Olga" finds the
// client "olga".
TEST_F(ClientLetter, TheLastClientOfANameIsFoundAndAnUnknownNameIsNot) {
    add(texts({"olga", "olga@one.example"}));
    const auto index = tools::read_client_index(t.folder()).value.index;
    EXPECT_FALSE(mail::find_client(index, "olg").has_value());
    EXPECT_FALSE(mail::find_client(index, "Olga").has_value());
    EXPECT_TRUE(mail::find_client(index, "olga").has_value());
}

class OrderLetter : public ::testing::Test {
protected:
    void SetUp() override {
        workflow::create_folders(t.folder());
        for (int m = 1; m <= 3; ++m) {
            t.write("clients/key1_" + std::to_string(m) + ".lvk", std::string(1064, '\0'));
        }
    }
    // Puts the given card at index 2 of the chain, the contact that ordering level 2 writes to
    // level2.txt. The tests thereby choose the name and addresses in the order file. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void order(const records::ContactCard& upline) {
        auto chain = sample_chain("m");
        chain[2] = upline;
        t.write("keys/key1.lvk", level_file_bytes(chain));
        ASSERT_TRUE(workflow::order_next_level(t.folder(), 1, 46378).succeeded());
    }
    TempFolder t;
};

TEST_F(OrderLetter, GoesToBothAddressesOfTheOrderFileOnce) {
    order(card("uma", "uma@mail.example", "uma.k@list.example"));
    const auto made = mail::order_letter(t.folder(), 2, {"Order of {level}", "{name}, {my_name}"}, "member");
    ASSERT_EQ(made.failure, Outcome::nothing());
    // An order goes to both addresses, where a client's letter goes to the first one that is
    // filled. It has no attachment.
    EXPECT_EQ(made.value.to, (std::vector<std::string>{"uma@mail.example", "uma.k@list.example"}));
    EXPECT_EQ(made.value.subject, "Order of 2");
    EXPECT_EQ(made.value.body, "uma, member");
    EXPECT_TRUE(made.value.attachment.empty());
}

TEST_F(OrderLetter, AnOrderFileWithoutAddressOrNoneAtAllIsRefused) {
    // No order has been made yet, so level2.txt does not exist. After the order below it does, but
    // with a contact that has no address, and the same call is refused for another reason.
    EXPECT_EQ(mail::order_letter(t.folder(), 2, {}, "").failure,
              Outcome::refused({.id = MessageId::OrderFileMissing, .path = "level2.txt"}));
    order(card("otto"));
    EXPECT_EQ(mail::order_letter(t.folder(), 2, {}, "").failure,
              Outcome::refused({.id = MessageId::OrderNoEmail, .path = "level2.txt"}));
}

TEST(OrderContacts, ReadsTheLinesByTheirLabelsWhateverElseTheFileHolds) {
    // The order file is read as Windows-1251 bytes, so the labels must be encoded before they can
    // match. The result is copied into a string that outlives the temporary it is viewed through.
    const auto cp = [](const std::string& utf8) { return std::string(records::cp1251::stored_text(utf8).view()); };
    // An address given on both E-mail lines is listed once, an empty E-mail 1 is skipped, and
    // spaces around a value are dropped.
    const std::pair<std::string, mail::OrderContacts> cases[] = {
        {"", {}},
        {"garbage\0\xff\r\n", {}},
        {cp("Имя/логин:  ida\r\nE-mail 1:  ida@x.example\r\nE-mail 2: ida@x.example\r\n"), {"ida", {"ida@x.example"}}},
        // Lines in another order, LF line ends, spaces around the values.
        {cp("E-mail 2:   b@x.example  \nИмя/логин:   bob \nE-mail 1:  \n"), {"bob", {"b@x.example"}}},
        // A label further on in a line is no label.
        {cp("Дополнительно: E-mail 1:  not@x.example\r\n"), {}},
    };
    for (const auto& [bytes, contacts] : cases) {
        const auto read = mail::order_contacts(bytes);
        EXPECT_EQ(read.name, contacts.name) << bytes;
        EXPECT_EQ(read.to, contacts.to) << bytes;
    }
}

} // namespace
