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

struct ContentCase {
    const char* what;
    std::string bytes;
    std::string name; // of the one contact
};

// GoogleTest finds this by argument type and shows the label in place of the raw bytes when a case
// fails.
void PrintTo(const ContentCase& c, std::ostream* out) {
    *out << c.what;
}

class ContactFileContent : public ::testing::TestWithParam<ContentCase> {};

// Each case is written under the same name, in.txt, so the extension can't help and only the bytes
// decide between the CSV and vCard readers.
TEST_P(ContactFileContent, TakesTheReaderItsContentNeeds) {
    const auto& c = GetParam();
    testing_support::TempFolder t;
    t.write("in.txt", c.bytes);
    const ContactFile read = read_contact_file(t.folder(), "in.txt", "shown.txt");
    // The refusal is dereferenced only when the assertion fails, which is when it holds a value.
    ASSERT_TRUE(read.ok()) << testing::PrintToString(*read.refusal);
    ASSERT_EQ(read.contacts.size(), 1u);
    EXPECT_EQ(read.contacts[0].texts[0], c.name);
}

// The second case puts a byte-order mark, an empty line and a line of blanks before a lower-case
// begin:vcard. In the third, BEGIN:VCARD stands inside the first line but not at its start, so the
// file stays CSV and its contact is named cid.
INSTANTIATE_TEST_SUITE_P(Cases, ContactFileContent,
                         ::testing::Values(ContentCase{"CSV", "Name,Email\r\nann,a@b.example\r\n", "ann"},
                                           ContentCase{"vCard in lower case after a mark and blank lines",
                                                       "\xEF\xBB\xBF\r\n \t\r\nbegin:vcard\r\nFN:bob\r\nEND:VCARD\r\n",
                                                       "bob"},
                                           ContentCase{"a header naming a column BEGIN:VCARD is no card",
                                                       "Name,BEGIN:VCARD\r\ncid,x\r\n", "cid"}));

TEST(ContactFile, IsRefusedNamingTheFileAsShown) {
    testing_support::TempFolder t;
    const ContactFile missing = read_contact_file(t.folder(), "none.csv", "/home/m/none.csv");
    // Guards the dereferences below: without a refusal they would read an empty optional.
    ASSERT_TRUE(missing.refusal);
    EXPECT_EQ(missing.refusal->id, MessageId::CannotOpenFile);
    EXPECT_EQ(missing.refusal->path, "/home/m/none.csv");
    EXPECT_FALSE(missing.refusal->reason.empty()) << "the system's reason";
    t.write("empty.vcf", "BEGIN:VCARD\r\nFN:a\r\n");
    const ContactFile unclosed = read_contact_file(t.folder(), "empty.vcf", "C:\\m\\empty.vcf");
    // Compares the optional with a whole message, so a missing refusal fails here too and needs no
    // separate check.
    EXPECT_EQ(unclosed.refusal,
              (Message{.id = MessageId::ImportUnclosedCard, .path = "C:\\m\\empty.vcf", .number = 1}));
    // The name read before the file broke off must not be handed over as a contact.
    EXPECT_TRUE(unclosed.contacts.empty());
}

} // namespace
