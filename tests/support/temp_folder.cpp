/*
 * Builds the test data: texts become a card, cards become the bytes of a level file, and the
 * PrintTo functions show compared values in failure messages. Tests rely on these values being the
 * same on each run, so that offsets and contents can be compared exactly.
 */
#include "tests/support/temp_folder.h"

#include "samples/sample_files.h"

namespace testing_support {

records::CardTexts texts(std::initializer_list<std::string> bytes) {
    records::CardTexts result;
    std::size_t i = 0;
    for (const auto& text : bytes) {
        // at() checks the index, so too many texts throw instead of writing past the end.
        // Positions not reached keep their default value.
        result.at(i++) = records::StoredText(text);
    }
    return result;
}

// The order of the six texts is the order of the card's fields, Name first and Other last.
records::ContactCard card(const std::string& name, const std::string& email1, const std::string& email2,
                          const std::string& icq, const std::string& wmid, const std::string& other) {
    return records::card_from_texts(texts({name, email1, email2, icq, wmid, other}));
}

std::string level_file_bytes(const std::vector<records::ContactCard>& cards, int count, double order_date,
                             int order_count) {
    return samples::level_file_bytes({.cards = cards,
                                      .records = count,
                                      .order_date = order_date,
                                      .order_count = order_count,
                                      .foreign_bytes = true});
}

// The prefix changes the names and nothing else. The spaces around one address and the line break
// in one Other text are deliberate: they must survive being stored and read back.
std::vector<records::ContactCard> sample_chain(const std::string& prefix) {
    return {card(prefix + "member", "member@example.org", "", "111", "Z111", "own"),
            card(prefix + "sponsor", "sponsor@example.org", "", "222", "Z222", "sponsor"),
            card(prefix + "upline1", "  up1@example.org  ", "up1b@example.org", "333", "Z333", "first\r\nupline"),
            card(prefix + "upline2", "up2@example.org", "", "444", "Z444", "second"),
            card(prefix + "upline3", "up3@example.org", "", "555", "Z555", "third")};
}

} // namespace testing_support

void messages::PrintTo(const Message& message, std::ostream* out) {
    *out << "{id " << static_cast<int>(message.id) << ", path \"" << message.path << "\", number " << message.number
         << ", reason \"" << message.reason << "\", entry \"" << message.entry << "\"}";
}

void records::PrintTo(const StoredText& text, std::ostream* out) {
    *out << '"' << text.bytes() << '"';
}
