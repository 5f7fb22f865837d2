/*
 * Checks the 152-byte contact card, whose six text fields have fixed widths and are padded with
 * spaces. Text is fitted to its field when stored, and the padding is trimmed again when shown,
 * while field gives the stored form. The character check works on typed texts, before a card is
 * made from them.
 */
#include "records/contact_card.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace records;
using testing_support::texts;

TEST(ContactCard, StoringFitsTextToTheFieldWidth) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
        {"abcde", "abcde               "},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {"  abc  ", "  abc               "},
        {"", std::string(20, ' ')},
    };
    for (const auto& c : cases) {
        auto card = ContactCard::blank();
        card.store(Field::Name, StoredText(c.typed));
        // Text over 20 characters loses its end, shorter text is padded on the right, and leading
        // spaces are kept.
        EXPECT_EQ(card.field(Field::Name), c.stored) << c.typed;
        EXPECT_EQ(card.field(Field::Email1), std::string(30, ' ')) << "neighbour untouched";
    }
}

TEST(ContactCard, ShowingTrimsOnlySpaces) {
    auto card = ContactCard::blank();
    card.store(Field::Name, StoredText("  abc  "));
    EXPECT_EQ(card.shown(Field::Name).bytes(), "abc");
    card.store(Field::Email1, StoredText("     "));
    EXPECT_EQ(card.shown(Field::Email1).bytes(), "");
    // Trimming stops at the tab on either side, so only the last space and the padding go.
    card.store(Field::Other, StoredText("\tline one\r\nline two\t "));
    EXPECT_EQ(card.shown(Field::Other).bytes(), "\tline one\r\nline two\t");
}

TEST(ContactCard, LayoutAndRoundTrip) {
    // The widths 20, 30, 30, 10, 12 and 50 add up to 152. A line break takes two characters of its
    // field, leaving 46 spaces after the last text.
    const auto card = card_from_texts(texts({"name", "e1@x", "e2@x", "12345", "Z1", "a\r\nb"}));
    char bytes[kCardSize];
    card.to_bytes(bytes);
    const std::string raw(bytes, kCardSize);
    EXPECT_EQ(raw.substr(0, 20), "name                ");
    EXPECT_EQ(raw.substr(20, 30), std::string("e1@x").append(std::string(26, ' ')));
    EXPECT_EQ(raw.substr(50, 30), std::string("e2@x").append(std::string(26, ' ')));
    EXPECT_EQ(raw.substr(80, 10), "12345     ");
    EXPECT_EQ(raw.substr(90, 12), "Z1          ");
    EXPECT_EQ(raw.substr(102, 50), std::string("a\r\nb").append(std::string(46, ' ')));
    EXPECT_EQ(ContactCard::from_bytes(bytes), card);
}

TEST(ContactCard, CharacterRule) {
    EXPECT_TRUE(IsLatinText(""));
    EXPECT_TRUE(IsLatinText("   "));
    EXPECT_TRUE(IsLatinText("john.doe-1_x+y@mail.example.org (work) ?"));
    EXPECT_TRUE(IsLatinText("two\r\nlines"));
    EXPECT_FALSE(IsLatinText("john\xE4oe@mail.ru")); // Cyrillic letter
    EXPECT_FALSE(IsLatinText("\xA0"));               // no-break space
    EXPECT_FALSE(IsLatinText("\xB9"));               // numero sign
}

TEST(ContactCard, FirstFailingFieldFollowsTheCheckOrder) {
    CardTexts typed = texts({"\xC0", "ok", "ok", "ok", "ok", "\xC1"});
    EXPECT_EQ(first_non_latin(typed), Field::Name);
    // Name fails as well, so this result shows that WMID is checked before it, whatever their
    // order in the card.
    typed[static_cast<int>(Field::WMID)] = StoredText("\xC2");
    EXPECT_EQ(first_non_latin(typed), Field::WMID);
    EXPECT_EQ(first_non_latin(texts({"a", "b", "c", "d", "e", "f"})), std::nullopt);
}
