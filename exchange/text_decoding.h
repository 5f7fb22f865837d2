// Which character set a contact file's text is in, decided once for both readers: a byte-order mark, UTF-16 known
// by its zero bytes when it has no mark, well-formed UTF-8, and only then a detector for 8-bit text that declares
// nothing. Text no set was found for keeps its ASCII and shows every other byte as U+FFFD, so that a contact is
// never shown in an alphabet its file did not use.
#pragma once

#include "exchange/charset.h"

#include <string>
#include <string_view>

namespace exchange {

enum class CharsetFound {
    Plain,     // ASCII or well-formed UTF-8 without a mark
    Mark,      // a byte-order mark (UTF-8, UTF-16, UTF-32)
    Pattern,   // UTF-16 without a mark, known by the zero byte of every ASCII character
    Detected,  // the detector decided for undeclared 8-bit text
    System,    // no detector decided: the system's own set for such text
    Undecided, // nothing decided: the bytes past ASCII are U+FFFD
};

struct DecodedText {
    std::string text;    // UTF-8, the mark removed
    std::string charset; // as named: "UTF-8", "UTF-16BE", the detector's or the system's name; "" when undecided
    CharsetFound found = CharsetFound::Plain;
};

// The whole text. detect may be empty (no detector in this build): the system's set is taken then. After a UTF-8
// mark the text is left as it is, well-formed or not: a file that declares UTF-8 and breaks it is refused.
DecodedText decode_text(std::string_view bytes, const CharsetDetector& detect);

// A file in a set of two or four bytes a character (UTF-16, UTF-32), by its mark or its zero bytes, as UTF-8; the
// bytes as they are for any other, whose sets the vCard reader decides value by value. found says which.
DecodedText widen_to_utf8(std::string_view bytes);

// The set of 8-bit text that declares none (the detector's, else the system's), or "" when nothing decided.
std::string undeclared_charset(std::string_view sample, const CharsetDetector& detect, CharsetFound& found);

// Text in a set, or with the bytes past ASCII as U+FFFD when the set is "" or unknown to the system.
std::string text_in(std::string_view bytes, const std::string& charset);

} // namespace exchange
