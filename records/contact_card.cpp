/*
 * Packs six texts into one 152-byte block and takes them out again, with field_offset and
 * field_width giving each field its place. A card is built from a blank one by storing field after
 * field; reading it back trims the padding. The round trip can lose text: whatever exceeds a
 * field's width is cut, and outer spaces are trimmed on the way out.
 */
#include "records/contact_card.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace records {

namespace {
// Differs from kCardFields: when both Name and ICQ break the rule, ICQ is the one reported.
constexpr std::array<Field, 6> kCheckOrder = {Field::Email1, Field::Email2, Field::ICQ,
                                              Field::WMID,   Field::Name,   Field::Other};
} // namespace

ContactCard ContactCard::blank() {
    ContactCard card;
    card.bytes.fill(' ');
    return card;
}

ContactCard ContactCard::from_bytes(const char* source) {
    ContactCard card;
    std::memcpy(card.bytes.data(), source, kCardSize);
    return card;
}

void ContactCard::to_bytes(char* target) const {
    std::memcpy(target, bytes.data(), kCardSize);
}

std::string_view ContactCard::field(Field f) const {
    return {bytes.data() + field_offset(f), field_width(f)};
}

void ContactCard::store(Field f, const StoredText& text) {
    const std::size_t width = field_width(f);
    const std::size_t kept = std::min(width, text.size());
    char* target = bytes.data() + field_offset(f);
    std::memcpy(target, text.view().data(), kept);
    std::memset(target + kept, ' ', width - kept);
}

StoredText ContactCard::shown(Field f) const {
    return StoredText(trim_spaces(field(f)));
}

ContactCard card_from_texts(const CardTexts& texts) {
    ContactCard card = ContactCard::blank();
    for (const Field f : kCardFields) {
        card.store(f, texts[static_cast<std::size_t>(f)]);
    }
    return card;
}

CardTexts shown_texts(const ContactCard& card) {
    CardTexts texts;
    for (const Field f : kCardFields) {
        texts[static_cast<std::size_t>(f)] = card.shown(f);
    }
    return texts;
}

// The result points into the given text and must not outlive it.
std::string_view trim_spaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool IsLatinText(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

std::optional<Field> first_non_latin(const CardTexts& texts) {
    for (const Field f : kCheckOrder) {
        if (!IsLatinText(texts[static_cast<std::size_t>(f)].view())) {
            return f;
        }
    }
    return std::nullopt;
}

} // namespace records
