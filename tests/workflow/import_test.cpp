// Registering many contacts: the texts as typed, the plan's refusals and packages, and the execution, which
// leaves the folder exactly as the same registrations made one by one would, also when it is cut short.
#include "records/client_base.h"
#include "records/cp1251.h"
#include "records/intent.h"
#include "records/level_file.h"
#include "samples/sample_files.h"
#include "tests/support/printable.h"
#include "tests/support/temp_folder.h"
#include "workflow/import.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace records;
using namespace testing_support;
using namespace workflow;
using messages::Message;
using messages::MessageId;
using messages::Outcome;

namespace {

using Utf8 = std::array<std::string, 6>;

// --- The texts as typed -----------------------------------------------------------------------------------------

struct TypedCase {
    // Printed through PrintTo as the case's name; it takes no part in the check itself.
    const char* what;
    Field field;
    std::string utf8;
    // The expected bytes after trimming, line break conversion, recoding and cutting. Widths are
    // measured on these bytes, so "Иван" counts as four here although its UTF-8 takes eight.
    std::string stored; // windows-1251
    // Set when the trimmed text did not fit the field and its end was dropped. Spaces removed by
    // trimming do not count, which is why twelve letters between two spaces still fit WMID.
    bool longer;
    // Set when a kept character is one the field does not accept. The text is still stored as
    // converted, so a case can expect both stored bytes and a complaint.
    bool outside_rule;
};

// gtest finds this overload by argument-dependent lookup and prints the case by name in its
// reports instead of dumping the struct's bytes.
void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.what;
}

class TypedTexts : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedTexts, AreTakenAsTheBoxesWouldHoldThem) {
    const auto& c = GetParam();
    // The contact has a name unless the case itself is about the name, whose slot the next line
    // overwrites. Field's numeric values serve as indexes into the six texts, so their order must
    // stay name, two addresses, ICQ, WMID, Other.
    Utf8 utf8{"name", "", "", "", "", ""};
    utf8[static_cast<std::size_t>(c.field)] = c.utf8;
    const TypedContact typed = typed_contact(utf8);
    const auto i = static_cast<std::size_t>(c.field);
    EXPECT_EQ(typed.texts[i], StoredText(c.stored));
    EXPECT_EQ(typed.longer[i], c.longer);
    EXPECT_EQ(typed.outside_rule.has_value(), c.outside_rule);
    // outside_rule is optional, so the field is compared just when there is one. The preceding
    // line already fails a case in which its presence is wrong.
    if (typed.outside_rule) {
        EXPECT_EQ(typed.outside_rule->field, c.field);
    }
    // A bound that holds for each case whatever its expected text. Conversion can lengthen the
    // input, since LF becomes two bytes, so the cut has to come after it.
    EXPECT_LE(typed.texts[i].size(), field_width(c.field));
}

// Exactly the width of Other. A letter appended to it is the fifty-first and is cut off, so it
// must not be reported as outside the rule.
const std::string k50(50, 'o');

// Two cases show how the width of 50 treats a line break. After 48 letters the CR LF fills bytes
// 49 and 50, and the following x is dropped. After 49 letters one byte is left, too little for the
// pair, so the break goes whole and 49 bytes remain. The emoji case keeps a replacement "?" from
// passing as a typed one: the stored text is "1?", yet the character is still reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTexts,
    ::testing::Values(
        TypedCase{"spaces trimmed", Field::Name, "  Bob  ", "Bob", false, false},
        TypedCase{"only spaces", Field::Name, "   ", "", false, false},
        TypedCase{"twenty characters fit", Field::Name, std::string(20, 'n'), std::string(20, 'n'), false, false},
        TypedCase{"twenty-one are cut", Field::Name, std::string(21, 'n'), std::string(20, 'n'), true, false},
        TypedCase{"width after trimming", Field::WMID, " wwwwwwwwwwww ", std::string(12, 'w'), false, false},
        TypedCase{"LF becomes CR LF", Field::Other, "a\nb", "a\r\nb", false, false},
        TypedCase{"a lone CR too", Field::Other, "a\rb", "a\r\nb", false, false},
        TypedCase{"CR LF stays", Field::Other, "a\r\nb", "a\r\nb", false, false},
        TypedCase{"a line break counts two", Field::Other, std::string(48, 'o') + "\nx", std::string(48, 'o') + "\r\n",
                  true, false},
        TypedCase{"a line break is never split", Field::Other, std::string(49, 'o') + "\nx", std::string(49, 'o'), true,
                  false},
        TypedCase{"a tab in Other", Field::Other, "a\tb", "a\tb", false, false},
        TypedCase{"a tab in a name", Field::Name, "a\tb", "a\tb", false, true},
        TypedCase{"a line break in an address", Field::Email1, "a\nb", "a\r\nb", false, true},
        TypedCase{"Cyrillic", Field::Name, "Иван", "\xC8\xE2\xE0\xED", false, true},
        TypedCase{"a character windows-1251 lacks is not a passing ?", Field::ICQ, "1\xF0\x9F\x98\x80", "1?", false,
                  true},
        TypedCase{"malformed UTF-8", Field::Name, "a\xFF", "a?", false, true},
        TypedCase{"judged on what is kept of a cut Other", Field::Other, k50 + "Ж", k50, true, false},
        TypedCase{"DEL", Field::WMID, "a\x7F", "a\x7F", false, true}));

