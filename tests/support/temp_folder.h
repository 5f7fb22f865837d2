// What the core tests share: a fresh working folder per test, cards from readable texts, and level files of known
// bytes.
#pragma once

#include "messages/message.h"
#include "records/contact_card.h"
#include "records/file_system.h"
#include "records/stored_text.h"
#include "samples/scratch_folder.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

using TempFolder = samples::ScratchFolder;

// Card texts from literals taken as windows-1251 bytes (ASCII in most tests); missing ones are empty.
records::CardTexts texts(std::initializer_list<std::string> bytes);

// A card from readable texts (windows-1251 bytes; ASCII in most tests).
records::ContactCard card(const std::string& name, const std::string& email1 = "", const std::string& email2 = "",
                          const std::string& icq = "", const std::string& wmid = "", const std::string& other = "");

// A level file with records 1..count: records 1 and 2 filled with marker bytes, records 3..7 the given cards
// (member, sponsor, three uplines), records 8 and 9 as given when count reaches them, the rest of both marked too.
std::string level_file_bytes(const std::vector<records::ContactCard>& cards_3_to_7, int count = 7,
                             double order_date = 0.0, int order_count = 0);

// The five cards of a typical level file: member, sponsor, upline1..3.
std::vector<records::ContactCard> sample_chain(const std::string& prefix = "");

} // namespace testing_support

// Readable failures: found by argument-dependent lookup when a test compares these values.
namespace messages {
void PrintTo(const Message& message, std::ostream* out);
}
namespace records {
void PrintTo(const StoredText& text, std::ostream* out);
}
