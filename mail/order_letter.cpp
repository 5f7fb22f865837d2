/*
 * Makes an order letter out of what the order file itself says. order_letter reads the bytes,
 * order_contacts picks the name and addresses out by their labels, and the catalogue fills the
 * template with them. Labels go into the file's encoding for the search and found values come back
 * as UTF-8, so the rest of the letter never meets windows-1251. A records::FileError on the way is
 * returned as an Outcome.
 */
#include "mail/order_letter.h"

#include "records/contact_card.h"
#include "records/cp1251.h"
#include "records/file_replacement.h"
#include "records/file_system.h"
#include "records/stored_text.h"
#include "workflow/ordering.h"

#include <algorithm>
#include <map>

namespace mail {

using messages::MessageId;
using messages::Outcome;

namespace {

// The value after the label on the first line that starts with it, trimmed of spaces.
std::string value_after(std::string_view text, std::string_view label_utf8) {
    const std::string label(records::cp1251::stored_text(label_utf8).view());
    std::size_t at = 0;
    // A last line without "\n" is searched too: for a text of 5 bytes end becomes 5, then at
    // becomes 6 and the loop stops.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The first line with the label decides, even when its value is empty.
        if (line.starts_with(label)) {
            const std::string_view value = records::trim_spaces(line.substr(label.size()));
            return records::cp1251::utf8_text(records::StoredText(value));
        }
        at = end + 1;
    }
    return {};
}

} // namespace

OrderContacts order_contacts(std::string_view bytes) {
    namespace labels = workflow::order_labels;
    OrderContacts contacts;
    contacts.name = value_after(bytes, labels::kName);
    for (const char* label : {labels::kEmail1, labels::kEmail2}) {
        const std::string address = value_after(bytes, label);
        // An address given under both labels is taken once, in the order of the labels.
        if (!address.empty() && std::find(contacts.to.begin(), contacts.to.end(), address) == contacts.to.end()) {
            contacts.to.push_back(address);
        }
    }
    return contacts;
}

messages::Result<Letter> order_letter(const records::Folder& folder, int level_to_order, const LetterTemplate& words,
                                      std::string_view my_name) {
    const std::string file = workflow::order_file_name(level_to_order);
    std::optional<std::string> bytes;
    try {
        if (!records::is_present(folder, file)) {
            return {{}, Outcome::refused({.id = MessageId::OrderFileMissing, .path = file})};
        }
        bytes = records::read_bounded(folder, file, workflow::kLongestOrderFile);
    } catch (const records::FileError& error) {
        return {{}, records::outcome_of(error)};
    }
    // No bytes count as no contacts and so end in OrderNoEmail.
    const OrderContacts contacts = bytes ? order_contacts(*bytes) : OrderContacts{};
    if (contacts.to.empty()) {
        return {{}, Outcome::refused({.id = MessageId::OrderNoEmail, .path = file})};
    }
    // These keys match what placeholders lists for LetterKind::Order; a new placeholder has to be
    // added in both places.
    const std::map<std::string, std::string> values = {
        {"{name}", contacts.name}, {"{level}", std::to_string(level_to_order)}, {"{my_name}", std::string(my_name)}};
    // The last member, the attachment, stays empty: the order goes out as words alone.
    return {{contacts.to, catalogue::fill(words.subject, values), catalogue::fill(words.body, values), {}},
            Outcome::nothing()};
}

} // namespace mail