// The name, WMID and Other of this contact each hold something outside the plain rule, but one
// finding is returned. Reordering the search would change which message the member sees first.
TEST(TypedTexts, NameTheFirstCharacterOutsideTheRuleInTheButtonsOrder) {
    const TypedContact typed = typed_contact({"Иван", "ok@x.org", "", "", "a\tb", "Ж"});
    ASSERT_TRUE(typed.outside_rule);
    EXPECT_EQ(typed.outside_rule->field, Field::WMID) << "the addresses and numbers before the name";
    EXPECT_EQ(typed.outside_rule->character, U'\t');
    // A control character has no visible form, so the message carries its code point, while a
    // printable letter is shown as itself.
    EXPECT_EQ(bad_character(Field::WMID, U'\t'), (Message{.id = MessageId::WmidBadCharacter, .entry = "U+0009"}));
    EXPECT_EQ(bad_character(Field::Name, U'И'), (Message{.id = MessageId::NameBadCharacter, .entry = "И"}));
}

// The number in the message is the field's width, not the length of the text that was refused.
TEST(TooLong, NamesTheFieldAndItsWidth) {
    EXPECT_EQ(too_long(Field::Name), (Message{.id = MessageId::NameTooLong, .number = 20}));
    EXPECT_EQ(too_long(Field::Email2), (Message{.id = MessageId::Email2TooLong, .number = 30}));
    EXPECT_EQ(too_long(Field::WMID), (Message{.id = MessageId::WmidTooLong, .number = 12}));
    EXPECT_EQ(too_long(Field::Other), (Message{.id = MessageId::OtherTooLong, .number = 50}));
}

// --- The plan ---------------------------------------------------------------------------------------------------

class Importing : public ::testing::Test {
protected:
    // Both held levels start with the same chain, so a refresh of the own card has no difference
    // to spread unless a test first changes one of the key files. Work is done at level 2, which
    // makes the expected packages key2_N.
    void SetUp() override {
        t.write("keys/key1.lvk", level_file_bytes(sample_chain("a")));
        t.write("keys/key2.lvk", level_file_bytes(sample_chain("a")));
        create_folders(t.folder());
        session.working_level = 2;
        session.own_card = sample_chain("a")[0];
    }
    // Appends a record directly, without making its package, and gives package number 1 each time.
    // It serves for occupying a name, not for laying out a consistent folder. The free slot is
    // dereferenced unchecked, so the base must have room.
    void add_to_base(const std::string& name, int level = 1) const {
        ClientRecord record;
        record.level = static_cast<std::int16_t>(level);
        record.store_package_path(package_path(level, 1));
        record.card = card(name);
        auto base = ClientBase::open(t.folder());
        base.append(*base.free_slot(), record);
    }
    // Fills the name, the first address and Other, and leaves the three texts between them empty.
    // The line stays 0 unless a test needs a message that refers to it.
    static ImportContact contact(const std::string& name, const std::string& email = "", const std::string& other = "",
                                 std::int64_t line = 0) {
        return {{name, email, "", "", "", other}, line};
    }

    // gtest builds a new fixture object for each test, so no folder or session state passes from
    // one test to the next.
    TempFolder t;
    Session session;
};

