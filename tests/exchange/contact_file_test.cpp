// A contact file named for an import: the reader chosen by its content, and the reasons it is refused naming the file
// as the member knows it.
#include "exchange/contact_file.h"

#include "tests/support/printable.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace exchange;
using messages::Message;
using messages::MessageId;

namespace {

// The content is a std::string and not a C string because the UTF-16 case holds zero bytes.
struct ContentCase {
    const char* what;
    std::string bytes;
    std::string name; // of the one contact
};

// GoogleTest finds this by the argument's type and shows the case's description instead of a dump
// of the struct's bytes.
void PrintTo(const ContentCase& c, std::ostream* out) {
    *out << c.what;
}

class ContactFileContent : public ::testing::TestWithParam<ContentCase> {};

// The file is named in.txt in each case, so its name gives no hint of the format and the reader
// can be chosen only by content. The bytes must also come back unchanged, mark included.
TEST_P(ContactFileContent, TakesTheReaderItsContentNeeds) {
    const auto& c = GetParam();
    testing_support::TempFolder t;
    t.write("in.txt", c.bytes);
    const ContactFile file = read_contact_file(t.folder(), "in.txt", "shown.txt");
    ASSERT_TRUE(file.ok()) << testing::PrintToString(*file.refusal);
    EXPECT_EQ(file.bytes, c.bytes);
    ASSERT_EQ(file.read.contacts.size(), 1u);
    EXPECT_EQ(file.read.contacts[0].texts[0], c.name);
}

// The UTF-16 text has to give its length, since a string built from the bare literal would end at
// its first zero byte. The three lines hold 12, 5 and 10 characters, 27 in all, at two bytes each:
// 54.
INSTANTIATE_TEST_SUITE_P(Cases, ContactFileContent,
                         ::testing::Values(ContentCase{"CSV", "Name,Email\r\nann,a@b.example\r\n", "ann"},
                                           ContentCase{"vCard in lower case after a mark and blank lines",
                                                       "\xEF\xBB\xBF\r\n \t\r\nbegin:vcard\r\nFN:bob\r\nEND:VCARD\r\n",
                                                       "bob"},
                                           ContentCase{"a header naming a column BEGIN:VCARD is no card",
                                                       "Name,BEGIN:VCARD\r\ncid,x\r\n", "cid"},
                                           ContentCase{"vCard in UTF-16 without a mark",
                                                       std::string("\0B\0E\0G\0I\0N\0:\0V\0C\0A\0R\0D\0\n\0F\0N"
                                                                   "\0:\0u\0\n\0E\0N\0D\0:\0V\0C\0A\0R\0D\0\n",
                                                                   54),
                                                       "u"}));

// The file is opened by its name in the folder, while the refusal carries the third argument as
// given, even a path in another system's style.
TEST(ContactFile, IsRefusedNamingTheFileAsShown) {
    testing_support::TempFolder t;
    const ContactFile missing = read_contact_file(t.folder(), "none.csv", "/home/m/none.csv");
    ASSERT_TRUE(missing.refusal);
    EXPECT_EQ(missing.refusal->id, MessageId::CannotOpenFile);
    EXPECT_EQ(missing.refusal->path, "/home/m/none.csv");
    EXPECT_FALSE(missing.refusal->reason.empty()) << "the system's reason";
    // The card is opened and not closed before the file ends. The file is refused as a whole: the
    // name already read does not come back as a contact.
    t.write("empty.vcf", "BEGIN:VCARD\r\nFN:a\r\n");
    const ContactFile unclosed = read_contact_file(t.folder(), "empty.vcf", "C:\\m\\empty.vcf");
    EXPECT_EQ(unclosed.refusal,
              (Message{.id = MessageId::ImportUnclosedCard, .path = "C:\\m\\empty.vcf", .number = 1}));
    EXPECT_TRUE(unclosed.read.contacts.empty());
}

// A file of nothing but a byte-order mark is empty, whatever reader its name would suggest.
TEST(ContactFile, NothingButAMarkIsEmpty) {
    testing_support::TempFolder t;
    // The marks of UTF-8 and of little-endian UTF-16, a mark followed by blank lines only, and no
    // bytes at all. The same file is rewritten each time.
    for (const std::string bytes : {"\xEF\xBB\xBF", "\xFF\xFE", "\xEF\xBB\xBF\r\n\r\n", ""}) {
        t.write("only-mark.vcf", bytes);
        const ContactFile file = read_contact_file(t.folder(), "only-mark.vcf", "only-mark.vcf");
        EXPECT_EQ(file.refusal, (Message{.id = MessageId::ImportEmpty, .path = "only-mark.vcf"}))
            << testing_support::printable(bytes);
    }
}

TEST(ContactFile, GivesTheContactsAsTheImportTakesThem) {
    const auto read = parse_contact_file("Name,Email,E-mail 2,E-mail 3\r\nann,a@x.org,b@x.org,c@x.org\r\n");
    const auto contacts = import_contacts(read.contacts);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].texts[2], "b@x.org");
    EXPECT_EQ(contacts[0].line, 2);
    ASSERT_EQ(contacts[0].left_out.size(), 1u);
    EXPECT_EQ(contacts[0].left_out[0].value, "c@x.org");
}

} // namespace
