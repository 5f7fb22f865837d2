// The contact card: six fixed-width windows-1251 text fields, 152 bytes when stored.
#pragma once

#include "records/stored_text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace records {

enum class Field { Name, Email1, Email2, ICQ, WMID, Other };

inline constexpr std::array<Field, 6> kCardFields = {Field::Name, Field::Email1, Field::Email2,
                                                     Field::ICQ,  Field::WMID,   Field::Other};

inline constexpr std::size_t kCardSize = 152;

constexpr std::size_t field_width(Field f) {
    constexpr std::array<std::size_t, 6> widths = {20, 30, 30, 10, 12, 50};
    return widths[static_cast<std::size_t>(f)];
}

constexpr std::size_t field_offset(Field f) {
    constexpr std::array<std::size_t, 6> offsets = {0, 20, 50, 80, 90, 102};
    return offsets[static_cast<std::size_t>(f)];
}

// A card always holds exactly its 152 bytes.
struct ContactCard {
    std::array<char, kCardSize> bytes{};

    static ContactCard blank(); // every field all spaces
    static ContactCard from_bytes(const char* source);
    void to_bytes(char* target) const;

    // The field's stored bytes, padding included.
    std::string_view field(Field f) const;
    // Fits the text to the field: padded with spaces or cut, nothing trimmed.
    void store(Field f, const StoredText& text);
    // The field with leading and trailing spaces (only spaces) removed.
    StoredText shown(Field f) const;

    friend bool operator==(const ContactCard&, const ContactCard&) = default;
};

// The six texts of a card as typed, in field order Name..Other.
using CardTexts = std::array<StoredText, 6>;

ContactCard card_from_texts(const CardTexts& texts);
CardTexts shown_texts(const ContactCard& card);

std::string_view trim_spaces(std::string_view text);

// True when every character has a windows-1251 code below 128; an empty text passes.
bool IsLatinText(std::string_view text);
// The first field whose text breaks the character rule, in the order the fields are checked: Email1, Email2, ICQ,
// WMID, Name, Other.
std::optional<Field> first_non_latin(const CardTexts& texts);

} // namespace records