// The contacts are judged in order against the base, the files in clients and the contacts
// accepted before them. A refused contact takes neither a name nor a package number, so moving an
// entry in the list can change the results of later ones.
TEST_F(Importing, PlansEachContactAsTheButtonWouldTreatIt) {
    add_to_base("taken");
    // Packages 1 and 3 exist before planning. The three accepted contacts therefore get 2, 4 and
    // 5: the gap is filled first, then 3 is passed over, and the numbers given earlier in the same
    // plan count as taken.
    t.write("clients/key2_1.lvk", std::string(1064, '\0'));
    t.write("clients/key2_3.lvk", std::string(1064, '\0'));
    const std::vector<ImportContact> contacts = {
        contact("first", "", "", 2),
        contact(""),
        contact("   "),
        contact(std::string(21, 'n')),
        contact("mail", std::string(31, 'm')),
        contact("Иван"),
        contact("taken"),
        contact(" taken "),
        contact("first", "", "", 10),
        contact("bad", "адрес"),
        contact("bad"),
        contact("long", "", std::string(60, 'o')),
    };
    // Notes are separate from the refusal. A name that is too long has both a refusal and an offer
    // to cut it, while a long Other is cut, noted and registered all the same.
    struct Expected {
        bool registers;
        std::string package;
        std::optional<Message> refusal;
        std::vector<Message> notes = {};
    };
    const Message kInBase{.id = MessageId::NameInBase, .entry = "taken"};
    const Message kCut{.id = MessageId::OtherCut, .number = 50};
    const std::vector<Expected> expected = {
        {true, "clients\\key2_2.lvk", std::nullopt},
        {false, "", Message{.id = MessageId::EnterName}},
        {false, "", Message{.id = MessageId::EnterName}},
        {false,
         "",
         Message{.id = MessageId::NameTooLong, .number = 20},
         {{.id = MessageId::NameCutOffer, .number = 20, .entry = std::string(20, 'n')}}},
        {false, "", Message{.id = MessageId::Email1TooLong, .number = 30}},
        {false, "", Message{.id = MessageId::NameBadCharacter, .entry = "И"}},
        {false, "", kInBase},
        {false, "", kInBase},
        // registered earlier from the same file, on line 2
        {false, "", Message{.id = MessageId::NameEarlierInFile, .number = 2, .entry = "first"}},
        {false, "", Message{.id = MessageId::Email1BadCharacter, .entry = "а"}},
        {true, "clients\\key2_4.lvk", std::nullopt}, // the earlier "bad" was refused, so this one is new
        {true, "clients\\key2_5.lvk", std::nullopt, {kCut}},
    };
    const auto before = t.snapshot();
    const ImportPlan plan = plan_import(t.folder(), 2, contacts);
    EXPECT_EQ(t.snapshot(), before) << "planning writes nothing";
    ASSERT_EQ(plan.failure.kind, Outcome::Kind::Nothing);
    ASSERT_EQ(plan.contacts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Numbers run from 1 over the whole list, refused contacts included, and are independent
        // of the line in the file.
        EXPECT_EQ(plan.contacts[i].number, static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(plan.contacts[i].registers, expected[i].registers);
        EXPECT_EQ(plan.contacts[i].package, expected[i].package);
        EXPECT_EQ(plan.contacts[i].refusal, expected[i].refusal);
        EXPECT_EQ(plan.contacts[i].notes, expected[i].notes);
    }
    EXPECT_EQ(plan.contacts[0].line, 2);
    // Indexes 0, 10 and 11 of the list above.
    EXPECT_EQ(plan.registering(), 3);
    EXPECT_EQ(plan.contacts[11].typed[5], StoredText(std::string(50, 'o')));
}

// What the card has no room for is named on its line, a contact without a name is offered its address's name
// and a long name the cut, and either is applied only when accepted.
TEST_F(Importing, NamesWhatIsLeftOutAndAppliesOnlyTheOffersAccepted) {
    ImportContact extra = contact("extra", "one@example.org");
    extra.left_out = {{Field::Email1, "three@example.org"},
                      {Field::ICQ, "42"},
                      {Field::WMID, "Z9"},
                      {Field::Other, "a second note that is long enough to be shortened when named"}};
    // The same list is planned three times below with different offers accepted. Planning leaves
    // the folder unchanged, so any difference between the results comes from the accepted offers
    // alone.
    const std::vector<ImportContact> contacts = {extra, contact("", "ravi.menon@example.org"),
                                                 contact("A name far longer than twenty", "x@example.org"),
                                                 contact("", "averylonglocalpartname@x.org")};
    const ImportPlan offered = plan_import(t.folder(), 2, contacts);
    ASSERT_EQ(offered.contacts.size(), 4u);
    EXPECT_TRUE(offered.contacts[0].registers);
    // A long text is shortened just for the message: the note is named by its first 39 characters
    // and an ellipsis. Nothing left out stops the contact from registering.
    EXPECT_EQ(
        offered.contacts[0].notes,
        (std::vector<Message>{{.id = MessageId::EmailLeftOut, .entry = "three@example.org"},
                              {.id = MessageId::IcqLeftOut, .entry = "42"},
                              {.id = MessageId::WmidLeftOut, .entry = "Z9"},
                              {.id = MessageId::OtherLeftOut, .entry = "a second note that is long enough to be…"}}));
    // An offer does not lift the refusal. The contact stays unregistered until a plan is made with
    // that offer accepted.
    EXPECT_EQ(offered.contacts[1].refusal, (Message{.id = MessageId::EnterName}));
    EXPECT_EQ(offered.contacts[1].notes,
              (std::vector<Message>{{.id = MessageId::NameFromEmailOffer, .entry = "ravi.menon"}}));
    EXPECT_EQ(offered.contacts[2].refusal, (Message{.id = MessageId::NameTooLong, .number = 20}));
    EXPECT_EQ(offered.contacts[2].notes,
              (std::vector<Message>{{.id = MessageId::NameCutOffer, .number = 20, .entry = "A name far longer th"}}));
    // The two nameless contacts, indexes 1 and 3. The name the last one would take has 22
    // characters, but a cut is not offered for it yet, so the count of cuts on the next line is 1.
    EXPECT_EQ(offered.offered(MessageId::NameFromEmailOffer), 2);
    EXPECT_EQ(offered.offered(MessageId::NameCutOffer), 1);

    const ImportPlan from_email = plan_import(t.folder(), 2, contacts, {.name_from_email = true});
    EXPECT_TRUE(from_email.contacts[1].registers);
    EXPECT_EQ(from_email.contacts[1].typed[0], StoredText("ravi.menon"));
    // Once applied, the offer is replaced by a note of what was done, so a count of open offers no
    // longer includes this contact.
    EXPECT_EQ(from_email.contacts[1].notes,
              (std::vector<Message>{{.id = MessageId::NameFromEmail, .entry = "ravi.menon"}}));
    EXPECT_FALSE(from_email.contacts[2].registers);
    EXPECT_FALSE(from_email.contacts[3].registers) << "the name it gives is too long, and no cut was accepted";
    EXPECT_EQ(from_email.contacts[3].refusal, (Message{.id = MessageId::NameTooLong, .number = 20}));

    // The two offers work in sequence: the name is first taken from the address, then cut. For the
    // last contact "averylonglocalpartname" becomes the 20 characters "averylonglocalpartna".
    // Cutting first would find an empty name and leave the later one too long.
    const ImportPlan both = plan_import(t.folder(), 2, contacts, {.name_from_email = true, .cut_long_names = true});
    EXPECT_EQ(both.registering(), 4);
    EXPECT_EQ(both.contacts[2].typed[0], StoredText("A name far longer th"));
    EXPECT_EQ(both.contacts[2].notes,
              (std::vector<Message>{{.id = MessageId::NameCut, .number = 20, .entry = "A name far longer th"}}));
    EXPECT_EQ(both.contacts[3].typed[0], StoredText("averylonglocalpartna"));
}

// An existing package file is passed over for the next number, but a folder under that name is a
// refusal. The first contact takes no number when refused, so the second meets the same entry and
// gets the same message.
TEST_F(Importing, RefusesWhereTheNextPackagesNameIsInTheWay) {
    std::filesystem::create_directory(t.native("clients/key2_1.lvk"));
    const ImportPlan plan = plan_import(t.folder(), 2, {contact("a"), contact("b")});
    for (const auto& c : plan.contacts) {
        EXPECT_EQ(c.refusal, (Message{.id = MessageId::EntryInTheWay, .path = "clients\\key2_1.lvk"}));
    }
}

// The level file is judged once for the plan, so the refusal stands in plan.failure and not on a
// contact.
TEST_F(Importing, RefusesALevelFileWithoutTheMembersCard) {
    t.write("keys/key2.lvk", std::string(3 * 152, '\0'));
    const ImportPlan plan = plan_import(t.folder(), 2, {contact("a")});
    EXPECT_EQ(plan.failure, Outcome::refused({.id = MessageId::LevelFileDamaged, .path = "keys\\key2.lvk"}));
}

// Uses its own folder because SetUp has already called create_folders on the fixture's. The second
// contact gets key1_2 though no package exists on disk, which shows that the plan keeps its own
// account of the names it hands out.
TEST_F(Importing, APlanMakesNothingInAnUntouchedFolder) {
    TempFolder bare;
    bare.write("keys/key1.lvk", level_file_bytes(sample_chain("a")));
    const auto before = bare.snapshot();
    const ImportPlan plan = plan_import(bare.folder(), 1, {contact("a"), contact("b")});
    EXPECT_EQ(bare.snapshot(), before) << "neither base.lvk nor clients is made";
    ASSERT_EQ(plan.registering(), 2);
    EXPECT_EQ(plan.contacts[1].package, "clients\\key1_2.lvk");
}

TEST_F(Importing, RefusesALevelThatIsNotHeld) {
    // The fixture holds key files for levels 1 and 2. Level 3 has none, and 0 and 8 must be turned
    // away with the same message, carrying the number that was asked for.
    for (const int level : {3, 0, 8}) {
        const ImportPlan plan = plan_import(t.folder(), level, {contact("a")});
        EXPECT_EQ(plan.failure, Outcome::refused({.id = MessageId::LevelNotHeld, .number = level}));
        // A plan that failed as a whole has no entries, so callers must look at the failure before
        // indexing contacts.
        EXPECT_TRUE(plan.contacts.empty());
    }
}

TEST_F(Importing, AFailedLookupFailsThePlan) {
    // The first call to the file layer fails with EIO. The result has to be Failed and not
    // Refused: a disk error says nothing about whether the contact is acceptable.
    const fault::Armed failing(1, EIO);
    const ImportPlan plan = plan_import(t.folder(), 2, {contact("a")});
    EXPECT_EQ(plan.failure.kind, Outcome::Kind::Failed);
    EXPECT_TRUE(plan.contacts.empty());
}

TEST_F(Importing, OffersTheHeldLevelsAndTellsAFailedListing) {
    const auto levels = import_levels(t.folder());
    EXPECT_EQ(levels.value, (std::vector<int>{1, 2}));
    EXPECT_EQ(levels.failure, Outcome::nothing());

    // Armed after the good listing, so that listing is not disturbed. The failed lookup returns an
    // empty list with the path it failed on, not the levels that could still be read, so an
    // incomplete choice is never mistaken for the full one.
    const fault::Armed failing(1, EIO);
    const auto failed = import_levels(t.folder());
    EXPECT_EQ(failed.failure.kind, Outcome::Kind::Failed);
    ASSERT_TRUE(failed.failure.message);
    EXPECT_EQ(failed.failure.message->path, "keys\\key1.lvk");
    EXPECT_TRUE(failed.value.empty());
}

// The plan's count of the base's room agrees with the registration's own, whole records or a partial last one.
TEST_F(Importing, FindsTheBaseFullWhereTheRegistrationDoes) {
    // One record short of the limit, so a single place is left. The partial tails of 87 and 88
    // bytes lie on the two sides of half a record, where the count of used places changes.
    const std::string whole = samples::client_base_bytes(kMaxClients - 1);
    const struct {
        const char* what;
        std::string base;
        int registering;
    } cases[] = {
        {"room for one", whole, 1},
        {"a partial record of less than half", whole + std::string(87, 'x'), 1},
        {"a partial record of half counts", whole + std::string(88, 'x'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces whatever the previous case registered, so each case starts from its own base.
        t.write("base.lvk", c.base);
        const ImportPlan plan = plan_import(t.folder(), 2, {contact("new1"), contact("new2")});
        ASSERT_EQ(plan.registering(), c.registering);
        // Refused in each case, for different reasons: in the first two the contact before it took
        // the last place within the plan, in the third there was no place to begin with.
        EXPECT_EQ(plan.contacts[1].refusal, (Message{.id = MessageId::BaseFull, .number = kMaxClients}));
        const ImportReport report = run_import(t.folder(), session, plan);
        EXPECT_EQ(report.registered, c.registering);
        EXPECT_EQ(report.outcomes[0].kind, c.registering == 1 ? Outcome::Kind::Done : Outcome::Kind::Refused);
        if (c.registering == 0) {
            // Where the plan found no room, the single registration must give the same answer. If
            // the two rounded a partial record differently, a planned contact could fail during
            // execution.
            EXPECT_EQ(register_client(t.folder(), session, texts({"direct"})),
                      Outcome::refused({.id = MessageId::BaseFull, .number = kMaxClients}));
        }
        // The base is rewritten for the next case, but packages made in this one would stay behind
        // and shift the package numbers. The folder itself is made again because it was removed
        // along with its contents.
        std::filesystem::remove_all(t.native("clients"));
        std::filesystem::create_directory(t.native("clients"));
    }
}

// --- The execution ----------------------------------------------------------------------------------------------

// The same registrations one by one, as the window makes them, in a folder of the same start.
std::map<std::string, std::string> one_by_one(const Session& session, const std::vector<CardTexts>& typed,
                                              const std::function<void(const TempFolder&)>& lay_down) {
    // lay_down must produce the same start as the folder under test, since the whole snapshots are
    // compared and any other file would count as a difference. The texts are given as already
    // stored, for instance with CR LF and cut to width, because register_client is called here
    // without the import's conversion.
    TempFolder twin;
    lay_down(twin);
    for (const auto& texts : typed) {
        EXPECT_TRUE(register_client(twin.folder(), session, texts).succeeded());
    }
    return twin.snapshot();
}

TEST_F(Importing, RegistersAsTheButtonDoesOneByOne) {
    // Repeats the steps of SetUp for the twin folder. A change to one needs the same change in the
    // other.
    const auto lay_down = [](const TempFolder& f) {
        f.write("keys/key1.lvk", level_file_bytes(sample_chain("a")));
        f.write("keys/key2.lvk", level_file_bytes(sample_chain("a")));
        create_folders(f.folder());
    };
    // The refused contact stands between two good ones to show that it leaves no gap: the packages
    // are key2_1 and key2_2, while the outcomes keep the positions 0, 1 and 2 of the list.
    const std::vector<ImportContact> contacts = {contact("one", "one@example.org", "line\nbreak"), contact(""),
                                                 contact("two", "", std::string(55, 'o'))};
    const ImportPlan plan = plan_import(t.folder(), 2, contacts);
    const ImportReport report = run_import(t.folder(), session, plan);
    EXPECT_EQ(report.registered, 2);
    EXPECT_EQ(report.refused, 1);
    EXPECT_EQ(report.failure.kind, Outcome::Kind::Nothing);
    EXPECT_EQ(report.outcomes[0], Outcome::done({.id = MessageId::PackageReady, .path = "clients\\key2_1.lvk"}));
    EXPECT_EQ(report.outcomes[1], Outcome::refused({.id = MessageId::EnterName}));
    EXPECT_EQ(report.outcomes[2], Outcome::done({.id = MessageId::PackageReady, .path = "clients\\key2_2.lvk"}));
    Session at_two = session;
    EXPECT_EQ(t.snapshot(), one_by_one(at_two,
                                       {texts({"one", "one@example.org", "", "", "", "line\r\nbreak"}),
                                        texts({"two", "", "", "", "", std::string(50, 'o')})},
                                       lay_down));
}

TEST_F(Importing, RefreshesTheOwnCardAfterwards) {
    // Level 2's own card differs from level 1's, as after an edit the refresh has not yet spread.
    t.write("keys/key2.lvk", level_file_bytes(sample_chain("b")));
    const ImportPlan plan = plan_import(t.folder(), 2, {contact("one")});
    run_import(t.folder(), session, plan);
    const auto level2 = t.read("keys/key2.lvk");
    // Bytes 304 to 455, the third block of 152, hold the own card in both level files. Level 1's
    // card is the one that spreads, although the import worked at level 2.
    EXPECT_EQ(level2.substr(2 * 152, 152), t.read("keys/key1.lvk").substr(2 * 152, 152));
    EXPECT_EQ(session.own_card, sample_chain("a")[0]);
}

// A level file the refresh after the import writes anew is told, as after "Создать ключ".
TEST_F(Importing, PassesOnWhatTheRefreshTells) {
    // At 100 bytes the file ends before offset 304, where the own card lies, so it has to be
    // rebuilt. The plan still succeeds because it is made at level 2, whose file is intact.
    t.write("keys/key1.lvk", t.read("keys/key1.lvk").substr(0, 100));
    const ImportPlan plan = plan_import(t.folder(), 2, {contact("one")});
    const ImportReport report = run_import(t.folder(), session, plan);
    EXPECT_EQ(report.registered, 1);
    // Notices belong to the import as a whole and are kept apart from the outcomes, which stay one
    // for each contact.
    EXPECT_EQ(report.notices,
              (std::vector<messages::Message>{{.id = MessageId::LevelFileRepaired, .path = "keys\\key1.lvk"}}));
    EXPECT_EQ(t.read("keys/key1.lvk").substr(2 * 152, 152), t.read("keys/key2.lvk").substr(2 * 152, 152));
}

TEST_F(Importing, NoRegistrationNoRefresh) {
    // The two levels differ on purpose: a refresh would change key2.lvk, so the equal snapshots
    // below show that none ran. With equal chains the test would pass either way.
    t.write("keys/key2.lvk", level_file_bytes(sample_chain("b")));
    const auto before = t.snapshot();
    const ImportPlan plan = plan_import(t.folder(), 2, {contact("")});
    const ImportReport report = run_import(t.folder(), session, plan);
    EXPECT_EQ(report.refused, 1);
    EXPECT_EQ(t.snapshot(), before);
}

TEST_F(Importing, AStopEndsAfterTheContactInHand) {
    const ImportPlan plan = plan_import(t.folder(), 2, {contact("one"), contact("two"), contact("three")});
    // The callback receives how many contacts have been tried and returns whether to go on. At 2
    // it returns false, so the second contact is completed and the third keeps the outcome
    // Nothing.
    const ImportReport report = run_import(t.folder(), session, plan, [](std::size_t tried) { return tried < 2; });
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(report.registered, 2);
    EXPECT_EQ(report.outcomes[2].kind, Outcome::Kind::Nothing);
    EXPECT_FALSE(t.exists("clients/key2_3.lvk"));
}

// A failure at any call of the file layer: the contacts before it are registered whole, the one it hit not at all,
// the rest not tried, and the folder is exactly that of the whole registrations made one by one.
TEST_F(Importing, AFailureAnywhereLeavesEveryContactWholeOrAbsent) {
    // With a base already there: a registration that fails after opening the base would otherwise leave the empty
    // base it opened, which holds nothing either.
    const auto lay_down = [](const TempFolder& f) {
        f.write("keys/key1.lvk", level_file_bytes(sample_chain("a")));
        f.write("keys/key2.lvk", level_file_bytes(sample_chain("a")));
        f.write("base.lvk", "");
        create_folders(f.folder());
    };
    const std::vector<ImportContact> contacts = {contact("one"), contact("two"), contact("three")};
    const std::vector<CardTexts> typed = {texts({"one"}), texts({"two"}), texts({"three"})};
    // after[n] is the folder with the first n contacts registered, from 0 to 3, hence one element
    // more than there are contacts.
    std::vector<std::map<std::string, std::string>> after(typed.size() + 1);
    for (std::size_t n = 0; n <= typed.size(); ++n) {
        after[n] = one_by_one(session, std::vector<CardTexts>(typed.begin(), typed.begin() + n), lay_down);
    }
    int calls = 0;
    {
        TempFolder f;
        lay_down(f);
        const ImportPlan plan = plan_import(f.folder(), 2, contacts);
        // Armed with 0 makes no call fail and just counts them. The plan is made beforehand, so
        // the count covers the calls of run_import alone; the loop below keeps that order so that
        // its call numbers mean the same.
        const fault::Armed counting(0, 0);
        Session s = session;
        run_import(f.folder(), s, plan);
        calls = fault::calls();
    }
    bool refresh_failed = false;
    // Each failing call gets a fresh folder and a copy of the session, since an earlier run may
    // have changed both.
    for (int call = 1; call <= calls; ++call) {
        TempFolder f;
        lay_down(f);
        const ImportPlan plan = plan_import(f.folder(), 2, contacts);
        ImportReport report;
        {
            // The inner scope disarms the fault before the folder is examined, so the snapshot
            // below does not run with it armed.
            const fault::Armed failing(call, EIO);
            Session s = session;
            report = run_import(f.folder(), s, plan);
        }
        if (report.failure.kind != Outcome::Kind::Failed) {
            // Only a step done on a best-effort basis (removing an intent record) fails without failing the import.
            EXPECT_EQ(report.registered, 3) << call;
            continue;
        }
        // A failed report with three registrations means the fault struck after the last contact.
        refresh_failed = refresh_failed || report.registered == 3;
        SCOPED_TRACE(call);
        // The number registered picks the expected folder. This works because the three contacts
        // are all acceptable, so the registered ones are always the first ones of the list.
        EXPECT_EQ(f.snapshot(), after[static_cast<std::size_t>(report.registered)]);
        // The contact at index registered is the one the failure hit, so checking starts one
        // further. With one registered, index 1 was hit and index 2 must be untried.
        for (std::size_t i = static_cast<std::size_t>(report.registered) + 1; i < contacts.size(); ++i) {
            EXPECT_EQ(report.outcomes[i].kind, Outcome::Kind::Nothing);
        }
    }
    // Guards the loop itself: without it the test could pass even if no fault ever reached the
    // steps after the last registration.
    EXPECT_TRUE(refresh_failed) << "the failures reach the refresh after the last registration";
}

} // namespace

namespace {

// The steps of the file layer an import takes, by kind.
std::map<journal::StepKind, int> steps_by_kind(const std::vector<journal::Step>& steps) {
    // Kinds that did not occur have no entry. The caller reads the map with operator[], which then
    // gives 0 instead of an error.
    std::map<journal::StepKind, int> kinds;
    for (const auto& step : steps) {
        ++kinds[step.kind];
    }
    return kinds;
}

} // namespace

// One operation: each package written and flushed, one sync of clients, the records in one write flushed once,
// and the working folder synced only when base.lvk is new; one intent record (and its plan) for all of it.
TEST_F(Importing, WritesTheWholeFileAsOneOperation) {
    // The two cases differ in whether base.lvk exists beforehand, which decides if the working
    // folder needs a sync for a new entry.
    for (const bool new_base : {true, false}) {
        SCOPED_TRACE(new_base ? "into a new base" : "into a base");
        TempFolder f;
        f.write("keys/key2.lvk", level_file_bytes(sample_chain("a")));
        create_folders(f.folder());
        if (!new_base) {
            f.write("base.lvk", "");
        }
        std::vector<ImportContact> contacts;
        for (int i = 0; i < 20; ++i) {
            const std::string n = std::to_string(i);
            contacts.push_back(
                contact(std::string("client").append(n), std::string("c").append(n).append("@example.org")));
        }
        const ImportPlan plan = plan_import(f.folder(), 2, contacts);
        std::vector<journal::Step> steps;
        Session s = session;
        {
            // Recording starts after the plan is made, so the plan's own lookups are not among the
            // steps. The steps are copied out before the recording goes out of scope.
            const journal::Recording recording;
            EXPECT_EQ(run_import(f.folder(), s, plan).registered, 20);
            steps = recording.steps();
        }
        auto kinds = steps_by_kind(steps);
        // One sync is for clients; the second appears just when base.lvk was created by this run.
        EXPECT_EQ(kinds[journal::StepKind::SyncFolder], new_base ? 2 : 1);
        // The plan, the intent record, the 20 packages and the base.
        EXPECT_EQ(kinds[journal::StepKind::Flush], 23);
        int base_writes = 0;
        // Writes are matched to the base by file number, so the numbers are gathered from the Open
        // steps as they come. It is a set because the base may be opened more than once, and a
        // write counts only after its Open has been seen.
        std::set<std::uint64_t> base_files;
        for (const auto& step : steps) {
            if (step.kind == journal::StepKind::Open && step.path == "base.lvk") {
                base_files.insert(step.file);
            }
            if (step.kind == journal::StepKind::Write && base_files.count(step.file) > 0) {
                ++base_writes;
                // Twenty records in a single write. One write per record would fail here on its
                // size as well as on the count below.
                EXPECT_EQ(step.bytes.size(), 20 * kClientRecord);
            }
        }
        EXPECT_EQ(base_writes, 1);
        // The plan and the intent record are the import's own working files and must be gone after
        // a completed run. own_name judges the bare file name, so the folder part is taken off
        // first.
        for (const auto& [path, bytes] : f.snapshot()) {
            EXPECT_FALSE(own_name(std::filesystem::path(path).filename().string())) << path;
        }
    }
}
